/*
 * Asks the message's own window, handing it the message, whether it wants typed characters.
 */
#include "ui/win32/window/dialog_codes.h"

namespace ui::win32 {

bool takesCharacters(MSG& message) {
    const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                      reinterpret_cast<LPARAM>(&message));
    return (code & DLGC_WANTCHARS) != 0;
}

} // namespace ui::win32
