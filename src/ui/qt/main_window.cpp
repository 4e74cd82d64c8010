#include "ui/qt/main_window.h"

#include "ui/qt/client_area.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace ui::qt {

MainWindow::MainWindow(const QString& title, QSize outerSize)
    : clientArea_(new ClientArea), outerSize_(outerSize) {
    // A system menu, minimise and close: the window cannot be maximised from its frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    setFrameShape(QFrame::NoFrame);
    // The window itself is no stop of the keyboard order; it only holds the focus when the
    // program leaves no control with it.
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);
    setWidget(clientArea_);
    // Until the frame is known, the whole outer size is client area.
    resize(outerSize_);
    // In a window smaller than its contents, the control that takes the focus scrolls into
    // view, also when the program gives it the focus (a page turned, Back): Qt by itself
    // scrolls only for Tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && clientArea_->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

void MainWindow::showCentred() {
    centre();
    show();
}

void MainWindow::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, &MainWindow::fitOuterSize);
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QScrollArea::moveEvent(event);
    if (shownOnce_ && !frameFitted_ && !presenting())
        fitOuterSize();
}

// Once: later changes of size are the user's.
void MainWindow::fitOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frameFitted_ || frame == QSize(0, 0) || presenting())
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

void MainWindow::showPresenting(QScreen& monitor, ContentsPlace contents) {
    if (!presenting()) {
        windowed_ = geometry();
        windowedScroll_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
        scrollPending_ = false;
    }
    contentsPlace_ = std::move(contents);
    // The contents fit the monitor: no scroll bar comes and goes while the window changes size.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A window manager covers the monitor that holds most of the window when asked; its frame
    // tells that there is one. Without one, nobody honours the request, and the window takes the
    // monitor's place itself, before the request (a place set later would drop the full-screen
    // state). With one, a place set first races the request: the window may end up full screen
    // where it already stood, and the toolkit, told of no change, keeps its frame in its books.
    if (QWindow* handle = windowHandle())
        handle->setScreen(&monitor);
    if (frameGeometry() == geometry())
        setGeometry(monitor.geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
    placeContents();
}

void MainWindow::showWindowed() {
    if (!presenting())
        return;
    contentsPlace_ = nullptr;
    setViewportMargins(0, 0, 0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setGeometry(windowed_);
    scrollPending_ = true;
    scrollAsBefore();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (presenting())
        placeContents();
    else
        scrollAsBefore();
}

// The viewport is exactly the contents' place; the margins around it show the window's colour.
void MainWindow::placeContents() {
    const QRect place = contentsPlace_(size());
    setViewportMargins(place.left(), place.top(), width() - place.right() - 1,
                       height() - place.bottom() - 1);
}

// The scroll bars know their range again only once the window has its old size back.
void MainWindow::scrollAsBefore() {
    if (!scrollPending_ || size() != windowed_.size())
        return;
    scrollPending_ = false;
    horizontalScrollBar()->setValue(windowedScroll_.x());
    verticalScrollBar()->setValue(windowedScroll_.y());
}

} // namespace ui::qt
