// What the behaviour suite needs of a front end: the actions of a user and what a user sees.
// Each front end (the headless test bed, Qt, Win32) provides one driver; the suite is written once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace behaviour {

enum class Key { Tab, ShiftTab, Space, Enter, Escape, Up, Down, Backspace };

// The keys of a slide show and of a presenter's remote: F5 and Shift+F5 start presenting, F11
// toggles it (Esc, which ends it, is a Key), Page Down and Right are the remote's "next", Page
// Up and Left its "previous", B and "." black the screen. Kept apart from Key, which every
// driver translates in full, so that a driver without them still compiles.
enum class ShowKey { F5, ShiftF5, F11, PageDown, PageUp, Right, Left, B, Period };

// A modifier key: held with another key, or pressed and released alone.
enum class Modifier { Shift, Ctrl };

// The ways a text comes into a field at once: Ctrl+V, the field's own context menu, the middle
// button (X11's selection), and a text dragged onto the field.
enum class PastePath { Keys, Menu, MiddleClick, Drop };

// Where a driver lacks a presenting action: the presenting suite is instantiated only with
// drivers that have them all, and anything else that calls one fails loudly.
[[noreturn]] inline void lacksPresenting(const char* what) {
    throw std::logic_error(std::string("this driver has no presenting: ") + what);
}

// One notch of an ordinary mouse wheel in the platforms' units; a high-resolution wheel sends
// parts of it.
inline constexpr int wheelNotch = 120;

// The outer rectangle of a window on the desktop, in pixels, frame included.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

// The message box while it is open. The driver calls the responder registered with
// onMessageBox once the box shows; the responder must dismiss it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual std::string text() const = 0;
    virtual std::string title() const = 0;
    virtual void press(Key key) = 0; // Enter, Escape or Space on OK; other keys do nothing
    // F5 or F11 while the box is open: the box takes its own keys, so they do nothing.
    virtual void pressShowKey(ShowKey /*key*/) { lacksPresenting("MessageBox::pressShowKey"); }
    virtual void clickOk() = 0;
    virtual bool open() const = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    // --- what a user does
    // A mouse click in the middle of the named control's place: it reaches the control only
    // while the control is shown and enabled, and nothing while a message box is open.
    virtual void click(std::string_view control) = 0;
    virtual void clickSpinArrow(std::string_view spinEdit, bool up) = 0;
    // The mouse wheel turned by delta (wheelNotch a notch, positive: away from the user) with
    // the pointer in the middle of the named control, scrolled into view first if it is not;
    // nothing reaches the window while a message box is open.
    virtual void wheel(std::string_view control, int delta) = 0;
    // A key to whatever holds the focus (the message box while it is open).
    virtual void press(Key key) = 0;
    // A key held down until the keyboard repeats it, then released. Held on a button it presses
    // the button once; the test bed has no auto-repeat, so there it is one press.
    virtual void holdKey(Key key, int /*repeats*/) { press(key); }
    // A key of a slide show or a remote, to the window (or to the message box while it is open).
    virtual void pressShowKey(ShowKey /*key*/) { lacksPresenting("pressShowKey"); }
    // The same key held until the keyboard repeats it; the test bed has no auto-repeat.
    virtual void holdShowKey(ShowKey key, int /*repeats*/) { pressShowKey(key); }
    // Alt with a letter: an accelerator.
    virtual void pressAlt(char letter) = 0;
    // A key pressed with a modifier held (Ctrl+F5, Ctrl+Up), to whatever holds the focus.
    virtual void pressWith(Modifier modifier, Key key) = 0;
    virtual void pressWith(Modifier modifier, ShowKey key) = 0;
    // A modifier pressed and released with no other key.
    virtual void pressModifier(Modifier modifier) = 0;
    // Characters typed one by one into the control with the focus.
    virtual void type(std::string_view utf8) = 0;
    // Text pasted from the clipboard into the control with the focus, by Ctrl+V.
    void paste(std::string_view utf8) { pasteBy(PastePath::Keys, utf8); }
    // Text brought into the control with the focus by a path the platform's fields take.
    virtual void pasteBy(PastePath path, std::string_view utf8) = 0;
    // Ctrl held, and V held until the keyboard repeats it; the test bed has no auto-repeat.
    virtual void holdPaste(std::string_view utf8, int /*repeats*/) { paste(utf8); }
    // The user drags the window to another outer size; a window without a frame ignores it.
    virtual void resizeWindow(int /*width*/, int /*height*/) {}
    // Delivers one timer event through the toolkit's own path, if the ticker runs.
    virtual void tick() = 0;
    // Who answers the message box; without a responder, the driver presses Enter on it.
    virtual void onMessageBox(std::function<void(MessageBox&)> responder) = 0;
    // Makes the next start of the ticker fail as when the system has no timer left.
    virtual void exhaustTimers() = 0;
    // How many error boxes reported a failed start of the ticker.
    virtual int timerErrorsReported() const = 0;

    // --- what a user sees
    virtual std::string shownPage() const = 0; // "Uvod", "vyherci" or "losuj"
    // Shown on screen: visible itself and on the page shown.
    virtual bool shown(std::string_view control) const = 0;
    virtual bool enabled(std::string_view control) const = 0;
    // The caption of a button, label or static text as it is drawn (an accelerator mark that
    // underlines a letter is not part of it; "&&" shows as "&"); the text of an edit or spin box.
    virtual std::string text(std::string_view control) const = 0;
    // Whether a screen reader reads this front end, so that the two below read what it hears.
    // The test bed has none: it could only restate the program's own naming functions.
    virtual bool readByAScreenReader() const { return true; }
    // What a screen reader announces as the control's name, and the keyboard shortcut it
    // reports ("Alt+N"), or "" for none.
    virtual std::string accessibleName(std::string_view /*control*/) const { return {}; }
    virtual std::string shortcut(std::string_view /*control*/) const { return {}; }
    // What a screen reader finds when the user points at the middle of the control, as mouse
    // review and touch exploration ask the platform's accessibility: the name it reads there.
    virtual std::string pointedAt(std::string_view /*control*/) const { return {}; }
    virtual std::string focused() const = 0; // the control's name, or "" when none has it
    // How far the window's contents are scrolled down, in pixels, as its vertical scroll bar
    // shows; none while no such bar shows (the window is large enough, or there is no window).
    virtual std::optional<int> verticalScroll() const { return std::nullopt; }
    // Where the window stands on the desktop; none where there is no window.
    virtual std::optional<WindowFrame> windowFrame() const { return std::nullopt; }
    // Whether the window presents: it covers the whole of one monitor and shows no frame.
    virtual bool presenting() const { lacksPresenting("presenting"); }
    // Whether the whole window shows black, as a presenter's B or "." makes it.
    virtual bool blackScreen() const { lacksPresenting("blackScreen"); }
    virtual bool wholeTextSelected(std::string_view control) const = 0;
    virtual bool tickerRunning() const = 0;
    virtual std::string applicationTitle() const = 0;
};

} // namespace behaviour
