// The main window: its frame (title, minimise and close, no maximise), its outer size and place,
// and the scrolling of its contents when it is smaller than they reach, with the focused control
// kept in view. It is a window that holds a scroll area, not a scroll area shown as a window:
// a screen reader reads the window as a frame, named by its title, and a scroll area as a mere
// filler. While presenting, it covers one monitor without
// a frame, its contents where the presenting rule puts them.
#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QTimer;

namespace ui::qt {

class ClientArea;

class MainWindow final : public QWidget {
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
    // Asks the presenting rule anew where the contents stand (a control on the form came or went).
    void placeContents();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window manager reports its frame when it places the window, after the window shows.
    void moveEvent(QMoveEvent* event) override;

private:
    void fitOuterSize();
    void centre();
    // Asks the window system for full screen on the monitor the window stands on.
    void requestFullScreen();
    // Draws nothing until the window system has given the window this size, or has not done so
    // for a while: a frame drawn at the old size in the new scale would be thrown away at once,
    // and costs as much as the one the audience sees.
    void holdDrawingUntil(QSize size);
    void releaseDrawing();
    bool standsWhollyOn(const QScreen& monitor) const;
    void scrollAsBefore();
    void fitScrollArea();

    QScrollArea* scrollArea_;
    ClientArea* clientArea_;
    QSize outerSize_;
    bool shownOnce_ = false;
    bool frameFitted_ = false;
    ContentsPlace contentsPlace_;
    // The window as it was before presenting: place and size, and how far it was scrolled.
    QRect windowed_;
    QPoint windowedScroll_;
    bool scrollPending_ = false;
    // The monitor to cover once the window manager has moved the window onto it.
    QPointer<QScreen> movingTo_;
    // The size awaited while drawing is held, and how long it is waited for at most.
    std::optional<QSize> drawingHeldFor_;
    QTimer* drawingHeldTooLong_;
};

} // namespace ui::qt
