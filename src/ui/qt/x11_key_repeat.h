// The X server's report of a held key.
#pragma once

#include <cstdint>
#include <functional>

class QByteArray;

namespace ui::qt {

// On X11, asks the server to report the keyboard's auto-repeat as further presses with no
// release between them (XKB's detectable auto-repeat). Without it each repeat comes as a
// release and a press, which Qt can only pair up when both have arrived already: otherwise it
// reports a real release and a new press, and a held Space clicks a button again and again.
// Elsewhere this does nothing; other platforms mark their repeats themselves.
void reportKeyRepeatsAsPresses();

// Whether a native event is X11's news that a window of the program got the keyboard's focus.
bool isX11FocusIn(const QByteArray& eventType, const void* message);
// The keys that the X server's keyboard holds down now, asked once: whether each key (an X key
// code, as Qt's native scan code) is among them. Off X11, or for a key with no X key code, true:
// nothing says that it came up.
std::function<bool(std::uint32_t keyCode)> keysHeldDownOnX11();

} // namespace ui::qt
