// The behaviour suite's driver for the Win32 front end. It acts as a user does, with real input
// messages through the program's own message loop: mouse clicks in the middle of a control
// (where the system's hit test decides who gets them), keys and Alt+letter as key messages that
// the loop translates, typing as WM_CHAR, and ticks as the window timer's own WM_TIMER.
#pragma once

// windows.h names MessageBoxW so; here MessageBox is the suite's view of the box. Include this
// header before any other that brings in windows.h.
#include <windows.h>
#undef MessageBox

#include "accessible_tree.h"
#include "behaviour/driver.h"

#include <memory>
#include <optional>

namespace forms {
class Tlosuj;
}
namespace ui::win32 {
class Win32Form;
class WindowedControl;
class PaintedControl;
} // namespace ui::win32

namespace behaviour {

class RealKeyboard;

class Win32Driver final : public Driver {
public:
    Win32Driver();
    ~Win32Driver() override;

    void click(std::string_view control) override;
    void clickSpinArrow(std::string_view spinEdit, bool up) override;
    // To the window under the pointer, as Windows 10 and later deliver the wheel by default.
    void wheel(std::string_view control, int delta) override;
    void press(Key key) override;
    void pressAlt(char letter) override;
    // A key held down: its first WM_KEYDOWN, then repeats as the keyboard's auto-repeat sends
    // them (previous-state bit set), then the release.
    void hold(Key key, int repeats);
    // Synthetic repeats, or real ones once holdKeysOnTheRealKeyboard() was called.
    void holdKey(Key key, int repeats) override;
    void pressShowKey(ShowKey key) override;
    void holdShowKey(ShowKey key, int repeats) override;
    // From now on a held key is held on the X server's keyboard, through Wine.
    void holdKeysOnTheRealKeyboard();
    // The keyboard of the X server and the system's input, once holdKeysOnTheRealKeyboard() was
    // called.
    RealKeyboard& realKeyboard() const { return *realKeyboard_; }
    void type(std::string_view utf8) override;
    void pressWith(Modifier modifier, Key key) override;
    void pressWith(Modifier modifier, ShowKey key) override;
    void pressModifier(Modifier modifier) override;
    void pasteBy(PastePath path, std::string_view utf8) override;
    // Ctrl held and V held, with the keyboard's repeats, through the program's loop.
    void holdPaste(std::string_view utf8, int repeats) override;
    void resizeWindow(int width, int height) override;
    void tick() override;
    // The ticker's WM_TIMER through the loop and the window procedure at once, without waiting
    // for the system's 10 ms: for runs of many ticks.
    void tickAtOnce();
    void onMessageBox(std::function<void(MessageBox&)> responder) override;
    void exhaustTimers() override;
    int timerErrorsReported() const override { return timerErrors_; }

    std::string shownPage() const override;
    bool shown(std::string_view control) const override;
    bool enabled(std::string_view control) const override;
    std::string text(std::string_view control) const override;
    std::string accessibleName(std::string_view control) const override;
    std::string shortcut(std::string_view control) const override;
    // AccessibleObjectFromPoint at the control's middle, as Narrator and NVDA's mouse tracking ask.
    std::string pointedAt(std::string_view control) const override;
    // The control as a screen reader reads it through Active Accessibility.
    AccessibleNode accessible(std::string_view control, Reading reading = Reading::Whole) const;
    std::string focused() const override;
    std::optional<int> verticalScroll() const override;
    std::optional<WindowFrame> windowFrame() const override;
    // Read from the window: no frame, and it covers the whole of the monitor it is on.
    bool presenting() const override;
    // Read from the window's pixels: every one of them black.
    bool blackScreen() const override;
    bool wholeTextSelected(std::string_view control) const override;
    bool tickerRunning() const override;
    std::string applicationTitle() const override;

    forms::Tlosuj& form() const { return *form_; }
    ui::win32::Win32Form& window() const { return *window_; }
    // A control's window; a text drawn by its page has none.
    HWND hwnd(std::string_view control) const;
    // The text drawn by its page, or nullptr for a control with a window.
    const ui::win32::PaintedControl* painted(std::string_view control) const;
    int messageBoxesShown() const { return boxesShown_; }

    // Delivers every queued message except timer ticks through the program's loop.
    void pump();
    // A left click at a point in the target's client area, as the system would route it.
    void clickAt(HWND target, POINT point);

private:
    static LRESULT CALLBACK watchModalBoxes(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    // The driver whose form is watched for modal boxes (one form at a time).
    static inline Win32Driver* watching = nullptr;
    void answer(HWND box);
    void deliver(MSG& message);
    // A key pressed, or held for so many repeats, with a modifier (VK_SHIFT, VK_CONTROL) held.
    void pressVirtualKey(UINT code, UINT modifier = 0);
    void holdVirtualKey(UINT code, UINT modifier, int repeats);
    // The rest of a held key, its repeats and its release, to whatever has the focus now.
    void finishHeldKey();
    void scrollIntoView(HWND target, POINT point);
    HWND keyboardTarget() const;
    ui::win32::WindowedControl& windowed(std::string_view control) const;

    std::unique_ptr<forms::Tlosuj> form_;
    ui::win32::Win32Form* window_;
    std::unique_ptr<RealKeyboard> realKeyboard_;
    mutable AccessibleObjects objects_;
    struct HeldKey {
        UINT code = 0;
        int repeatsLeft = 0;
    };
    std::optional<HeldKey> heldKey_;
    std::function<void(MessageBox&)> responder_;
    HWND openBox_ = nullptr;
    HWND lastAnswered_ = nullptr;
    int boxesShown_ = 0;
    int timerErrors_ = 0;
};

struct Win32DriverFactory {
    static std::unique_ptr<Driver> create() { return std::make_unique<Win32Driver>(); }
};

} // namespace behaviour
