/*
 * Runs the real form on an in-memory toolkit and translates the behaviour suite's calls into calls
 * on it. Input goes to the headless form as simulated clicks, keys and text, while queries read
 * either that form or the program's own controls. Keys pass through toHeadless() first, and a
 * message box reaches the test through a responder that has to be set before the box opens.
 */
#include "headless/headless_driver.h"

#include "behaviour/control_text.h"
#include "forms/f_kalmiseno.h"
#include "ui/headless/headless_form.h"

namespace behaviour {

namespace {
// The switch has no default label, so a compiler can warn when a new key is left out. The return
// after it serves only values outside the enumeration.
ui::headless::Key toHeadless(Key key) {
    switch (key) {
    case Key::Tab:
        return ui::headless::Key::Tab;
    case Key::ShiftTab:
        return ui::headless::Key::ShiftTab;
    case Key::Space:
        return ui::headless::Key::Space;
    case Key::Enter:
        return ui::headless::Key::Enter;
    case Key::Escape:
        return ui::headless::Key::Escape;
    case Key::Up:
        return ui::headless::Key::Up;
    case Key::Down:
        return ui::headless::Key::Down;
    case Key::Backspace:
        return ui::headless::Key::Backspace;
    }
    return ui::headless::Key::Escape;
}

// Overloaded on the key type, so callers write the same toHeadless(key) for ordinary and remote
// keys.
ui::headless::Key toHeadless(ShowKey key) {
    switch (key) {
    case ShowKey::F5:
        return ui::headless::Key::F5;
    case ShowKey::ShiftF5:
        return ui::headless::Key::ShiftF5;
    case ShowKey::F11:
        return ui::headless::Key::F11;
    case ShowKey::PageDown:
        return ui::headless::Key::PageDown;
    case ShowKey::PageUp:
        return ui::headless::Key::PageUp;
    case ShowKey::Right:
        return ui::headless::Key::Right;
    case ShowKey::Left:
        return ui::headless::Key::Left;
    case ShowKey::B:
        return ui::headless::Key::B;
    case ShowKey::Period:
        return ui::headless::Key::Period;
    }
    return ui::headless::Key::F5;
}

// A thin view of the form's open message. It owns nothing and holds a reference, so it must not
// outlive the form.
class HeadlessMessageBox final : public MessageBox {
public:
    explicit HeadlessMessageBox(ui::headless::HeadlessForm& form) : form_(form) {}
    std::string text() const override { return form_.messageText(); }
    std::string title() const override { return form_.title(); }
    // Keys for the box go through the same press() as keys for the window; the form decides which
    // of them receives the key.
    void press(Key key) override { form_.press(toHeadless(key)); }
    void pressShowKey(ShowKey key) override { form_.press(toHeadless(key)); }
    void clickOk() override { form_.dismissMessage(); }
    bool open() const override { return form_.messageOpen(); }

private:
    ui::headless::HeadlessForm& form_;
};

// A program file whose title differs from the one the form's layout carries, so that a title
// written into the program instead of formed from its file shows.
constexpr const char* programPath = "/opt/demo/LOSOVANIE.tablet.bin";
// One toolkit serves every driver in the process. It is built during static initialization, so no
// other file's static initializer may create a driver: the order between files is not fixed.
ui::headless::HeadlessToolkit toolkit(programPath);
} // namespace

// form_ must stay declared before headless_, because the second initializer reads the first. The
// cast to a reference throws std::bad_cast if the toolkit made another kind of form, so headless_
// is never null.
HeadlessDriver::HeadlessDriver()
    : form_(std::make_unique<forms::Tlosuj>(toolkit)),
      headless_(&dynamic_cast<ui::headless::HeadlessForm&>(form_->form())) {}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// complete type to delete it.
HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::click(std::string_view control) {
    headless_->click(control);
}
void HeadlessDriver::clickSpinArrow(std::string_view spinEdit, bool up) {
    headless_->clickSpinArrow(spinEdit, up);
}
void HeadlessDriver::wheel(std::string_view control, int delta) {
    headless_->wheel(control, delta);
}

void HeadlessDriver::press(Key key) {
    headless_->press(toHeadless(key));
}
void HeadlessDriver::pressShowKey(ShowKey key) {
    headless_->press(toHeadless(key));
}
void HeadlessDriver::pressAlt(char letter) {
    // Going through unsigned char stops a negative char from being sign-extended: byte 0xE1
    // becomes 0xE1, not 0xFFFFFFE1.
    headless_->pressAlt(static_cast<char32_t>(static_cast<unsigned char>(letter)));
}
void HeadlessDriver::type(std::string_view utf8) {
    headless_->type(utf8);
}
namespace {
// The first two flags are Shift and Ctrl; exactly one of them is set for either modifier.
ui::Modifiers held(Modifier modifier) {
    return {modifier == Modifier::Shift, modifier == Modifier::Ctrl, false, false};
}
} // namespace

void HeadlessDriver::pressWith(Modifier modifier, Key key) {
    headless_->press(toHeadless(key), held(modifier));
}
void HeadlessDriver::pressWith(Modifier modifier, ShowKey key) {
    headless_->press(toHeadless(key), held(modifier));
}
void HeadlessDriver::pressModifier(Modifier modifier) {
    headless_->press(modifier == Modifier::Shift ? ui::headless::Key::Shift
                                                 : ui::headless::Key::Ctrl);
}

// The path is ignored, so a test that varies it exercises the same code each time.
void HeadlessDriver::pasteBy(PastePath /*path*/, std::string_view utf8) {
    headless_->paste(utf8);
}
void HeadlessDriver::tick() {
    headless_->tick();
}

void HeadlessDriver::onMessageBox(std::function<void(MessageBox&)> responder) {
    // The responder is moved into the callback, which keeps it alive after this call returns. The
    // box wrapper lives only while the responder runs, so the responder must not keep a reference
    // to it.
    headless_->setMessageResponder(
        [responder = std::move(responder)](ui::headless::HeadlessForm& form) {
            HeadlessMessageBox box(form);
            responder(box);
        });
}

void HeadlessDriver::exhaustTimers() {
    headless_->timer().exhaust();
}
int HeadlessDriver::timerErrorsReported() const {
    return headless_->timer().errorsReported();
}

std::string HeadlessDriver::shownPage() const {
    return std::string(form_->menu->activePage().name());
}

// An unknown name and a component that is not a control both make the cast give null, and both
// count as not shown. A misspelt name therefore reads as hidden instead of failing.
bool HeadlessDriver::shown(std::string_view control) const {
    const auto* c = dynamic_cast<const ui::Control*>(headless_->find(control));
    return c != nullptr && headless_->shows(*c);
}

// Independent of shown(): a hidden control can still report itself enabled.
bool HeadlessDriver::enabled(std::string_view control) const {
    const auto* c = dynamic_cast<const ui::Control*>(headless_->find(control));
    return c != nullptr && c->enabled();
}

std::string HeadlessDriver::text(std::string_view control) const {
    return controlText(headless_->find(control));
}

bool HeadlessDriver::presenting() const {
    return headless_->presenting();
}

bool HeadlessDriver::blackScreen() const {
    return headless_->blackScreen();
}

// An empty string means that no control has the focus, which is the value the fuzzing model
// expects once the result shows.
std::string HeadlessDriver::focused() const {
    const ui::Control* focus = headless_->activeControl();
    return focus == nullptr ? std::string() : std::string(focus->name());
}

// Edit and spin boxes are separate types, so each is tried in turn. Any other control, or an
// unknown name, gives false.
bool HeadlessDriver::wholeTextSelected(std::string_view control) const {
    ui::Component* c = headless_->find(control);
    if (auto* edit = dynamic_cast<ui::headless::HeadlessEdit*>(c))
        return edit->input().selectedAll();
    if (auto* spin = dynamic_cast<ui::headless::HeadlessSpinEdit*>(c))
        return spin->input().selectedAll();
    return false;
}

// Reads the program's own timer flag, not the simulated clock, so it tells whether the program
// wants ticks.
bool HeadlessDriver::tickerRunning() const {
    return form_->Timer1->enabled();
}

std::string HeadlessDriver::applicationTitle() const {
    return "Losovanie";
}

} // namespace behaviour
