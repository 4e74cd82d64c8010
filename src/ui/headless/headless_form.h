// An in-memory implementation of the control layer with a simulated user, for the logic tests
// and the benchmarks. It keeps the rules a native dialog keeps: a click or accelerator reaches a
// button only while it is shown and enabled, typing stops at the length limit, spin boxes filter
// and step, Tab walks the keyboard order, and a modal message box takes all input until dismissed.
#pragma once

#include "ui/control_factory.h"
#include "ui/form.h"
#include "ui/input_policy.h"
#include "ui/layout_tree.h"
#include "ui/presenter_actions.h"
#include "ui/presenting.h"
#include "ui/wheel_rule.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::headless {

enum class Key {
    Tab,
    ShiftTab,
    Space,
    Enter,
    Escape,
    Up,
    Down,
    Backspace,
    // The keys of a slide show and a presenter's remote.
    F5,
    ShiftF5,
    F11,
    PageDown,
    PageUp,
    Right,
    Left,
    B,
    Period,
    // A modifier alone.
    Shift,
    Ctrl,
};

class HeadlessForm;

class HeadlessButton final : public Button {
public:
    HeadlessButton(const LayoutRow& row, HeadlessForm& form);
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_.assign(caption); }
    void click() const { fireClick(); }

private:
    HeadlessForm& form_;
    bool visible_;
    bool enabled_;
    std::string caption_;
};

class HeadlessLabel final : public Label {
public:
    explicit HeadlessLabel(const LayoutRow& row);
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_.assign(caption); }

private:
    bool visible_;
    std::string caption_;
};

class HeadlessStaticText final : public StaticText {
public:
    using StaticText::StaticText;
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
    std::string caption() const override { return std::string(layoutRow().text); }
};

// What edits and spin boxes share: text, a whole-text selection, the caret at the end.
class TextInput {
public:
    explicit TextInput(std::string_view text) : text_(text) {}
    const std::string& value() const { return text_; }
    void assign(std::string_view text) {
        text_.assign(text);
        selectedAll_ = false;
    }
    bool selectedAll() const { return selectedAll_; }
    void selectAll() { selectedAll_ = true; }
    void deselect() { selectedAll_ = false; }
    // Inserts what fits within maxLength UTF-16 units (0: no limit), replacing a selection.
    void insert(std::u32string_view characters, int maxLength);
    void backspace();

private:
    std::string text_;
    bool selectedAll_ = false;
};

class HeadlessEdit final : public Edit {
public:
    explicit HeadlessEdit(const LayoutRow& row) : Edit(row), input_(row.text) {}
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
    std::string text() const override { return input_.value(); }
    void setText(std::string_view text) override { input_.assign(text); }
    TextInput& input() { return input_; }

private:
    TextInput input_;
};

class HeadlessSpinEdit final : public SpinEdit {
public:
    explicit HeadlessSpinEdit(const LayoutRow& row);
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
    std::string text() const override { return input_.value(); }
    void setText(std::string_view text) override { input_.assign(text); }
    TextInput& input() { return input_; }
    void step(bool up);
    void normalize();

private:
    TextInput input_;
};

class HeadlessTabSheet final : public TabSheet {
public:
    using TabSheet::TabSheet;
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
};

class HeadlessPageControl final : public PageControl {
public:
    HeadlessPageControl(const LayoutRow& row, HeadlessForm& form) : PageControl(row), form_(form) {}
    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
    TabSheet& activePage() const override { return *active_; }
    void setActivePage(TabSheet& page) override;
    void addPage(TabSheet& page);

private:
    HeadlessForm& form_;
    TabSheet* active_ = nullptr;
};

class HeadlessTimer final : public Timer {
public:
    explicit HeadlessTimer(const LayoutRow& row) : Timer(row), enabled_(row.enabled) {}
    bool enabled() const override { return enabled_; }
    bool setEnabled(bool enabled) override;
    void fire() const {
        if (enabled_)
            fireTimer();
    }
    void exhaust() { exhausted_ = true; }
    int errorsReported() const { return errorsReported_; }
    const std::string& lastError() const { return lastError_; }

private:
    bool enabled_;
    bool exhausted_ = false;
    int errorsReported_ = 0;
    std::string lastError_;
};

class HeadlessForm final : public Form, private PresentingWindow, private ControlFactory {
public:
    // programPath: the file the simulated program runs from; the message box's title is formed
    // from it, as a native program's is from its own file.
    HeadlessForm(std::span<const LayoutRow> layout, std::string_view programPath);

    bool visible() const override { return true; }
    void setVisible(bool /*visible*/) override {}
    bool enabled() const override { return true; }
    void setEnabled(bool /*enabled*/) override {}
    void setActiveControl(Control* control) override;
    Control* activeControl() const override { return focus_; }
    void showMessage(std::string_view text) override;

    // --- the simulated user
    void click(std::string_view name);
    void clickSpinArrow(std::string_view name, bool up);
    // The wheel turned (in the platforms' units, 120 a notch) with the pointer over the named
    // control. The simulated window has no page to scroll: only a box's step shows.
    void wheel(std::string_view name, int delta);
    // A key with the modifiers held (Shift+F5 and Shift+Tab have keys of their own too).
    void press(Key key, Modifiers modifiers = {});
    void pressAlt(char32_t letter);
    void type(std::string_view utf8);
    void paste(std::string_view utf8);
    void tick() const;

    // --- presenting: the window as it would cover one monitor, and a blacked screen
    bool presenting() const { return presenting_; }
    bool blackScreen() const { return presenting_ && blackScreen_; }

    // --- the message box
    // Called once the box shows; it may look at the form and must dismiss the box. Without
    // one, the user presses Enter.
    void setMessageResponder(std::function<void(HeadlessForm&)> responder) {
        messageResponder_ = std::move(responder);
    }
    bool messageOpen() const { return messageOpen_; }
    const std::string& messageText() const { return messageText_; }
    int messagesShown() const { return messagesShown_; }
    void dismissMessage() { messageOpen_ = false; }

    // --- what is on screen
    HeadlessTimer& timer() const;
    const std::string& title() const { return title_; }

    // Called by controls that become hidden or disabled: a focused one passes the focus on.
    void controlBecameUnavailable(Control& control);

private:
    // --- making each kind of control (ControlFactory)
    PageControl& createPageControl(const LayoutRow& row) override;
    TabSheet& createTabSheet(const LayoutRow& row) override;
    Button& createButton(const LayoutRow& row) override;
    Label& createLabel(const LayoutRow& row) override;
    StaticText& createStaticText(const LayoutRow& row) override;
    Edit& createEdit(const LayoutRow& row) override;
    SpinEdit& createSpinEdit(const LayoutRow& row) override;
    Timer& createTimer(const LayoutRow& row) override;

    bool reachable(const Control& control) const;
    void moveFocus(Control* next);
    Control* parentOf(const Component& component) const;
    void typeCharacters(std::u32string_view characters, bool pasted);
    PresenterState presenterState() const;
    // Carries out what a presenter's key or click does; false when it is the window's to handle.
    bool present(PresenterAction action);
    void startPresenting(ShowOn where) override;
    void stopPresenting() override;
    void showBlack(bool black) override;
    void deselectFocusedField();

    Control* focus_ = nullptr;
    bool messageOpen_ = false;
    std::string messageText_;
    int messagesShown_ = 0;
    bool presenting_ = false;
    bool blackScreen_ = false;
    std::function<void(HeadlessForm&)> messageResponder_;
    std::string title_;
    LayoutTree tree_;
    WheelRule wheelRule_;
};

class HeadlessToolkit final : public Toolkit {
public:
    explicit HeadlessToolkit(std::string_view programPath = "kalmiseno")
        : programPath_(programPath) {}
    std::unique_ptr<Form> createForm(std::span<const LayoutRow> layout) override {
        return std::make_unique<HeadlessForm>(layout, programPath_);
    }

private:
    std::string programPath_;
};

} // namespace ui::headless
