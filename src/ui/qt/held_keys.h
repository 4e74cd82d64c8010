// A held key is one press. The press acts on the control that has the focus when the key goes
// down; the keyboard's auto-repeat of it acts on nothing, wherever the focus moves meanwhile
// (into the message box and out of it again). Only typing and the arrows in the text field
// where the key went down keep their repeat. On X11 the keyboard's repeats come through as
// presses with no release between (XKB's detectable auto-repeat), so a repeat is always known
// for one: Qt alone reports them as releases and presses and tells them apart by timing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QKeyEvent;

namespace ui::qt {

class HeldKeys final : public QObject {
public:
    // Watches every window of the application while the owner lives.
    explicit HeldKeys(QObject& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        quint32 key;             // the keyboard's scan code, or Qt's key code without one
        QPointer<QWidget> focus; // what had the focus when the key went down
        ulong lastSeen;          // the time of its press or latest repeat
        bool passes;             // the verdict on the event seen at lastSeen
    };
    // Whether the press (or its shortcut override) may act; notes presses and repeats.
    bool passes(const QKeyEvent& key);
    void released(const QKeyEvent& key);
    static bool keepsRepeat(const QKeyEvent& key, const QWidget* focusAtPress);

    std::vector<Held> held_;
};

} // namespace ui::qt
