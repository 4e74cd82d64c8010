// The Linux program, unchanged, with a probe attached: the same start-up as src/kalmiseno.cpp.
#include "forms/f_kalmiseno.h"
#include "qt_probe.h"
#include "ui/form.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_form.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
// Qt's own entry for a key from the window system, which QTest's keyboard uses too.
#include <QtTest/qtestkeyboard.h>

namespace {
// A key as the window system hands it to Qt: through the program's own path.
void pressKey(ui::qt::QtForm& form, int key) {
    QWindow& window = *form.window().windowHandle();
    qt_handleKeyEvent(&window, QEvent::KeyPress, key, Qt::NoModifier);
    qt_handleKeyEvent(&window, QEvent::KeyRelease, key, Qt::NoModifier);
}
} // namespace

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    const auto application = ui::createApplication(argc, argv);
    forms::Tlosuj mainForm(application->toolkit());
    forms::losuj = &mainForm;
    auto& form = dynamic_cast<ui::qt::QtForm&>(mainForm.form());

    // On to the draw page, answering the message as the presenter does.
    const auto showDrawPage = [&mainForm] {
        mainForm.Button2Click(nullptr);
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->accept();
        });
        mainForm.Button2Click(nullptr);
    };
    bench::Probe probe(
        options, *form.widgetOf("Label2"),
        [&mainForm, showDrawPage] {
            showDrawPage();
            mainForm.Button3Click(nullptr);
        },
        [&form] { pressKey(form, Qt::Key_F5); }, [&form] { pressKey(form, Qt::Key_Escape); },
        showDrawPage);
    return application->run(mainForm.form());
}
