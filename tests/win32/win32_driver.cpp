#include "win32_driver.h"

#include "forms/f_kalmiseno.h"
#include "real_keyboard.h"
#include "ui/app_title.h"
#include "ui/messages.h"
#include "ui/win32/app/win32_application.h"
#include "ui/win32/controls/painted_control.h"
#include "ui/win32/controls/win32_controls.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"
#include "ui/win32/window/subclass.h"
#include "ui/win32/window/wide_text.h"
#include "ui/win32/window/win32_timer.h"
#include "ui/win32/window/window_text.h"
#include "window_pixels.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <stdexcept>
#include <utility>

namespace behaviour {

namespace {
using ui::win32::PaintedControl;
using ui::win32::WindowedControl;

ui::win32::Win32Application& application() {
    static ui::win32::Win32Application instance; // one per process, as in the program
    return instance;
}

UINT virtualKey(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
        return VK_TAB;
    case Key::Space:
        return VK_SPACE;
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    case Key::Backspace:
        return VK_BACK;
    }
    return VK_ESCAPE;
}

UINT virtualKey(ShowKey key) {
    switch (key) {
    case ShowKey::F5:
    case ShowKey::ShiftF5:
        return VK_F5;
    case ShowKey::F11:
        return VK_F11;
    case ShowKey::PageDown:
        return VK_NEXT;
    case ShowKey::PageUp:
        return VK_PRIOR;
    case ShowKey::Right:
        return VK_RIGHT;
    case ShowKey::Left:
        return VK_LEFT;
    case ShowKey::B:
        return 'B';
    case ShowKey::Period:
        return VK_OEM_PERIOD;
    }
    return VK_F5;
}

// The lParam of a key message: repeat count 1, scan code, Alt held, the key already down
// before (auto-repeat, and every release), key released.
LPARAM keyData(UINT key, bool altDown, bool released, bool repeated = false) {
    DWORD data = 1U | (MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16);
    if (altDown)
        data |= 1U << 29;
    if (released || repeated)
        data |= 1U << 30;
    if (released)
        data |= 1U << 31;
    return static_cast<LPARAM>(static_cast<LONG>(data));
}

// A modifier held down or let go in the thread's keyboard state, which the program reads as the
// state at the time of the key message it handles. 0 is none.
void setHeld(UINT modifier, bool down) {
    if (modifier == 0)
        return;
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[modifier] = down ? 0x80 : 0;
    keys[modifier == VK_SHIFT ? VK_LSHIFT : VK_LCONTROL] = keys[modifier];
    SetKeyboardState(keys);
}

UINT virtualKeyOf(Modifier modifier) {
    return modifier == Modifier::Shift ? VK_SHIFT : VK_CONTROL;
}

UINT_PTR WINAPI noTimerLeft(HWND, UINT_PTR, UINT, TIMERPROC) {
    return 0;
}

POINT centreOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return POINT{client.right / 2, client.bottom / 2};
}

// The first static text of a box that is not its icon.
BOOL CALLBACK findBoxText(HWND child, LPARAM out) {
    wchar_t className[16]{};
    GetClassNameW(child, className, 16);
    const bool icon = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (lstrcmpiW(className, L"Static") != 0 || icon)
        return TRUE;
    std::string text = ui::win32::windowText(child);
    if (text.empty())
        return TRUE;
    *reinterpret_cast<std::string*>(out) = std::move(text);
    return FALSE;
}

// The message box as the user sees it.
class Win32MessageBox final : public MessageBox {
public:
    Win32MessageBox(HWND box, Win32Driver& driver) : box_(box), driver_(driver) {}

    std::string text() const override {
        std::string found;
        EnumChildWindows(box_, findBoxText, reinterpret_cast<LPARAM>(&found));
        return found;
    }
    std::string title() const override { return ui::win32::windowText(box_); }
    void press(Key key) override { driver_.press(key); }
    void pressShowKey(ShowKey key) override { driver_.pressShowKey(key); }
    void clickOk() override {
        HWND ok = GetDlgItem(box_, IDOK);
        driver_.clickAt(ok, centreOf(ok));
    }
    bool open() const override { return IsWindow(box_) && IsWindowVisible(box_); }

private:
    HWND box_;
    Win32Driver& driver_;
};
} // namespace

Win32Driver::Win32Driver()
    : form_(std::make_unique<forms::Tlosuj>(application().toolkit())),
      window_(&dynamic_cast<ui::win32::Win32Form&>(form_->form())) {
    watching = this;
    ui::win32::subclassWindow(window_->window(), watchModalBoxes);
    window_->show();
    pump();
}

Win32Driver::~Win32Driver() {
    ui::win32::setStartTimerFunction(nullptr);
    if (IsWindow(window_->window()))
        ui::win32::unsubclassWindow(window_->window());
    watching = nullptr;
    realKeyboard_.reset();
    objects_.release();
    form_.reset();
    pump();
}

// --- the message loop

void Win32Driver::deliver(MSG& message) {
    if (openBox_ != nullptr && IsDialogMessageW(openBox_, &message))
        return;
    ui::win32::processMessage(*window_, message);
}

void Win32Driver::pump() {
    // Ticks come only from tick(), so that each test sees exactly the ticks it asks for.
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_TIMER + 1, UINT_MAX, PM_REMOVE))
        deliver(message);
}

void Win32Driver::tick() {
    auto* timer = dynamic_cast<ui::win32::Win32Timer*>(form_->Timer1);
    if (timer == nullptr || !timer->enabled())
        return;
    // The window timer's own WM_TIMER, waited for as the loop would.
    MSG message{};
    while (GetMessageW(&message, window_->window(), WM_TIMER, WM_TIMER) > 0) {
        const bool ours = message.wParam == timer->id();
        deliver(message);
        if (ours)
            break;
    }
    pump();
}

void Win32Driver::tickAtOnce() {
    auto* timer = dynamic_cast<ui::win32::Win32Timer*>(form_->Timer1);
    if (timer == nullptr || !timer->enabled())
        return;
    MSG message{window_->window(), WM_TIMER, timer->id(), 0, GetTickCount(), {}};
    deliver(message);
    pump();
}

// --- modal boxes

LRESULT CALLBACK Win32Driver::watchModalBoxes(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    // A box that takes the activation from the form is one of its modal boxes; it is answered
    // once its own loop runs, which is when it takes the posted note.
    static const UINT boxOpened = RegisterWindowMessageW(L"Kalmiseno.Test.BoxOpened");
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE && lParam != 0) {
        HWND box = reinterpret_cast<HWND>(lParam);
        if (GetWindow(box, GW_OWNER) == window)
            PostMessageW(window, boxOpened, 0, lParam);
    }
    if (message == boxOpened && watching != nullptr) {
        watching->answer(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    return ui::win32::callOriginalProcedure(window, message, wParam, lParam);
}

void Win32Driver::answer(HWND box) {
    if (box == lastAnswered_ || openBox_ != nullptr)
        return;
    lastAnswered_ = box;
    openBox_ = box;
    // A hold that opened the box ends before the box is answered.
    if (realKeyboard_)
        realKeyboard_->finishHold();
    finishHeldKey();
    ++boxesShown_;
    Win32MessageBox view(box, *this);
    if (view.text() == ui::noTimerLeftMessage) {
        ++timerErrors_;
        view.press(Key::Enter);
    } else if (responder_) {
        responder_(view);
    } else {
        view.press(Key::Enter);
    }
    if (view.open()) {
        ADD_FAILURE() << "the message box was left open";
        view.press(Key::Enter);
    }
    openBox_ = nullptr;
    // The pumps above may have taken the message that wakes the box's own loop.
    PostMessageW(box, WM_NULL, 0, 0);
}

void Win32Driver::onMessageBox(std::function<void(MessageBox&)> responder) {
    responder_ = std::move(responder);
}

void Win32Driver::exhaustTimers() {
    ui::win32::setStartTimerFunction(noTimerLeft);
}

// --- what a user does

void Win32Driver::clickAt(HWND target, POINT point) {
    POINT screen = point;
    ClientToScreen(target, &screen);
    // No click reaches a window behind a modal box, a hidden or covered one, or a disabled one.
    if (!IsWindowEnabled(GetAncestor(target, GA_ROOT)))
        return;
    // A window of the form that belongs to no control and stands over the controls (the black
    // screen of presenting) takes the click in their place.
    HWND under = WindowFromPoint(screen);
    if (under != nullptr && under != target && WindowedControl::fromWindow(under) == nullptr &&
        under != window_->window() && GetAncestor(under, GA_ROOT) == window_->window()) {
        target = under;
        point = screen;
        ScreenToClient(target, &point);
    }
    if (WindowFromPoint(screen) != target || !IsWindowEnabled(target))
        return;
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    pump();
    PostMessageW(target, WM_LBUTTONUP, 0, at);
    pump();
}

void Win32Driver::scrollIntoView(HWND target, POINT point) {
    // As a user does in a window made smaller than its contents: the scroll bars' arrows until
    // the point (in the target's client coordinates) shows.
    HWND form = window_->window();
    if (!IsWindowVisible(target))
        return;
    for (int step = 0; step < 500; ++step) {
        RECT client{};
        GetClientRect(form, &client);
        POINT at = point;
        MapWindowPoints(target, form, &at, 1);
        if (at.y >= client.bottom)
            SendMessageW(form, WM_VSCROLL, SB_LINEDOWN, 0);
        else if (at.y < 0)
            SendMessageW(form, WM_VSCROLL, SB_LINEUP, 0);
        else if (at.x >= client.right)
            SendMessageW(form, WM_HSCROLL, SB_LINEDOWN, 0);
        else if (at.x < 0)
            SendMessageW(form, WM_HSCROLL, SB_LINEUP, 0);
        else
            break;
    }
    pump();
}

void Win32Driver::click(std::string_view control) {
    // A text is drawn by the window it sits on: a click on it lands on that window.
    if (const PaintedControl* text = painted(control)) {
        const RECT& place = text->placeInParent();
        const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        scrollIntoView(text->parentWindow(), middle);
        clickAt(text->parentWindow(), middle);
        return;
    }
    HWND target = hwnd(control);
    scrollIntoView(target, centreOf(target));
    clickAt(target, centreOf(target));
}

void Win32Driver::clickSpinArrow(std::string_view spinEdit, bool up) {
    auto& spin = dynamic_cast<ui::win32::Win32SpinEdit&>(windowed(spinEdit));
    scrollIntoView(spin.arrows(), centreOf(spin.arrows()));
    RECT arrows{};
    GetClientRect(spin.arrows(), &arrows);
    const LONG quarter = arrows.bottom / 4;
    clickAt(spin.arrows(), POINT{arrows.right / 2, up ? quarter : arrows.bottom - quarter});
}

void Win32Driver::wheel(std::string_view control, int delta) {
    HWND target = hwnd(control);
    scrollIntoView(target, centreOf(target));
    // Nothing reaches a window behind a modal box.
    if (!IsWindowEnabled(GetAncestor(target, GA_ROOT)))
        return;
    POINT screen = centreOf(target);
    ClientToScreen(target, &screen);
    // The window under the pointer gets it; one that has no use for it passes it on to its parent.
    PostMessageW(WindowFromPoint(screen), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<short>(delta)),
                 MAKELPARAM(screen.x, screen.y));
    pump();
}

HWND Win32Driver::keyboardTarget() const {
    HWND focus = GetFocus();
    return focus != nullptr ? focus : GetActiveWindow();
}

void Win32Driver::pressVirtualKey(UINT code, UINT modifier) {
    setHeld(modifier, true);
    PostMessageW(keyboardTarget(), WM_KEYDOWN, code, keyData(code, false, false));
    pump();
    PostMessageW(keyboardTarget(), WM_KEYUP, code, keyData(code, false, true));
    pump();
    setHeld(modifier, false);
}

void Win32Driver::holdVirtualKey(UINT code, UINT modifier, int repeats) {
    setHeld(modifier, true);
    heldKey_ = HeldKey{code, repeats};
    PostMessageW(keyboardTarget(), WM_KEYDOWN, code, keyData(code, false, false));
    pump();
    finishHeldKey();
    setHeld(modifier, false);
}

void Win32Driver::finishHeldKey() {
    // As on a keyboard: a press whose box opens goes on repeating into the box, and comes up
    // before any other key can go down.
    if (!heldKey_)
        return;
    const HeldKey held = *std::exchange(heldKey_, std::nullopt);
    for (int i = 0; i < held.repeatsLeft; ++i) {
        PostMessageW(keyboardTarget(), WM_KEYDOWN, held.code,
                     keyData(held.code, false, false, true));
        pump();
    }
    PostMessageW(keyboardTarget(), WM_KEYUP, held.code, keyData(held.code, false, true));
    pump();
}

void Win32Driver::press(Key key) {
    pressVirtualKey(virtualKey(key), key == Key::ShiftTab ? VK_SHIFT : 0);
}

void Win32Driver::hold(Key key, int repeats) {
    holdVirtualKey(virtualKey(key), key == Key::ShiftTab ? VK_SHIFT : 0, repeats);
}

void Win32Driver::pressShowKey(ShowKey key) {
    pressVirtualKey(virtualKey(key), key == ShowKey::ShiftF5 ? VK_SHIFT : 0);
}

void Win32Driver::holdShowKey(ShowKey key, int repeats) {
    if (realKeyboard_)
        realKeyboard_->hold(key, virtualKey(key), repeats);
    else
        holdVirtualKey(virtualKey(key), key == ShowKey::ShiftF5 ? VK_SHIFT : 0, repeats);
}

void Win32Driver::holdKey(Key key, int repeats) {
    if (realKeyboard_)
        realKeyboard_->hold(key, repeats);
    else
        hold(key, repeats);
}

void Win32Driver::holdKeysOnTheRealKeyboard() {
    realKeyboard_ = std::make_unique<RealKeyboard>([this] { pump(); });
}

void Win32Driver::pressAlt(char letter) {
    const auto code = static_cast<UINT>(std::toupper(static_cast<unsigned char>(letter)));
    PostMessageW(keyboardTarget(), WM_SYSKEYDOWN, code, keyData(code, true, false));
    pump();
    PostMessageW(keyboardTarget(), WM_SYSKEYUP, code, keyData(code, true, true));
    pump();
}

void Win32Driver::type(std::string_view utf8) {
    // A letter beyond the BMP arrives as two WM_CHARs, its surrogates, as from the keyboard.
    for (wchar_t unit : ui::win32::widen(utf8)) {
        PostMessageW(keyboardTarget(), WM_CHAR, unit, 1);
        pump();
    }
}

void Win32Driver::pressWith(Modifier modifier, Key key) {
    pressVirtualKey(virtualKey(key), virtualKeyOf(modifier));
}

void Win32Driver::pressWith(Modifier modifier, ShowKey key) {
    pressVirtualKey(virtualKey(key), virtualKeyOf(modifier));
}

// The modifier's own key going down and up, held in the keyboard state meanwhile.
void Win32Driver::pressModifier(Modifier modifier) {
    const UINT code = virtualKeyOf(modifier);
    setHeld(code, true);
    PostMessageW(keyboardTarget(), WM_KEYDOWN, code, keyData(code, false, false));
    pump();
    setHeld(code, false);
    PostMessageW(keyboardTarget(), WM_KEYUP, code, keyData(code, false, true));
    pump();
}

namespace {
// The text onto the clipboard, as another program would put it there.
void putOnClipboard(HWND owner, std::string_view utf8) {
    const std::wstring text = ui::win32::widen(utf8);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* characters = static_cast<wchar_t*>(GlobalLock(data));
    text.copy(characters, text.size());
    characters[text.size()] = L'\0';
    GlobalUnlock(data);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}
} // namespace

// A Windows edit takes a text by Ctrl+V and by its context menu; it has no paste with the middle
// button, and takes no dropped text: those paths leave it alone.
void Win32Driver::pasteBy(PastePath path, std::string_view utf8) {
    putOnClipboard(window_->window(), utf8);
    if (path == PastePath::Menu) {
        // The menu's Paste sends the edit WM_PASTE, as Ctrl+V does once the edit has it.
        SendMessageW(GetFocus(), WM_PASTE, 0, 0);
        pump();
        return;
    }
    if (path == PastePath::Keys)
        pressVirtualKey('V', VK_CONTROL);
    // A middle click on an edit, or a drop, brings nothing into it.
}

void Win32Driver::holdPaste(std::string_view utf8, int repeats) {
    putOnClipboard(window_->window(), utf8);
    holdVirtualKey('V', VK_CONTROL, repeats);
}

void Win32Driver::resizeWindow(int width, int height) {
    SetWindowPos(window_->window(), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
}

// --- what a user sees

WindowedControl& Win32Driver::windowed(std::string_view control) const {
    WindowedControl* found = window_->windowed(control);
    if (found == nullptr)
        throw std::invalid_argument("no such control");
    return *found;
}

HWND Win32Driver::hwnd(std::string_view control) const {
    return windowed(control).hwnd();
}

const PaintedControl* Win32Driver::painted(std::string_view control) const {
    return dynamic_cast<const PaintedControl*>(window_->find(control));
}

std::string Win32Driver::shownPage() const {
    for (const char* page : {"Uvod", "vyherci", "losuj"}) {
        if (IsWindowVisible(hwnd(page)))
            return page;
    }
    return {};
}

// A text shows where it is set to and its page shows; it reads as it is drawn.
bool Win32Driver::shown(std::string_view control) const {
    if (const PaintedControl* text = painted(control))
        return text->visible() && IsWindowVisible(text->parentWindow()) != FALSE;
    return IsWindowVisible(hwnd(control)) != FALSE;
}

bool Win32Driver::enabled(std::string_view control) const {
    if (const PaintedControl* text = painted(control))
        return text->enabled();
    return IsWindowEnabled(hwnd(control)) != FALSE;
}

AccessibleNode Win32Driver::accessible(std::string_view control, Reading reading) const {
    // A text drawn by its page is an element of the page's object: the one at the text's place.
    if (const PaintedControl* text = painted(control)) {
        RECT place = text->placeInParent();
        MapWindowPoints(text->parentWindow(), nullptr, reinterpret_cast<POINT*>(&place), 2);
        IAccessible* page = objects_.of(text->parentWindow());
        return page != nullptr ? readAccessibleElementAt(*page, place, reading) : AccessibleNode{};
    }
    IAccessible* object = objects_.of(hwnd(control));
    return object != nullptr ? readAccessibleTree(*object, reading) : AccessibleNode{};
}

// What a screen reader reads: an edit's or spin box's value, any other control's name.
std::string Win32Driver::text(std::string_view control) const {
    const AccessibleNode node = accessible(control, Reading::Text);
    const bool field = node.role == ROLE_SYSTEM_TEXT || node.role == ROLE_SYSTEM_SPINBUTTON;
    return field ? node.value : node.name;
}

std::string Win32Driver::accessibleName(std::string_view control) const {
    return accessible(control).name;
}

std::string Win32Driver::shortcut(std::string_view control) const {
    return accessible(control).shortcut;
}

std::string Win32Driver::pointedAt(std::string_view control) const {
    RECT place{};
    if (const PaintedControl* text = painted(control)) {
        place = text->placeInParent();
        MapWindowPoints(text->parentWindow(), nullptr, reinterpret_cast<POINT*>(&place), 2);
    } else {
        GetWindowRect(hwnd(control), &place);
    }
    const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    joinComApartment();
    IAccessible* found = nullptr;
    VARIANT child{};
    if (AccessibleObjectFromPoint(middle, &found, &child) != S_OK || found == nullptr)
        return {};
    BSTR name = nullptr;
    std::string read;
    if (found->get_accName(child, &name) == S_OK && name != nullptr)
        read = ui::win32::narrow(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    VariantClear(&child);
    found->Release();
    return read;
}

std::string Win32Driver::focused() const {
    WindowedControl* focus = WindowedControl::fromWindow(GetFocus());
    return focus != nullptr ? std::string(focus->row().name) : std::string();
}

std::optional<int> Win32Driver::verticalScroll() const {
    HWND form = window_->window();
    if ((GetWindowLongW(form, GWL_STYLE) & WS_VSCROLL) == 0)
        return std::nullopt;
    return GetScrollPos(form, SB_VERT);
}

std::optional<WindowFrame> Win32Driver::windowFrame() const {
    RECT frame{};
    GetWindowRect(window_->window(), &frame);
    return WindowFrame{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

bool Win32Driver::presenting() const {
    HWND form = window_->window();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{};
    GetWindowRect(form, &frame);
    RECT client{};
    GetClientRect(form, &client);
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // The client area is the whole window, and the window the whole monitor.
    return EqualRect(&frame, &client) != FALSE && EqualRect(&frame, &monitor.rcMonitor) != FALSE;
}

bool Win32Driver::blackScreen() const {
    HWND form = window_->window();
    RECT client{};
    GetClientRect(form, &client);
    const WindowPixels pixels(form, client);
    return pixels.width() > 0 && pixels.count(RGB(0, 0, 0)) == pixels.width() * pixels.height();
}

bool Win32Driver::wholeTextSelected(std::string_view control) const {
    DWORD start = 0;
    DWORD end = 0;
    HWND edit = hwnd(control);
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(edit));
}

bool Win32Driver::tickerRunning() const {
    return form_->Timer1->enabled();
}

std::string Win32Driver::applicationTitle() const {
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return ui::applicationTitle(ui::win32::narrow(path));
}

} // namespace behaviour
