// A held key is one press. The press acts on the window that has the focus when the key goes
// down; the keyboard's auto-repeat of it (the key messages whose previous-state bit is set) acts
// on nothing, wherever the focus moves meanwhile: into the system's message box and out of it
// again. Only typing and the arrows in the edit where the key went down keep their repeat.
#pragma once

#include <windows.h>

namespace ui::win32 {

// Whether a key message is a repeat that must act on nothing. Notes, for every key that goes
// down, the window it goes down in.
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
