// Presenting on the Qt program: F5, F11 and Esc, a presenter's remote on the audience page, the
// black screen and the resting pointer. Every decision is the shared rule's (ui/presenting.h);
// this translates Qt's events into its words and carries out its answers on the window.
#pragma once

#include "ui/layout_scale.h"
#include "ui/presenter_actions.h"
#include "ui/presenting.h"
#include "ui/qt/idle_pointer.h"

#include <QFont>
#include <QObject>

#include <span>
#include <vector>

class QKeyEvent;
class QScreen;
class QWidget;

namespace ui::qt {

class QtForm;

class Presenter final : public QObject, public PresentingWindow {
public:
    // Watches the keys and the mouse of the form's window. Install it before the held-key rule
    // (HeldKeys): Qt asks the filter installed last first, so the held-key rule drops a key's
    // repeats before they reach this.
    Presenter(QtForm& form, std::span<const LayoutRow> layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool blackScreen() const { return presenting_ && black_; }
    PresenterState state() const;
    bool keyPressed(const QKeyEvent& key);
    // The monitor that presenting would cover now.
    QScreen* monitorFor(ShowOn where) const;
    // Once the window has shown, at idle: the fonts that F5 will need on the monitor it would
    // cover now, with the glyphs of the layout's texts and digits made in them, so that F5 does
    // not wait for the font engine. Names typed later are made when F5 shows them.
    void prepareToPresent();
    void startPresenting(ShowOn where) override;
    // The box of the form's own children that show now, at 96 dpi.
    Rect shownBox() const;
    bool isFormChild(const QObject* object) const;
    void stopPresenting() override;
    void showBlack(bool black) override;
    bool isMainWindow(const QObject* object) const;

    QtForm& form_;
    std::span<const LayoutRow> layout_;
    Rect box_;
    QWidget* blackCover_;
    IdlePointer idlePointer_;
    LayoutScale scale_;
    std::vector<QFont> preparedFonts_; // held, so that their glyphs stay made
    bool preparing_ = false;
    bool presenting_ = false;
    bool black_ = false;
};

} // namespace ui::qt
