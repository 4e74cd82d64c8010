#include "ui/qt/main_window.h"

#include "ui/qt/client_area.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

namespace ui::qt {

MainWindow::MainWindow(const QString& title, QSize outerSize)
    : scrollArea_(new QScrollArea), clientArea_(new ClientArea), outerSize_(outerSize) {
    // A system menu, minimise and close: the window cannot be maximised from its frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    // The window itself is no stop of the keyboard order; it only holds the focus when the
    // program leaves no control with it. Nor is the scroll area a stop.
    setFocusPolicy(Qt::NoFocus);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setWidget(clientArea_);
    setCentralWidget(scrollArea_);
    // Until the frame is known, the whole outer size is client area.
    resize(outerSize_);
    // In a window smaller than its contents, the control that takes the focus scrolls into
    // view, also when the program gives it the focus (a page turned, Back): Qt by itself
    // scrolls only for Tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && clientArea_->isAncestorOf(now))
            scrollArea_->ensureWidgetVisible(now);
    });
}

void MainWindow::showCentred() {
    centre();
    show();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, &MainWindow::fitOuterSize);
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (shownOnce_ && !frameFitted_)
        fitOuterSize();
}

// Once: later changes of size are the user's.
void MainWindow::fitOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frameFitted_ || frame == QSize(0, 0))
        return; // no frame (yet): the whole outer size is client area
    frameFitted_ = true;
    resize(outerSize_ - frame);
    centre();
}

void MainWindow::centre() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    move(desktop.x() + (desktop.width() - outerSize_.width()) / 2,
         desktop.y() + (desktop.height() - outerSize_.height()) / 2);
}

} // namespace ui::qt
