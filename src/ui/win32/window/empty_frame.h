// The non-client paint of a window that has no non-client area.
#pragma once

#include <windows.h>

namespace ui::win32 {

// True when the message is WM_NCPAINT for a window without a border, a caption or scroll bars,
// whose frame therefore has no pixel to draw: it is then done with. The system's default would
// still ask for a device context of the frame, under Wine a round trip to the window server for
// each such window at every repaint (the page area, the page and each button at F5 and Esc).
bool paintsEmptyFrame(HWND window, UINT message);

} // namespace ui::win32
