// The main window: its frame (title, minimise and close, no maximise), its outer size and place,
// and the scrolling of its contents when it is smaller than they reach, with the focused control
// kept in view. While presenting, it covers one monitor without a frame, its contents where the
// presenting rule puts them.
#pragma once

#include <QScrollArea>

#include <functional>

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

    // Where the contents stand in a window of the given size while presenting.
    using ContentsPlace = std::function<QRect(QSize)>;
    // Covers the monitor, full screen and frameless, the rest of it in the window's colour.
    void showPresenting(QScreen& monitor, ContentsPlace contents);
    // Back to the window's place and size, scrolled as it was, once the window system has
    // given the window its size again.
    void showWindowed();
    bool presenting() const { return static_cast<bool>(contentsPlace_); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window manager reports its frame when it places the window, after the window shows.
    void moveEvent(QMoveEvent* event) override;

private:
    void fitOuterSize();
    void centre();
    void placeContents();
    void scrollAsBefore();

    ClientArea* clientArea_;
    QSize outerSize_;
    bool shownOnce_ = false;
    bool frameFitted_ = false;
    ContentsPlace contentsPlace_;
    // The window as it was before presenting: place and size, and how far it was scrolled.
    QRect windowed_;
    QPoint windowedScroll_;
    bool scrollPending_ = false;
};

} // namespace ui::qt
