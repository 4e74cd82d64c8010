// The Windows program, unchanged, with a probe attached: the same start-up as src/kalmiseno.cpp.
#include "forms/f_kalmiseno.h"
#include "ui/form.h"
#include "ui/win32/controls/windowed_control.h"
#include "ui/win32/form/win32_form.h"
#include "win32_probe.h"

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    const auto application = ui::createApplication(argc, argv);
    forms::Tlosuj mainForm(application->toolkit());
    forms::losuj = &mainForm;
    auto& form = dynamic_cast<ui::win32::Win32Form&>(mainForm.form());

    const bench::Probe* attached = nullptr;
    bench::Probe probe(
        options, form.window(),
        [&mainForm, &form, &attached] {
            // On to the draw page, answering the message as the presenter does, and press Draw.
            mainForm.Button2Click(nullptr);
            attached->answerNextBox();
            mainForm.Button2Click(nullptr);
            mainForm.Button3Click(nullptr);
            // The number is drawn by the draw page: its paints are the number's.
            return form.windowed("losuj")->hwnd();
        },
        [&form] {
            // F5, as the keyboard sends it to the window with the focus: through the program's
            // own message loop.
            HWND target = GetFocus() != nullptr ? GetFocus() : form.window();
            const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_F5, MAPVK_VK_TO_VSC))
                                    << 16;
            PostMessageW(target, WM_KEYDOWN, VK_F5, 1 | scanCode);
            PostMessageW(target, WM_KEYUP, VK_F5,
                         static_cast<LPARAM>(static_cast<LONG>(0xC0000001U)) | scanCode);
        },
        [&form] {
            // Esc, the same way.
            HWND target = GetFocus() != nullptr ? GetFocus() : form.window();
            const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC))
                                    << 16;
            PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 1 | scanCode);
            PostMessageW(target, WM_KEYUP, VK_ESCAPE,
                         static_cast<LPARAM>(static_cast<LONG>(0xC0000001U)) | scanCode);
        });
    attached = &probe;
    return application->run(mainForm.form());
}
