#include "ui/win32/controls/win32_controls.h"

#include "ui/layout_tree.h"
#include "ui/spin_value.h"
#include "ui/win32/controls/accessible_window.h"
#include "ui/win32/controls/spin_arrows.h"
#include "ui/win32/window/empty_frame.h"
#include "ui/win32/window/key_press.h"
#include "ui/win32/window/pasted_text.h"
#include "ui/win32/window/subclass.h"
#include "ui/win32/window/wide_text.h"
#include "ui/win32/window/window_text.h"

namespace ui::win32 {

namespace {
constexpr int spinArrowsWidth = 16; // at 96 dpi

// WS_DISABLED is set for the opposite of row.enabled: a row that is visible but not enabled gives
// WS_VISIBLE | WS_DISABLED.
DWORD initialState(const LayoutRow& row) {
    return (row.visible ? WS_VISIBLE : 0U) | (row.enabled ? 0U : WS_DISABLED);
}

// The system's own classes answer a screen reader with little (under Wine, with neither role nor
// name): the control's window answers it itself. A frame with nothing in it is not drawn.
LRESULT CALLBACK answerScreenReaders(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (paintsEmptyFrame(window, message))
        return 0;
    LRESULT answered = 0;
    if (answerAccessibleObject(window, message, wParam, lParam, answered))
        return answered;
    return callOriginalProcedure(window, message, wParam, lParam);
}

} // namespace

// --- Button

void Win32Button::build() {
    const LayoutRow& row = this->row();
    HWND button = createWindow(0, L"Button", row.text,
                               BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | initialState(row));
    subclassWindow(button, answerScreenReaders);
}

// Reading through hwnd() builds the controls of a page that has not shown yet, so the caption can
// be asked for at any time.
std::string Win32Button::caption() const {
    return windowText(hwnd());
}

void Win32Button::setCaption(std::string_view caption) {
    setWindowText(hwnd(), caption);
}

void Win32Button::onCommand(WORD code) {
    if (code == BN_CLICKED)
        fireClick();
}

HBRUSH Win32Button::onControlColor(HDC /*dc*/) {
    // The corners around a push button show its parent's colour.
    return form().brush(form().backgroundOf(row()));
}

// --- Label

std::string Win32Label::caption() const {
    return narrow(text());
}

void Win32Label::setCaption(std::string_view caption) {
    setText(caption);
}

// --- Static text

std::string Win32StaticText::caption() const {
    return narrow(text());
}

// --- Edit

void Win32Edit::build() {
    const LayoutRow& row = this->row();
    HWND edit = createWindow(WS_EX_CLIENTEDGE, L"Edit", row.text,
                             ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP | initialState(row));
    // A maxLength of 0 means no limit of the layout's own, and the edit keeps the system's
    // default.
    if (row.maxLength > 0)
        SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
    subclassWindow(edit, filterPaste);
}

LRESULT CALLBACK Win32Edit::filterPaste(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PASTE) {
        // Returning without the original procedure keeps the edit from inserting the clipboard a
        // second time, unfiltered.
        pasteInto(window, Place::TextField);
        return 0;
    }
    return answerScreenReaders(window, message, wParam, lParam);
}

std::string Win32Edit::text() const {
    return windowText(hwnd());
}

void Win32Edit::setText(std::string_view text) {
    setWindowText(hwnd(), text);
}

// --- Spin box

void Win32SpinEdit::build() {
    const LayoutRow& row = this->row();
    const auto [editPlace, arrowsPlace] = places(form().scale(), POINT{});
    HWND edit = createWindow(WS_EX_CLIENTEDGE, L"Edit", std::to_string(row.value),
                             ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP | initialState(row), editPlace);
    subclassWindow(edit, filterTyping);
    // The edit must exist before the arrows, which keep its handle to give it the focus on a
    // press.
    arrows_ = std::make_unique<SpinArrows>(form().parentWindowOf(row), edit, arrowsPlace,
                                           initialState(row), [this](bool up) { step(up); });
    // The partner is set before notePlace(), which compares against it: in the other order the
    // arrows' rectangle would be noted as the edit's. By now hwnd_ is the edit, so attach() only
    // registers the arrows' window as this control's.
    setPartner(arrows_->hwnd());
    attach(arrows_->hwnd());
    notePlace(arrows_->hwnd(), arrowsPlace);
}

std::string Win32SpinEdit::text() const {
    return windowText(hwnd());
}

void Win32SpinEdit::setText(std::string_view text) {
    setWindowText(hwnd(), text);
}

void Win32SpinEdit::onCommand(WORD code) {
    // The box shows the amount that will be drawn once the focus has left it.
    if (code == EN_KILLFOCUS)
        normalize();
}

// Splits the layout's rectangle without gap or overlap: from 10 to 110 with arrows 16 wide, the
// edit spans 10 to 94 and the arrows 94 to 110.
std::pair<RECT, RECT> Win32SpinEdit::places(const LayoutScale& scale, POINT offset) const {
    RECT edit = layoutPlace(scale, offset);
    RECT arrows = edit;
    edit.right -= scale.length(spinArrowsWidth);
    arrows.left = edit.right;
    return {edit, arrows};
}

// Replaces the inherited place(), which would stretch the edit over the full width and leave the
// arrows behind.
void Win32SpinEdit::place(const LayoutScale& scale, POINT offset) {
    const auto [editPlace, arrowsPlace] = places(scale, offset);
    moveTo(hwnd(), editPlace);
    moveTo(arrows(), arrowsPlace);
}

// Starts from the text as it stands, including typing that normalize() has not seen yet.
void Win32SpinEdit::step(bool up) {
    const LayoutRow& r = row();
    setText(std::to_string(steppedSpinValue(text(), r.minValue, r.maxValue, r.increment, up)));
}

void Win32SpinEdit::normalize() {
    const std::string current = text();
    const std::string shown = normalizedSpinText(current, row().minValue, row().maxValue);
    if (shown != current)
        setText(shown);
}

LRESULT CALLBACK Win32SpinEdit::filterTyping(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_PASTE) {
        pasteInto(window, Place::AmountBox);
        return 0;
    }
    // Codes below 0x20 pass, so Backspace (0x08) and Ctrl+C (0x03) still reach the edit.
    if (message == WM_CHAR && wParam >= 0x20 && !spinAcceptsChar(static_cast<char32_t>(wParam))) {
        MessageBeep(MB_OK);
        return 0; // an amount takes digits, signs and separators only
    }
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        // The Up and Down keys step the amount as the arrows do, once per key press or repeat,
        // as the input policy counts them (with Ctrl, not at all).
        const MSG key{window, message, wParam, lParam, 0, {}};
        const int steps = amountStepsOf(keyPressOf(key));
        auto* spin = dynamic_cast<Win32SpinEdit*>(WindowedControl::fromWindow(window));
        // Only the sign of steps counts, so one message makes at most one step. The key is
        // consumed even at 0, or the edit would move its caret.
        if (spin != nullptr && steps != 0)
            spin->step(steps > 0);
        return 0;
    }
    return answerScreenReaders(window, message, wParam, lParam);
}

} // namespace ui::win32
