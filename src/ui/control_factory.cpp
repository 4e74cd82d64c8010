#include "ui/control_factory.h"

namespace ui {

Component* createComponent(ControlFactory& factory, const LayoutRow& row) {
    // No default: a kind added to ControlKind without a case here is a warning, and the build
    // treats warnings as errors.
    switch (row.kind) {
    case ControlKind::Form:
        return nullptr;
    case ControlKind::PageControl:
        return &factory.createPageControl(row);
    case ControlKind::TabSheet:
        return &factory.createTabSheet(row);
    case ControlKind::Button:
        return &factory.createButton(row);
    case ControlKind::Label:
        return &factory.createLabel(row);
    case ControlKind::StaticText:
        return &factory.createStaticText(row);
    case ControlKind::Edit:
        return &factory.createEdit(row);
    case ControlKind::SpinEdit:
        return &factory.createSpinEdit(row);
    case ControlKind::Timer:
        return &factory.createTimer(row);
    }
    return nullptr;
}

} // namespace ui
