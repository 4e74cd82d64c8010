// The main window: its frame (title, minimise and close, no maximise), its outer size and place,
// and the scrolling of its contents when it is smaller than they reach, with the focused control
// kept in view.
#pragma once

#include <QScrollArea>

namespace ui::qt {

class ClientArea;

class MainWindow final : public QScrollArea {
public:
    // The outer size is in pixels, frame included.
    MainWindow(const QString& title, QSize outerSize);

    ClientArea& clientArea() const { return *clientArea_; }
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

    ClientArea* clientArea_;
    QSize outerSize_;
    bool shownOnce_ = false;
    bool frameFitted_ = false;
};

} // namespace ui::qt
