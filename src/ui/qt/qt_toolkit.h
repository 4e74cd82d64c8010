// Builds forms from stored layouts with Qt widgets. Needs a running QApplication.
#pragma once

#include "ui/form.h"

namespace ui::qt {

class QtToolkit final : public Toolkit {
public:
    std::unique_ptr<Form> createForm(std::span<const LayoutRow> layout) override;
};

} // namespace ui::qt
