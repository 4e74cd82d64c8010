// The control layer: the controls the program uses and the operations its logic needs of them.
// Every write takes effect at once, so a read right after it sees the new value.
// Text is UTF-8 throughout; a native implementation widens it only at its own API calls.
#pragma once

#include "ui/layout_row.h"

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// Anything the layout names: a visual control or the timer.
class Component {
public:
    explicit Component(const LayoutRow& row) : row_(row) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    std::string_view name() const { return row_.name; }
    ControlKind kind() const { return row_.kind; }
    const LayoutRow& layoutRow() const { return row_; }

private:
    const LayoutRow& row_;
};

class Control : public Component {
public:
    using Component::Component;

    // A hidden control is not drawn and takes no input.
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // A disabled control ignores the mouse, the keyboard and its accelerator key.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

class Button : public Control {
public:
    using Control::Control;
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // Pressed as a click presses it, only while it shows and takes clicks, without taking the
    // focus: a presenter's remote presses Draw so.
    void pressAsClicked() const {
        if (visible() && enabled())
            fireClick();
    }

protected:
    // Called by the implementation when a click reaches the button.
    void fireClick() const {
        if (onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

class Label : public Control {
public:
    using Control::Control;
    virtual std::string caption() const = 0;
    // An empty caption blanks the label.
    virtual void setCaption(std::string_view caption) = 0;
};

class StaticText : public Control {
public:
    using Control::Control;
    virtual std::string caption() const = 0;
};

class Edit : public Control {
public:
    using Control::Control;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

class SpinEdit : public Control {
public:
    using Control::Control;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    // The amount the text stands for (see spinValueFromText).
    int value() const;
};

class TabSheet : public Control {
public:
    using Control::Control;
};

class PageControl : public Control {
public:
    using Control::Control;
    virtual TabSheet& activePage() const = 0;
    virtual void setActivePage(TabSheet& page) = 0;
};

class Timer : public Component {
public:
    using Component::Component;
    // While enabled, the timer's handler runs every interval on the user-interface thread.
    virtual bool enabled() const = 0;
    // Starting can fail when the window system has no timer left: the implementation then
    // reports it to the user in an error box and returns false. Stopping always succeeds.
    [[nodiscard]] virtual bool setEnabled(bool enabled) = 0;
    void setOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

protected:
    void fireTimer() const {
        if (onTimer_)
            onTimer_();
    }

private:
    std::function<void()> onTimer_;
};

} // namespace ui
