// The application object on Qt: the QApplication, the toolkit and the event loop.
#pragma once

#include "ui/form.h"
#include "ui/qt/qt_toolkit.h"

#include <QApplication>

namespace ui::qt {

class QtApplication final : public Application {
public:
    QtApplication(int argc, char** argv);
    Toolkit& toolkit() override { return toolkit_; }
    // Shows the main window centred on the desktop; returns when it closes.
    int run(Form& mainForm) override;

private:
    int argc_; // QApplication keeps a reference to it
    QApplication application_;
    QtToolkit toolkit_;
};

} // namespace ui::qt
