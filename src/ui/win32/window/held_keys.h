// A held key is one press (the rule in ui/held_key_rule.h), on the key messages of this thread:
// the program's own loop and the loops of the system's dialog boxes.
#pragma once

#include <windows.h>

namespace ui::win32 {

// Whether a key message is a repeat that must act on nothing. Notes every key-down and key-up.
bool isIdleRepeat(MSG& message);

// While one lives, the thread's dialog boxes (the system's message box, whose loop is not the
// program's) drop the idle repeats too: a box opened by a held Enter stays open until a new
// press, and one closed by a press lets none of the key's repeats through to the window behind.
class IdleRepeatsDroppedInBoxes {
public:
    IdleRepeatsDroppedInBoxes();
    ~IdleRepeatsDroppedInBoxes();
    IdleRepeatsDroppedInBoxes(const IdleRepeatsDroppedInBoxes&) = delete;
    IdleRepeatsDroppedInBoxes& operator=(const IdleRepeatsDroppedInBoxes&) = delete;

private:
    HHOOK hook_;
};

} // namespace ui::win32
