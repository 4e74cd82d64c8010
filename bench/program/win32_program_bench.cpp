// The Windows program, unchanged, with a probe attached: the same start-up as src/kalmiseno.cpp.
#include "forms/f_kalmiseno.h"
#include "ui/form.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"
#include "win32_probe.h"

namespace {
// A key as the keyboard sends it to the window with the focus (or the form): through the
// program's own message loop.
void pressKey(HWND form, UINT key) {
    HWND target = GetFocus() != nullptr ? GetFocus() : form;
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(target, WM_KEYDOWN, key, 1 | scanCode);
    PostMessageW(target, WM_KEYUP, key,
                 static_cast<LPARAM>(static_cast<LONG>(0xC0000001U)) | scanCode);
}
} // namespace

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    const auto application = ui::createApplication(argc, argv);
    forms::Tlosuj mainForm(application->toolkit());
    forms::losuj = &mainForm;
    auto& form = dynamic_cast<ui::win32::Win32Form&>(mainForm.form());

    const bench::Probe* attached = nullptr;
    // On to the draw page, answering the message as the presenter does.
    const auto showDrawPage = [&mainForm, &attached] {
        mainForm.Button2Click(nullptr);
        attached->answerNextBox();
        mainForm.Button2Click(nullptr);
    };
    bench::Probe probe(
        options, form.window(),
        [&mainForm, &form, showDrawPage] {
            showDrawPage();
            mainForm.Button3Click(nullptr);
            // The number is drawn by the draw page: its paints are the number's.
            return form.windowed("losuj")->hwnd();
        },
        [&form] { pressKey(form.window(), VK_F5); },
        [&form] { pressKey(form.window(), VK_ESCAPE); }, showDrawPage);
    attached = &probe;
    return application->run(mainForm.form());
}
