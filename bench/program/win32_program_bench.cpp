// The Windows program, unchanged, with a probe attached: the same start-up as src/kalmiseno.cpp.
#include "forms/f_kalmiseno.h"
#include "ui/form.h"
#include "ui/win32/controls/native_control.h"
#include "ui/win32/form/win32_form.h"
#include "win32_probe.h"

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    const auto application = ui::createApplication(argc, argv);
    forms::Tlosuj mainForm(application->toolkit());
    forms::losuj = &mainForm;
    auto& form = dynamic_cast<ui::win32::Win32Form&>(mainForm.form());

    const bench::Probe* attached = nullptr;
    // On to the draw page, answering the message as the presenter does.
    const auto toAudience = [&mainForm, &attached] {
        mainForm.Button2Click(nullptr);
        attached->answerNextBox();
        mainForm.Button2Click(nullptr);
    };
    bench::Probe probe(
        options, form.window(),
        [&mainForm, &form, &options, &toAudience] {
            toAudience();
            if (options.presenting)
                form.startPresenting(); // as F5 does
            mainForm.Button3Click(nullptr);
            // The number is drawn by the draw page: its paints are the number's.
            return form.native("losuj")->hwnd();
        },
        toAudience);
    attached = &probe;
    return application->run(mainForm.form());
}
