// The form's focus and keyboard rules, as a dialog keeps them.
#include "ui/win32/controls/win32_controls.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/dialog_codes.h"
#include "ui/win32/window/held_keys.h"

namespace ui::win32 {

void Win32Form::passFocusOn() {
    const auto order = tabOrder(tree_);
    setActiveControl(order.empty() ? nullptr : order.front());
}

void Win32Form::setActiveControl(Control* control) {
    auto* windowed = dynamic_cast<WindowedControl*>(control);
    if (windowed == nullptr) {
        SetFocus(window_); // the window keeps the keyboard, no control has it
        return;
    }
    SetFocus(windowed->hwnd());
    bringIntoView(windowed->hwnd());
    const ControlKind kind = windowed->row().kind;
    if (kind == ControlKind::Edit || kind == ControlKind::SpinEdit)
        SendMessageW(windowed->hwnd(), EM_SETSEL, 0, -1); // typing replaces the whole text
}

Control* Win32Form::activeControl() const {
    WindowedControl* windowed = WindowedControl::fromWindow(GetFocus());
    return windowed != nullptr ? &windowed->control() : nullptr;
}

bool Win32Form::translateDialogMessage(MSG& message) {
    const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    // While presenting, the pointer's moves and clicks concern the presenter too.
    const bool mouse =
        presenting_ &&
        ((message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) ||
         (message.message >= WM_NCMOUSEMOVE && message.message <= WM_NCMBUTTONDBLCLK));
    // Only keys concern the dialog keyboard; everything else (the ticker's timer a hundred times
    // a second among it) goes straight to its window.
    if (!key && !mouse)
        return false;
    if (!IsWindow(window_))
        return false;
    const bool ours = message.hwnd == window_ || IsChild(window_, message.hwnd);
    if (mouse)
        return ours && presenterInput(message);
    // A key held down is one press: the dialog manager would press a button again on every
    // auto-repeat of Enter, starting and stopping the draw in a burst, and Alt with a letter
    // would turn page after page. Presenting's keys (F5, Page Down, ...) as well.
    if (ours && isIdleRepeat(message))
        return true;
    if (ours && presenterInput(message))
        return true;
    // Alt with a letter: only a shown and enabled button's accelerator; never the system menu's.
    if (ours && message.message == WM_SYSCHAR && message.wParam != L' ') {
        pressAccelerator(static_cast<wchar_t>(message.wParam));
        return true;
    }
    // A letter typed where no text is taken (a button, or the window once no control has the
    // focus) is dropped: the dialog manager would take it as a button's mnemonic, and a stray key
    // must not turn the page in front of the audience. Accelerators are Alt with the letter.
    if (ours && message.message == WM_CHAR && !takesCharacters(message)) {
        return true;
    }
    if (IsDialogMessageW(window_, &message) == FALSE)
        return false;
    // Tab and Shift+Tab move the focus: in a window smaller than its contents it stays in view.
    bringIntoView(GetFocus());
    return true;
}

void Win32Form::pressAccelerator(wchar_t letter) {
    // A button of a page not shown yet has no window, and shows nowhere.
    if (auto* button = dynamic_cast<Win32Button*>(acceleratorButton(letter)))
        SendMessageW(button->hwnd(), BM_CLICK, 0, 0);
    else
        MessageBeep(MB_OK);
}

void Win32Form::onActivate(bool active) {
    // As a dialog does: the focus comes back to the control that had it.
    if (!active) {
        HWND focus = GetFocus();
        focusWhileInactive_ = focus != nullptr && IsChild(window_, focus) ? focus : nullptr;
        return;
    }
    HWND restore = focusWhileInactive_;
    if (restore != nullptr && IsWindow(restore) && IsChild(window_, restore) &&
        IsWindowVisible(restore) && IsWindowEnabled(restore)) {
        SetFocus(restore);
        bringIntoView(restore);
    } else {
        SetFocus(window_);
    }
}

} // namespace ui::win32
