/*
 * Searches the owned components by name or type and works out from them what shows, what Tab
 * visits and which button a letter presses. These answers are not cached: they come from the
 * controls' current state and hold only until a control or page changes.
 */
#include "ui/form.h"

#include "ui/layout_tree.h"
#include "ui/utf8.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

Component* Form::find(std::string_view name) const {
    for (const auto& component : components_) {
        if (component.get() != this && component->name() == name)
            return component.get();
    }
    return nullptr;
}

bool Form::shows(const Control& control) const {
    if (!control.visible())
        return false;
    // The search skips the form, so a control placed directly on it finds no parent here and the
    // climb ends.
    const auto* parent = dynamic_cast<const Control*>(find(control.layoutRow().parent));
    if (parent == nullptr)
        return true; // on the form itself
    // An inactive page can still be visible() itself, so the page control decides for it and for
    // what it holds.
    if (const auto* pages = dynamic_cast<const PageControl*>(parent);
        pages != nullptr && &pages->activePage() != &control)
        return false;
    return shows(*parent);
}

std::vector<Control*> Form::tabOrder(const LayoutTree& tree) const {
    const auto pageShown = [this](const LayoutRow& page) {
        return get<PageControl>(page.parent).activePage().name() == page.name;
    };
    const auto reachable = [this](const LayoutRow& row) {
        const auto& control = get<Control>(row.name);
        return shows(control) && control.enabled();
    };
    std::vector<Control*> order;
    for (const LayoutRow* row : tree.keyboardOrder(pageShown, reachable))
        order.push_back(&get<Control>(row->name));
    return order;
}

Button* Form::acceleratorButton(char32_t letter) const {
    const char32_t wanted = toLowerLatin(letter);
    for (const auto& component : components_) {
        auto* button = dynamic_cast<Button*>(component.get());
        if (button != nullptr && shows(*button) && button->enabled() &&
            acceleratorOf(button->caption()) == wanted)
            return button;
    }
    return nullptr;
}

void Form::missingComponent(std::string_view name) {
    // A string_view need not end in a null, so the length is passed with it.
    std::fprintf(stderr, "kalmiseno: the layout has no component '%.*s' of the expected kind\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

} // namespace ui
