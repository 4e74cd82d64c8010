// The application object on Win32: the toolkit and the message loop, which
// handles the keyboard as in a dialog (IsDialogMessage).
#pragma once

#include "ui/form.h"

#include <windows.h>

namespace ui::win32 {

class Win32Form;

class Win32Toolkit final : public Toolkit {
public:
    std::unique_ptr<Form> createForm(std::span<const LayoutRow> layout) override;
};

class Win32Application final : public Application {
public:
    Toolkit& toolkit() override { return toolkit_; }
    int run(Form& mainForm) override;

private:
    Win32Toolkit toolkit_;
};

// One message through the program's loop: the main form's keyboard rules first.
void processMessage(Win32Form& mainForm, MSG& message);

} // namespace ui::win32
