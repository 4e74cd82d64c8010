#include "ui/qt/qt_application.h"

#include "ui/qt/app_icon.h"
#include "ui/qt/fonts.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_form.h"

#include <QIcon>

#include <cstdio>

namespace ui::qt {

QtApplication::QtApplication(int argc, char** argv) : argc_(argc), application_(argc_, argv) {
    // The form sets no icon of its own: the window and the task bar show the application's.
    QApplication::setWindowIcon(applicationIcon());
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kalmiseno"));
    // Said once, before any window shows; the program runs on in the fallback faces. Written
    // with stdio: the first use of iostreams sets up their locales, a few hundred KiB of pages.
    std::fputs(fallbackFacesWarning().c_str(), stderr);
}

int QtApplication::run(Form& mainForm) {
    dynamic_cast<QtForm&>(mainForm).window().showCentred();
    return QApplication::exec();
}

} // namespace ui::qt

std::unique_ptr<ui::Application> ui::createApplication(int argc, char** argv) {
    return std::make_unique<qt::QtApplication>(argc, argv);
}
