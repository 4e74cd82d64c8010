// The form: the window that owns every component of a stored layout and finds them by name.
#pragma once

#include "ui/controls.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

class LayoutTree;

class Form : public Control {
public:
    using Control::Control;

    // The component that the layout names so; the form's own name is not searched, since a page
    // may share it.
    Component* find(std::string_view name) const;

    // The named component with the type the caller expects; a layout that lacks it is a
    // programming error and ends the program at once rather than running half built.
    template <class T> T& get(std::string_view name) const {
        auto* typed = dynamic_cast<T*>(find(name));
        if (typed == nullptr)
            missingComponent(name);
        return *typed;
    }

    // Gives the control the keyboard focus; an edit shows its whole text selected, so that
    // typing replaces it. nullptr leaves no control with the focus.
    virtual void setActiveControl(Control* control) = 0;
    virtual Control* activeControl() const = 0;

    // A modal message box: no icon, one "OK" that is both default and cancel, titled with the
    // application title. Returns when the user dismisses it.
    virtual void showMessage(std::string_view text) = 0;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Whether the control shows: visible itself, and every parent shown (a page only while it is
    // its page control's active page).
    bool shows(const Control& control) const;
    // The controls that Tab visits now, in order: the keyboard stops on the pages shown that
    // show and are enabled. The tree is the form's own layout.
    std::vector<Control*> tabOrder(const LayoutTree& tree) const;
    // The button that Alt with the letter presses: the one whose caption marks it (in either
    // case), while it shows and is enabled; nullptr when there is none.
    Button* acceleratorButton(char32_t letter) const;

protected:
    template <class T> T& adopt(std::unique_ptr<T> component) {
        T& ref = *component;
        components_.push_back(std::move(component));
        return ref;
    }

private:
    [[noreturn]] static void missingComponent(std::string_view name);

    std::vector<std::unique_ptr<Component>> components_;
};

// Builds forms from stored layouts with one toolkit's controls.
class Toolkit {
public:
    virtual ~Toolkit() = default;
    // The first row is the form itself; every other row names its parent, which comes earlier.
    virtual std::unique_ptr<Form> createForm(std::span<const LayoutRow> layout) = 0;
};

// The application object of one platform: start-up, the main form, the event loop.
class Application {
public:
    virtual ~Application() = default;
    virtual Toolkit& toolkit() = 0;
    // Shows the main form and takes events until it closes; returns the exit code.
    virtual int run(Form& mainForm) = 0;
};

// Defined once by each platform's library.
std::unique_ptr<Application> createApplication(int argc, char** argv);

} // namespace ui
