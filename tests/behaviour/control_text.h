// The text a control shows, read through the control layer as the test bed draws it: a caption
// with the accelerator rule of its row applied, or what an edit holds.
#pragma once

#include "ui/accessible_names.h"
#include "ui/controls.h"

#include <string>

namespace behaviour {

inline std::string controlText(const ui::Component* c) {
    const auto shown = [c](const std::string& caption) {
        return ui::shownCaption(caption, c->layoutRow().showAccelChar);
    };
    if (const auto* button = dynamic_cast<const ui::Button*>(c))
        return shown(button->caption());
    if (const auto* label = dynamic_cast<const ui::Label*>(c))
        return shown(label->caption());
    if (const auto* staticText = dynamic_cast<const ui::StaticText*>(c))
        return shown(staticText->caption());
    if (const auto* edit = dynamic_cast<const ui::Edit*>(c))
        return edit->text();
    if (const auto* spin = dynamic_cast<const ui::SpinEdit*>(c))
        return spin->text();
    return {};
}

// The caption as written, accelerator marks included: where a shortcut comes from.
inline std::string controlCaption(const ui::Component* c) {
    if (const auto* button = dynamic_cast<const ui::Button*>(c))
        return button->caption();
    if (const auto* label = dynamic_cast<const ui::Label*>(c))
        return label->caption();
    return {};
}

} // namespace behaviour
