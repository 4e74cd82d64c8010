/*
 * Recognises a frame paint with nothing to draw by comparing the window's outer size with its
 * client size.
 */
#include "ui/win32/window/empty_frame.h"

namespace ui::win32 {

bool paintsEmptyFrame(HWND window, UINT message) {
    if (message != WM_NCPAINT)
        return false;
    RECT frame{};
    RECT client{};
    if (GetWindowRect(window, &frame) == FALSE || GetClientRect(window, &client) == FALSE)
        return false;
    // A client rectangle starts at 0,0, so its right and bottom are already its width and height.
    return frame.right - frame.left == client.right && frame.bottom - frame.top == client.bottom;
}

} // namespace ui::win32
