// The main window: its frame (title, minimise and close, no maximise), its outer size and place,
// and the scrolling of its contents when it is smaller than they reach, with the focused control
// kept in view. It is a main window that holds a scroll area, not a scroll area shown as a
// window: Qt's accessibility tells a screen reader that a main window is a frame, named by its
// title, and that a scroll area is a mere filler.
#pragma once

#include <QMainWindow>

class QScrollArea;

namespace ui::qt {

class ClientArea;

class MainWindow final : public QMainWindow {
public:
    // The outer size is in pixels, frame included.
    MainWindow(const QString& title, QSize outerSize);

    ClientArea& clientArea() const { return *clientArea_; }
    // What scrolls the client area within the window.
    QScrollArea& scrollArea() const { return *scrollArea_; }
    QSize outerSize() const { return outerSize_; }

    // Shows the window centred on the whole desktop, all screens together.
    void showCentred();

protected:
    void showEvent(QShowEvent* event) override;
    // A window manager reports its frame when it places the window, after the window shows.
    void moveEvent(QMoveEvent* event) override;

private:
    void fitOuterSize();
    void centre();

    QScrollArea* scrollArea_;
    ClientArea* clientArea_;
    QSize outerSize_;
    bool shownOnce_ = false;
    bool frameFitted_ = false;
};

} // namespace ui::qt
