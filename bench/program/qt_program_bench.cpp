// The Linux program, unchanged, with a probe attached: the same start-up as src/kalmiseno.cpp.
#include "forms/f_kalmiseno.h"
#include "qt_probe.h"
#include "ui/form.h"
#include "ui/qt/qt_form.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    const auto application = ui::createApplication(argc, argv);
    forms::Tlosuj mainForm(application->toolkit());
    forms::losuj = &mainForm;
    auto& form = dynamic_cast<ui::qt::QtForm&>(mainForm.form());

    bench::Probe probe(options, *form.widgetOf("Label2"), [&mainForm] {
        // On to the draw page, answering the message as the presenter does, and press Draw.
        mainForm.Button2Click(nullptr);
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        mainForm.Button2Click(nullptr);
        mainForm.Button3Click(nullptr);
    });
    return application->run(mainForm.form());
}
