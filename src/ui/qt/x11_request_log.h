// Xlib's record of the requests Qt sends through it.
#pragma once

namespace ui::qt {

// On X11, makes one round trip to the server through Xlib. Qt names a new window through Xlib,
// and while Qt owns the event queue Xlib keeps a small record of every such request until Xlib
// itself next waits for a reply, which Qt never asks it to do: each message box would leave
// about a hundred bytes behind for as long as the program runs. The round trip lets Xlib settle
// and free them. Elsewhere this does nothing.
void forgetSettledX11Requests();

} // namespace ui::qt
