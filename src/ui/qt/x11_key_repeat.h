// The X server's report of a held key.
#pragma once

namespace ui::qt {

// On X11, asks the server to report the keyboard's auto-repeat as further presses with no
// release between them (XKB's detectable auto-repeat). Without it each repeat comes as a
// release and a press, which Qt can only pair up when both have arrived already: otherwise it
// reports a real release and a new press, and a held Space clicks a button again and again.
// Elsewhere this does nothing; other platforms mark their repeats themselves.
void reportKeyRepeatsAsPresses();

} // namespace ui::qt
