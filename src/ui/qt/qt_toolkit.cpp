/*
 * Turns a stored layout into a new QtForm, which the caller then owns.
 */
#include "ui/qt/qt_toolkit.h"

#include "ui/qt/qt_form.h"

namespace ui::qt {

std::unique_ptr<Form> QtToolkit::createForm(std::span<const LayoutRow> layout) {
    return std::make_unique<QtForm>(layout);
}

} // namespace ui::qt
