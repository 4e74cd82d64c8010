// The behaviour suite's driver for the Qt front end: real input events through the window system
// entry points, so that a modal box blocks the window behind it as it does for a user.
#pragma once

#include "behaviour/driver.h"

#include <memory>

class QPoint;
class QWidget;

namespace forms {
class Tlosuj;
}
namespace ui::qt {
class QtForm;
}

namespace behaviour {

class RealKeyboard;

class QtDriver final : public Driver {
public:
    QtDriver();
    ~QtDriver() override;

    void click(std::string_view control) override;
    void clickSpinArrow(std::string_view spinEdit, bool up) override;
    void wheel(std::string_view control, int delta) override;
    void press(Key key) override;
    // Synthetic repeats, or real ones once holdKeysOnTheRealKeyboard() was called.
    void holdKey(Key key, int repeats) override;
    // From now on a held key is held on the X server's keyboard (a real X display only).
    void holdKeysOnTheRealKeyboard();
    void pressShowKey(ShowKey key) override;
    void holdShowKey(ShowKey key, int repeats) override;
    // The X server's keyboard, once holdKeysOnTheRealKeyboard() was called.
    RealKeyboard& realKeyboard() const { return *realKeyboard_; }
    void pressAlt(char letter) override;
    void type(std::string_view utf8) override;
    void pressWith(Modifier modifier, Key key) override;
    void pressWith(Modifier modifier, ShowKey key) override;
    void pressModifier(Modifier modifier) override;
    // Through the clipboard and Ctrl+V, the field's context menu or the middle button (X11's
    // selection), or as a drag's drop onto the field.
    void pasteBy(PastePath path, std::string_view utf8) override;
    void holdPaste(std::string_view utf8, int repeats) override;
    void resizeWindow(int width, int height) override;
    void tick() override;
    void onMessageBox(std::function<void(MessageBox&)> responder) override;
    void exhaustTimers() override;
    int timerErrorsReported() const override;

    std::string shownPage() const override;
    bool shown(std::string_view control) const override;
    bool enabled(std::string_view control) const override;
    std::string text(std::string_view control) const override;
    std::string accessibleName(std::string_view control) const override;
    std::string shortcut(std::string_view control) const override;
    // Qt's accessibility asked for the deepest object at the point, as AT-SPI's
    // getAccessibleAtPoint asks it for a screen reader.
    std::string pointedAt(std::string_view control) const override;
    std::string focused() const override;
    std::optional<int> verticalScroll() const override;
    std::optional<WindowFrame> windowFrame() const override;
    bool presenting() const override;
    bool blackScreen() const override;
    bool wholeTextSelected(std::string_view control) const override;
    bool tickerRunning() const override;
    std::string applicationTitle() const override;

    forms::Tlosuj& form() const { return *form_; }
    ui::qt::QtForm& qtForm() const { return *qt_; }
    QWidget& widget(std::string_view control) const;

private:
    class BoxWatcher;

    void clickAt(QWidget& target, const QPoint& position);
    void settle() const;

    std::unique_ptr<forms::Tlosuj> form_;
    ui::qt::QtForm* qt_;
    std::unique_ptr<BoxWatcher> boxWatcher_;
    std::unique_ptr<RealKeyboard> realKeyboard_;
};

struct QtDriverFactory {
    static std::unique_ptr<Driver> create() { return std::make_unique<QtDriver>(); }
};

} // namespace behaviour
