#include "ui/win32/app/win32_application.h"

#include "ui/win32/form/win32_form.h"

namespace ui::win32 {

std::unique_ptr<Form> Win32Toolkit::createForm(std::span<const LayoutRow> layout) {
    return std::make_unique<Win32Form>(layout);
}

void processMessage(Win32Form& mainForm, MSG& message) {
    // The wheel goes to the form wherever the pointer or the focus is, and the form's wheel rule
    // decides between stepping the focused amount under the pointer and scrolling. An edit would
    // keep the wheel to itself, with nothing to scroll on its one line.
    if (message.message == WM_MOUSEWHEEL && IsChild(mainForm.window(), message.hwnd) != FALSE)
        message.hwnd = mainForm.window();
    if (mainForm.translateDialogMessage(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Application::run(Form& mainForm) {
    auto& form = dynamic_cast<Win32Form&>(mainForm);
    form.setQuitOnDestroy(true);
    form.show();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        processMessage(form, message);
    return static_cast<int>(message.wParam);
}

} // namespace ui::win32

namespace ui {

std::unique_ptr<Application> createApplication(int /*argc*/, char** /*argv*/) {
    return std::make_unique<win32::Win32Application>();
}

} // namespace ui
