#include "ui/qt/main_window.h"

#include "ui/centring.h"
#include "ui/qt/accessible_role.h"
#include "ui/qt/client_area.h"
#include "ui/qt/wheel_scrolling.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace ui::qt {

MainWindow::MainWindow(const QString& title, QSize outerSize)
    : scrollArea_(new QScrollArea(this)), clientArea_(new ClientArea), outerSize_(outerSize),
      drawingHeldTooLong_(new QTimer(this)) {
    // A window system that never answers must not leave the audience a window that draws
    // nothing: after this long the window draws at whatever size it has.
    constexpr int longestHoldMs = 500;
    drawingHeldTooLong_->setSingleShot(true);
    drawingHeldTooLong_->setInterval(longestHoldMs);
    connect(drawingHeldTooLong_, &QTimer::timeout, this, &MainWindow::releaseDrawing);
    // A system menu, minimise and close: the window cannot be maximised from its frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    // Read as a frame, named by its title: a screen reader announces it so when it gets the focus.
    readAs(*this, QAccessible::Window);
    // The window itself is no stop of the keyboard order; it only holds the focus when the
    // program leaves no control with it. Nor is the scroll area a stop.
    setFocusPolicy(Qt::NoFocus);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setWidget(clientArea_);
    // The window fills its background in the form's colour once, under everything: the scroll
    // area's viewport filling the same colour over it again cost a second pass over most of a
    // full-screen window (3 ms of F5's first frame at 3840x2160).
    scrollArea_->viewport()->setAutoFillBackground(false);
    new WheelScrolling(*scrollArea_); // owned by the scroll area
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
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, &MainWindow::fitOuterSize);
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (shownOnce_ && !frameFitted_ && !presenting())
        fitOuterSize();
    if (movingTo_ != nullptr && presenting() && standsWhollyOn(*movingTo_)) {
        movingTo_ = nullptr;
        requestFullScreen();
    }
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
    const Rect place = centredOn({desktop.x(), desktop.y(), desktop.width(), desktop.height()},
                                 outerSize_.width(), outerSize_.height());
    move(place.left, place.top);
}

void MainWindow::showPresenting(QScreen& monitor, ContentsPlace contents) {
    if (!presenting()) {
        windowed_ = geometry();
        windowedScroll_ = {scrollArea_->horizontalScrollBar()->value(),
                           scrollArea_->verticalScrollBar()->value()};
        scrollPending_ = false;
    }
    contentsPlace_ = std::move(contents);
    // The contents fit the monitor: no scroll bar comes and goes while the window changes size.
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A window manager covers the monitor that holds most of the window when asked; its frame
    // tells that there is one. Without one, nobody honours the request, and the window takes the
    // monitor's place itself, before the request (a place set later would drop the full-screen
    // state). With one, a place set together with the request races it: the window may end up
    // full screen where it already stood, and the toolkit, told of no change, keeps its frame in
    // its books. Which monitor a window manager covers is its own choice, by a rule of its own for
    // a window that stands on two. So a window that does not stand wholly on the monitor to cover
    // is first moved onto it, and full screen is asked for once the window manager has put it
    // there.
    if (QWindow* handle = windowHandle())
        handle->setScreen(&monitor);
    holdDrawingUntil(monitor.geometry().size());
    movingTo_ = nullptr;
    if (frameGeometry() == geometry()) {
        setGeometry(monitor.geometry());
        requestFullScreen();
    } else if (standsWhollyOn(monitor)) {
        requestFullScreen();
    } else {
        movingTo_ = &monitor;
        const QRect area = monitor.geometry();
        move(area.left() + std::max(0, (area.width() - frameGeometry().width()) / 2),
             area.top() + std::max(0, (area.height() - frameGeometry().height()) / 2));
    }
    placeContents();
}

void MainWindow::holdDrawingUntil(QSize size) {
    if (size == this->size() || !isVisible())
        return;
    drawingHeldFor_ = size;
    setUpdatesEnabled(false);
    drawingHeldTooLong_->start();
}

void MainWindow::releaseDrawing() {
    drawingHeldTooLong_->stop();
    if (!drawingHeldFor_)
        return;
    drawingHeldFor_.reset();
    setUpdatesEnabled(true); // draws the whole window anew
}

void MainWindow::requestFullScreen() {
    setWindowState(windowState() | Qt::WindowFullScreen);
}

bool MainWindow::standsWhollyOn(const QScreen& monitor) const {
    return monitor.geometry().contains(frameGeometry());
}

void MainWindow::showWindowed() {
    if (!presenting())
        return;
    contentsPlace_ = nullptr;
    movingTo_ = nullptr;
    setContentsMargins(0, 0, 0, 0);
    fitScrollArea();
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    holdDrawingUntil(windowed_.size());
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setGeometry(windowed_);
    scrollPending_ = true;
    scrollAsBefore();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (drawingHeldFor_ && event->size() == *drawingHeldFor_)
        releaseDrawing();
    if (presenting()) {
        placeContents();
    } else {
        fitScrollArea();
        scrollAsBefore();
    }
}

// The scroll area fills the window within its margins: placed by hand, as every control of the
// form is.
void MainWindow::fitScrollArea() {
    scrollArea_->setGeometry(contentsRect());
}

// The scroll area is exactly the contents' place; the margins around it show the window's colour.
// Until the window manager has made the window full screen, the place may be larger than the
// window: no margin then, rather than a negative one.
void MainWindow::placeContents() {
    if (!presenting())
        return;
    const QRect place = contentsPlace_(size());
    const auto margin = [](int pixels) { return std::max(pixels, 0); };
    setContentsMargins(margin(place.left()), margin(place.top()),
                       margin(width() - place.right() - 1), margin(height() - place.bottom() - 1));
    fitScrollArea();
}

// The scroll bars know their range again only once the window has its old size back.
void MainWindow::scrollAsBefore() {
    if (!scrollPending_ || size() != windowed_.size())
        return;
    scrollPending_ = false;
    scrollArea_->horizontalScrollBar()->setValue(windowedScroll_.x());
    scrollArea_->verticalScrollBar()->setValue(windowedScroll_.y());
}

} // namespace ui::qt
