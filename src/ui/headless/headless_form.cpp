/*
 * Runs a form without a window: controls hold their state in plain members, and clicks, keys,
 * wheel turns and pastes arrive as method calls. An open message box holds back this input;
 * otherwise clicks and keys are offered to the presenter rules first and reach a control only when
 * those pass them on. Focus changes go through moveFocus, which tidies the field being left.
 * Buttons and the page control tell the form when something becomes unavailable, so that the focus
 * can leave it.
 */
#include "ui/headless/headless_form.h"

#include "ui/app_title.h"
#include "ui/input_policy.h"
#include "ui/messages.h"
#include "ui/pasted_line.h"
#include "ui/spin_value.h"
#include "ui/utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ui::headless {

namespace {
// The test bed's keys in the input policy's words.
KeyPress keyPressOf(Key key, Modifiers modifiers) {
    // One row for each key that has a counterpart in the policy. The last column holds the Shift
    // that is part of the key itself, so ShiftTab becomes Tab with Shift down.
    static constexpr struct {
        Key key;
        ui::Key policy;
        bool shift;
    } keys[] = {
        {Key::Tab, ui::Key::Tab, false},       {Key::ShiftTab, ui::Key::Tab, true},
        {Key::Space, ui::Key::Space, false},   {Key::Enter, ui::Key::Enter, false},
        {Key::Escape, ui::Key::Escape, false}, {Key::Up, ui::Key::Up, false},
        {Key::Down, ui::Key::Down, false},     {Key::Backspace, ui::Key::Backspace, false},
        {Key::F5, ui::Key::F5, false},         {Key::ShiftF5, ui::Key::F5, true},
        {Key::F11, ui::Key::F11, false},       {Key::PageDown, ui::Key::PageDown, false},
        {Key::PageUp, ui::Key::PageUp, false}, {Key::Right, ui::Key::Right, false},
        {Key::Left, ui::Key::Left, false},     {Key::B, ui::Key::B, false},
        {Key::Period, ui::Key::Period, false}, {Key::Shift, ui::Key::Modifier, true},
        {Key::Ctrl, ui::Key::Modifier, false},
    };
    for (const auto& entry : keys) {
        if (entry.key == key) {
            // The key's own modifiers are added to the caller's and clear none of them: ShiftF5
            // pressed with Ctrl arrives as F5 with both Shift and Ctrl.
            modifiers.shift = modifiers.shift || entry.shift;
            modifiers.ctrl = modifiers.ctrl || key == Key::Ctrl;
            return {entry.policy, modifiers};
        }
    }
    return {ui::Key::Other, modifiers};
}

// A typed character is a key press too: B and "." are the remote's.
KeyPress keyPressOf(char32_t ch) {
    // Both cases give the same policy key, without a Shift, so a typed "B" acts as "b" does.
    if (ch == U'b' || ch == U'B')
        return {ui::Key::B, {}};
    return {ch == U'.' ? ui::Key::Period : ui::Key::Character, {}};
}

// Ctrl+V, a key of its own.
constexpr KeyPress pasteKeys{ui::Key::Character, {false, true, false, false}};
} // namespace

// --- Button

HeadlessButton::HeadlessButton(const LayoutRow& row, HeadlessForm& form)
    : Button(row), form_(form), visible_(row.visible), enabled_(row.enabled), caption_(row.text) {}

// The flag must change before the form is told, because the form then works out the tab order and
// would otherwise still count this button as a stop.
void HeadlessButton::setVisible(bool visible) {
    visible_ = visible;
    if (!visible)
        form_.controlBecameUnavailable(*this);
}

// As with hiding, the new state is stored first so that the tab order built in the call leaves
// this button out.
void HeadlessButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        form_.controlBecameUnavailable(*this);
}

// --- Label

HeadlessLabel::HeadlessLabel(const LayoutRow& row)
    : Label(row), visible_(row.visible), caption_(row.text) {}

// --- Text input shared by edits and spin boxes

void TextInput::insert(std::u32string_view characters, int maxLength) {
    if (characters.empty())
        return; // a refused key leaves the text and its selection alone
    // The selection is the whole text or nothing, so typing over it empties the field first. This
    // comes before the length is measured, which gives the new characters the full limit.
    if (selectedAll_) {
        text_.clear();
        selectedAll_ = false;
    }
    // The limit counts UTF-16 units, not bytes or characters. With a limit of 5 and 4 units held,
    // a character outside the basic plane needs 2 and is refused.
    std::size_t length = utf16Length(text_);
    for (char32_t ch : characters) {
        const std::size_t width = utf16Length(ch);
        // A maxLength of 0 means no limit. The first character that does not fit ends the
        // insertion, so a narrower one after it is not squeezed in and the text stays an unbroken
        // start of the input.
        if (maxLength > 0 && length + width > static_cast<std::size_t>(maxLength))
            break;
        appendUtf8(text_, ch);
        length += width;
    }
}

void TextInput::backspace() {
    if (selectedAll_) {
        text_.clear();
        selectedAll_ = false;
        return;
    }
    // The text is decoded so that a whole code point goes, not a single byte of a longer UTF-8
    // sequence. On an empty field nothing happens.
    std::u32string letters = decodeUtf8(text_);
    if (!letters.empty())
        letters.pop_back();
    text_ = encodeUtf8(letters);
}

// --- Spin box

HeadlessSpinEdit::HeadlessSpinEdit(const LayoutRow& row)
    : SpinEdit(row), input_(std::to_string(row.value)) {}

// Steps from the amount the present text stands for, so half-typed text counts too. The row
// supplies the range and the increment.
void HeadlessSpinEdit::step(bool up) {
    const auto& s = layoutRow();
    input_.assign(
        std::to_string(steppedSpinValue(input_.value(), s.minValue, s.maxValue, s.increment, up)));
}

// Rewrites the text from its own amount and the row's range. moveFocus calls this on leaving the
// box, so typing is not corrected midway.
void HeadlessSpinEdit::normalize() {
    input_.assign(normalizedSpinText(input_.value(), layoutRow().minValue, layoutRow().maxValue));
}

// --- Page control

void HeadlessPageControl::setActivePage(TabSheet& page) {
    TabSheet* previous = active_;
    // The new page becomes active before the form hears of the old one, so that the tab order it
    // builds holds the new page's controls. Setting the same page again leaves the focus alone.
    active_ = &page;
    if (previous != nullptr && previous != &page)
        form_.controlBecameUnavailable(*previous);
}

void HeadlessPageControl::addPage(TabSheet& page) {
    // Later pages do not displace the first one, so a page is active as soon as one has been
    // added.
    if (active_ == nullptr)
        active_ = &page;
}

// --- Timer

bool HeadlessTimer::setEnabled(bool enabled) {
    // Only a start from the stopped state can fail. Stopping, or enabling a timer that already
    // runs, succeeds even when exhausted_ is set, and a failed start leaves the timer stopped.
    if (enabled && !enabled_ && exhausted_) {
        ++errorsReported_;
        lastError_.assign(noTimerLeftMessage);
        return false;
    }
    enabled_ = enabled;
    return true;
}

// --- Form

HeadlessForm::HeadlessForm(std::span<const LayoutRow> layout, std::string_view programPath)
    : Form(layout.front()), title_(applicationTitle(programPath)), tree_(layout) {
    // The first row is the form itself and is skipped, so the layout must hold at least that row.
    // The rest are made in order, since a page looks up its page control while it is being made.
    // Components keep references to their rows, so the layout must outlive the form.
    for (const LayoutRow& row : layout.subspan(1))
        createComponent(*this, row);
}

PageControl& HeadlessForm::createPageControl(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessPageControl>(row, *this));
}

TabSheet& HeadlessForm::createTabSheet(const LayoutRow& row) {
    auto& page = adopt(std::make_unique<HeadlessTabSheet>(row));
    // The page control must already be adopted: get ends the program if the parent is absent or of
    // another kind.
    get<HeadlessPageControl>(row.parent).addPage(page);
    return page;
}

Button& HeadlessForm::createButton(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessButton>(row, *this));
}

Label& HeadlessForm::createLabel(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessLabel>(row));
}

StaticText& HeadlessForm::createStaticText(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessStaticText>(row));
}

Edit& HeadlessForm::createEdit(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessEdit>(row));
}

SpinEdit& HeadlessForm::createSpinEdit(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessSpinEdit>(row));
}

Timer& HeadlessForm::createTimer(const LayoutRow& row) {
    return adopt(std::make_unique<HeadlessTimer>(row));
}

// Gives nullptr for a component without a parent name, and also when the named parent is not found
// or is no Control.
Control* HeadlessForm::parentOf(const Component& component) const {
    if (component.layoutRow().parent.empty())
        return nullptr;
    return dynamic_cast<Control*>(find(component.layoutRow().parent));
}

bool HeadlessForm::reachable(const Control& control) const {
    // An open message box is modal, so while it is up no control of the form can be reached,
    // however visible and enabled.
    return !messageOpen_ && shows(control) && control.enabled();
}

// Tidies the field being left before the focus changes hands. Moving to the control that already
// has the focus returns early, so its text is not normalised and its selection stays.
void HeadlessForm::moveFocus(Control* next) {
    if (next == focus_)
        return;
    if (auto* spin = dynamic_cast<HeadlessSpinEdit*>(focus_))
        spin->normalize(); // the box shows the amount that will be drawn
    if (auto* edit = dynamic_cast<HeadlessEdit*>(focus_))
        edit->input().deselect();
    focus_ = next;
}

// Selecting comes after the move, and also when the focus did not change, so a field that is
// activated again has its whole text selected again. Clicks use moveFocus directly because they
// select nothing.
void HeadlessForm::setActiveControl(Control* control) {
    moveFocus(control);
    if (auto* edit = dynamic_cast<HeadlessEdit*>(control))
        edit->input().selectAll();
    if (auto* spin = dynamic_cast<HeadlessSpinEdit*>(control))
        spin->input().selectAll();
}

void HeadlessForm::controlBecameUnavailable(Control& control) {
    if (focus_ == nullptr)
        return;
    // A page takes the focus with it when the focused control lies directly on it. The parent is
    // compared by name, one level up.
    const bool focusInside = focus_ == &control || (dynamic_cast<TabSheet*>(&control) != nullptr &&
                                                    focus_->layoutRow().parent == control.name());
    if (!focusInside)
        return;
    // As a dialog does: the focus passes to the next control in the keyboard order.
    const auto order = tabOrder(tree_);
    // Stays nullptr when no other stop is left, and the form then has no focused control.
    Control* next = nullptr;
    for (Control* candidate : order) {
        if (candidate != focus_) {
            next = candidate;
            break;
        }
    }
    setActiveControl(next);
}

void HeadlessForm::showMessage(std::string_view text) {
    // The box must count as open before the responder runs, so that the responder can read the
    // text and dismiss it. Without a responder the box closes itself at once and only the text and
    // the count remain.
    messageOpen_ = true;
    messageText_.assign(text);
    ++messagesShown_;
    if (messageResponder_)
        messageResponder_(*this);
    if (messageOpen_) {
        // A box nobody dismissed would hang a real program; here it is the test's mistake.
        if (messageResponder_) {
            std::fprintf(stderr, "headless: the message responder left the box open\n");
            std::abort();
        }
        messageOpen_ = false;
    }
}

// Read afresh for each decision, since an action just carried out may have started or ended the
// presentation or changed the page.
PresenterState HeadlessForm::presenterState() const {
    return {presenting_, blackScreen_, onAudiencePage(*this, tree_.layout())};
}

bool HeadlessForm::present(PresenterAction action) {
    // Returning false hands the input back to the caller for its normal handling. True means that
    // it is used up, and the caller must stop there.
    if (action == PresenterAction::PassOn)
        return false;
    carryOut(action, *this, *this, tree_.layout());
    return true;
}

void HeadlessForm::startPresenting(ShowOn /*where*/) {
    presenting_ = true;
}

void HeadlessForm::stopPresenting() {
    presenting_ = false;
    // Leaving the presentation also lifts the black screen, so the next one does not start black.
    blackScreen_ = false;
}

void HeadlessForm::showBlack(bool black) {
    blackScreen_ = black;
}

void HeadlessForm::click(std::string_view name) {
    // While a box is open the presenter rules are not asked, and the click then ends at the
    // reachable check below.
    if (!messageOpen_ && present(presenterClick(presenterState())))
        return;
    auto* control = dynamic_cast<Control*>(find(name));
    if (control == nullptr || !reachable(*control))
        return;
    switch (control->kind()) {
    case ControlKind::Button:
        // The focus moves before the click runs, so an amount box being left is normalised first
        // and the button's handler reads the corrected amount.
        moveFocus(control);
        static_cast<HeadlessButton*>(control)->click();
        break;
    case ControlKind::Edit:
    case ControlKind::SpinEdit:
        moveFocus(control);
        // A click places the caret; nothing is selected.
        if (auto* edit = dynamic_cast<HeadlessEdit*>(control))
            edit->input().deselect();
        else
            static_cast<HeadlessSpinEdit*>(control)->input().deselect();
        break;
    default:
        break;
    }
}

void HeadlessForm::clickSpinArrow(std::string_view name, bool up) {
    // The arrows are part of the window, so a click on them is offered to the presenter rules like
    // any other click.
    if (!messageOpen_ && present(presenterClick(presenterState())))
        return;
    auto* spin = dynamic_cast<HeadlessSpinEdit*>(find(name));
    if (spin == nullptr || !reachable(*spin))
        return;
    // Taking the focus first normalises an amount box being left. The box being stepped is not
    // normalised here; step works from its current text.
    moveFocus(spin);
    spin->step(up);
}

void HeadlessForm::wheel(std::string_view name, int delta) {
    if (messageOpen_)
        return;
    auto* spin = dynamic_cast<HeadlessSpinEdit*>(find(name));
    // The wheel acts on an amount only while its box has the focus, so turning it over another box
    // changes nothing there.
    const bool overFocusedAmount = spin != nullptr && shows(*spin) && focus_ == spin;
    // The lines a notch scrolls do not matter where nothing scrolls.
    constexpr int linesPerNotch = 3;
    const WheelAction action =
        wheelRule_.turn(delta, overFocusedAmount ? spin : nullptr, linesPerNotch);
    if (action.kind != WheelAction::Kind::StepAmount)
        return;
    // The sign of the count is the direction and its size the number of steps: -2 steps down
    // twice.
    for (int step = 0; step < std::abs(action.count); ++step)
        spin->step(action.count > 0);
}

// The order of the checks matters: an open box takes the key first, then the presenter rules, then
// Ctrl shortcuts, Tab and typed characters, and last the focused control. A key used up at one
// stage must not reach the next.
void HeadlessForm::press(Key key, Modifiers modifiers) {
    const KeyPress policyKey = keyPressOf(key, modifiers);
    if (messageOpen_) {
        // Enter, Escape and Space all press the box's one button, but not together with a shortcut
        // modifier.
        if ((key == Key::Enter || key == Key::Escape || key == Key::Space) && !modifiers.shortcut())
            dismissMessage();
        return; // the box takes its own keys: F5 and F11 do nothing there
    }
    // A modifier pressed alone is still shown to the presenter rules, but does nothing further
    // whatever they answer.
    if (present(presenterActionOf(policyKey, presenterState())) ||
        policyKey.key == ui::Key::Modifier)
        return;
    if (modifiers.shortcut()) {
        // Ctrl with a key: the amount box does not step, no button is pressed; Ctrl+Left and
        // Ctrl+Right move the caret as the arrows do.
        if (key == Key::Left || key == Key::Right)
            deselectFocusedField();
        return;
    }
    if (key == Key::Tab || key == Key::ShiftTab) {
        const auto order = tabOrder(tree_);
        if (order.empty())
            return;
        auto at = std::find(order.begin(), order.end(), focus_);
        std::size_t index = 0;
        // A focus outside the order, or none, enters at the first stop with Tab and at the last
        // with Shift+Tab. Otherwise the index wraps: of three stops, Tab from 2 gives (2 + 1) % 3
        // = 0 and Shift+Tab from 0 gives (0 + 3 - 1) % 3 = 2. Adding the size before taking 1
        // keeps the unsigned index from going below zero.
        if (at == order.end())
            index = key == Key::Tab ? 0 : order.size() - 1;
        else if (key == Key::Tab)
            index = (static_cast<std::size_t>(at - order.begin()) + 1) % order.size();
        else
            index =
                (static_cast<std::size_t>(at - order.begin()) + order.size() - 1) % order.size();
        setActiveControl(order[index]); // entering an edit by Tab selects its text
        return;
    }
    if (key == Key::B || key == Key::Period) {
        // Reached only when the presenter rules passed the key on, so it is now an ordinary
        // character for the focused field.
        typeCharacters(key == Key::B ? U"b" : U".", false);
        return;
    }
    if (focus_ == nullptr)
        return;
    if (key == Key::Left || key == Key::Right) {
        deselectFocusedField();
        return;
    }
    if (auto* button = dynamic_cast<HeadlessButton*>(focus_)) {
        // The button is checked again at the moment of the press, so one that keeps the focus
        // without being shown and enabled does not fire.
        if ((key == Key::Space || key == Key::Enter) && reachable(*button))
            button->click();
        return;
    }
    if (auto* spin = dynamic_cast<HeadlessSpinEdit*>(focus_)) {
        // A key that is no amount key gives 0 steps and the loop does not run. Otherwise the sign
        // is the direction, as with the wheel.
        const int steps = amountStepsOf(policyKey);
        for (int step = 0; step < std::abs(steps); ++step)
            spin->step(steps > 0);
        if (key == Key::Backspace)
            spin->input().backspace();
        return;
    }
    if (auto* edit = dynamic_cast<HeadlessEdit*>(focus_)) {
        if (key == Key::Backspace)
            edit->input().backspace();
    }
}

// In a field the caret moves, and the selection goes.
void HeadlessForm::deselectFocusedField() {
    if (auto* edit = dynamic_cast<HeadlessEdit*>(focus_))
        edit->input().deselect();
    if (auto* spin = dynamic_cast<HeadlessSpinEdit*>(focus_))
        spin->input().deselect();
}

void HeadlessForm::pressAlt(char32_t letter) {
    constexpr KeyPress altWithLetter{ui::Key::Character, {false, false, true, false}};
    // The presenter rules see a plain character with Alt, whichever letter it is.
    if (messageOpen_ || present(presenterActionOf(altWithLetter, presenterState())))
        return;
    // The focus stays where it is, unlike with a click, so an amount box being edited is not
    // normalised before the button's handler runs.
    if (const Button* button = acceleratorButton(letter))
        button->pressAsClicked();
}

void HeadlessForm::typeCharacters(std::u32string_view characters, bool pasted) {
    if (messageOpen_)
        return;
    // Each typed character is a key press; a paste is one press of Ctrl+V.
    if (pasted && present(presenterActionOf(pasteKeys, presenterState())))
        return;
    auto* edit = dynamic_cast<HeadlessEdit*>(focus_);
    auto* spin = dynamic_cast<HeadlessSpinEdit*>(focus_);
    // With the focus on a button or nowhere this also says TextField, but then neither pointer is
    // set and whatever is accepted goes nowhere.
    const Place field = spin != nullptr ? Place::AmountBox : Place::TextField;
    // A paste takes what the input policy says; each typed key its character, if the field
    // takes it (no key types a control character, an amount takes digits and signs only).
    std::u32string accepted;
    if (pasted) {
        accepted = takenFromPaste(field, characters);
    } else {
        for (char32_t ch : characters) {
            // The state is read for each character in turn, because the action of one can change
            // what the next one means. A character that the presenter rules use does not reach the
            // field.
            if (present(presenterActionOf(keyPressOf(ch), presenterState())))
                continue;
            if (!isControlCharacter(ch) && (spin == nullptr || spinAcceptsChar(ch)))
                accepted.push_back(ch);
        }
    }
    if (accepted.empty())
        return; // nothing taken leaves the field as it was, its selection too
    // The edit's row sets its limit. An amount box passes 0, so its length is unlimited and its
    // range is applied only on leaving it or stepping.
    if (edit != nullptr)
        edit->input().insert(accepted, edit->layoutRow().maxLength);
    else if (spin != nullptr)
        spin->input().insert(accepted, 0);
}

void HeadlessForm::type(std::string_view utf8) {
    typeCharacters(decodeUtf8(utf8), false);
}

void HeadlessForm::paste(std::string_view utf8) {
    typeCharacters(decodeUtf8(utf8), true);
}

// Finds the first timer of the layout. A layout without one ends the program, so only a form that
// has a timer may be ticked.
HeadlessTimer& HeadlessForm::timer() const {
    for (const auto& component : components()) {
        if (auto* timer = dynamic_cast<HeadlessTimer*>(component.get()))
            return *timer;
    }
    std::abort();
}

// Stands for one interval passing: enabling the timer only sets a flag, and the caller moves time
// on by hand.
void HeadlessForm::tick() const {
    timer().fire();
}

} // namespace ui::headless
