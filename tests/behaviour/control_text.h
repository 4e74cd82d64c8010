// The text a control shows, read through the control layer: a caption, or what an edit holds.
#pragma once

#include "ui/controls.h"

#include <string>

namespace behaviour {

inline std::string controlText(const ui::Component* c) {
    if (const auto* button = dynamic_cast<const ui::Button*>(c))
        return button->caption();
    if (const auto* label = dynamic_cast<const ui::Label*>(c))
        return label->caption();
    if (const auto* staticText = dynamic_cast<const ui::StaticText*>(c))
        return staticText->caption();
    if (const auto* edit = dynamic_cast<const ui::Edit*>(c))
        return edit->text();
    if (const auto* spin = dynamic_cast<const ui::SpinEdit*>(c))
        return spin->text();
    return {};
}

} // namespace behaviour
