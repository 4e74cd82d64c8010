// Start-up: initialise the application, create the main form, run until the window closes.
#include "forms/f_kalmiseno.h"
#include "ui/form.h"

int main(int argc, char** argv) {
    const auto application = ui::createApplication(argc, argv);
    forms::Tlosuj mainForm(application->toolkit());
    forms::losuj = &mainForm;
    const int exitCode = application->run(mainForm.form());
    forms::losuj = nullptr;
    return exitCode;
}
