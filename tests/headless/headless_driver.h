// The behaviour suite's driver for the in-memory test bed.
#pragma once

#include "behaviour/driver.h"

#include <memory>

namespace forms {
class Tlosuj;
}
namespace ui::headless {
class HeadlessForm;
}

namespace behaviour {

class HeadlessDriver final : public Driver {
public:
    HeadlessDriver();
    ~HeadlessDriver() override;

    void click(std::string_view control) override;
    void clickSpinArrow(std::string_view spinEdit, bool up) override;
    // The test bed has no window to scroll: only what the wheel does to an amount box shows.
    void wheel(std::string_view control, int delta) override;
    void press(Key key) override;
    // The test bed has no auto-repeat: a held key is one press (the default holdShowKey).
    void pressShowKey(ShowKey key) override;
    void pressAlt(char letter) override;
    void type(std::string_view utf8) override;
    void pressWith(Modifier modifier, Key key) override;
    void pressWith(Modifier modifier, ShowKey key) override;
    void pressModifier(Modifier modifier) override;
    // Every path brings the text to the field with the focus, by the one rule.
    void pasteBy(PastePath path, std::string_view utf8) override;
    void tick() override;
    void onMessageBox(std::function<void(MessageBox&)> responder) override;
    void exhaustTimers() override;
    int timerErrorsReported() const override;

    std::string shownPage() const override;
    bool shown(std::string_view control) const override;
    bool enabled(std::string_view control) const override;
    std::string text(std::string_view control) const override;
    bool readByAScreenReader() const override { return false; }
    std::string focused() const override;
    bool wholeTextSelected(std::string_view control) const override;
    // Whether the simulated window presents; it has no frame or place to read.
    bool presenting() const override;
    bool blackScreen() const override;
    bool tickerRunning() const override;
    std::string applicationTitle() const override;

    forms::Tlosuj& form() const { return *form_; }
    ui::headless::HeadlessForm& headless() const { return *headless_; }

private:
    std::unique_ptr<forms::Tlosuj> form_;
    ui::headless::HeadlessForm* headless_;
};

struct HeadlessDriverFactory {
    static std::unique_ptr<Driver> create() { return std::make_unique<HeadlessDriver>(); }
};

} // namespace behaviour
