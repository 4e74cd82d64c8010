#include "ui/qt/presenter.h"

#include "ui/qt/key_press.h"
#include "ui/qt/large_glyphs.h"
#include "ui/qt/layout_metrics.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace ui::qt {

namespace {
Rect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The window's own focus, kept while the window changes size and state: a control, or the window
// itself when no control has it.
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget& window) : window_(window), focus_(window.focusWidget()) {}
    ~FocusKeeper() {
        QWidget* now = window_.focusWidget();
        if (focus_ != nullptr && now != focus_.data())
            focus_->setFocus(Qt::OtherFocusReason);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QWidget& window_;
    QPointer<QWidget> focus_;
};
} // namespace

Presenter::Presenter(QtForm& form, std::span<const LayoutRow> layout)
    : QObject(&form.window()), form_(form), layout_(layout), box_(designBox(layout)),
      blackCover_(new QWidget(&form.window())), idlePointer_(pointerIdleMilliseconds) {
    // The black screen lies over everything in the window, scroll bars included.
    blackCover_->setObjectName(QStringLiteral("blackScreen"));
    QPalette black = blackCover_->palette();
    black.setColor(QPalette::Window, Qt::black);
    blackCover_->setPalette(black);
    blackCover_->setAutoFillBackground(true);
    blackCover_->hide();
    qApp->installEventFilter(this);
}

bool Presenter::isMainWindow(const QObject* object) const {
    return object != nullptr && object == form_.window().windowHandle();
}

bool Presenter::isFormChild(const QObject* object) const {
    for (const LayoutRow& row : layout_.subspan(1)) {
        if (row.parent.empty() && object == form_.widgetOf(row.name))
            return object != nullptr;
    }
    return false;
}

Rect Presenter::shownBox() const {
    return designBox(layout_, [this](std::string_view name) {
        const QWidget* widget = form_.widgetOf(name);
        return widget != nullptr && !widget->isHidden();
    });
}

PresenterState Presenter::state() const {
    return {presenting_, black_, onAudiencePage(form_, layout_)};
}

bool Presenter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // The window's first frame is painted and flushed in one round; the rest waits for it.
        if (!preparing_ && isFormChild(watched)) {
            preparing_ = true;
            QTimer::singleShot(0, this, &Presenter::prepareToPresent);
        }
        return false;
    case QEvent::KeyPress:
        return isMainWindow(watched) && keyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::ShortcutOverride: {
        // On a black screen an accelerator is a key like any other: it only brings the show
        // back, so it must come as a key press and not fire its button.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!blackScreen() || widget == nullptr || widget->window() != &form_.window() ||
            keyPressOf(static_cast<const QKeyEvent&>(*event)).key == Key::Modifier)
            return false;
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!isMainWindow(watched))
            return false;
        if (const PresenterAction action = presenterClick(state());
            action != PresenterAction::PassOn) {
            carryOut(action, *this, form_, layout_);
            return true;
        }
        return false;
    case QEvent::MouseMove:
        if (watched->isWindowType()) {
            const QPointF at = static_cast<const QMouseEvent&>(*event).globalPosition();
            idlePointer_.pointerAt({qRound(at.x()), qRound(at.y())});
        }
        return false;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Back and Next come and go on the audience page: what shows stays centred.
        if (presenting_ && isFormChild(watched))
            form_.window().placeContents();
        return false;
    default:
        return false;
    }
}

bool Presenter::keyPressed(const QKeyEvent& key) {
    // The message box takes its own keys.
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    const PresenterAction action = presenterActionOf(keyPressOf(key), state());
    if (action == PresenterAction::PassOn)
        return false;
    carryOut(action, *this, form_, layout_);
    return true;
}

QScreen* Presenter::monitorFor(ShowOn where) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    std::vector<Rect> monitors;
    for (const QScreen* screen : screens)
        monitors.push_back(toRect(screen->geometry()));
    const auto primary = static_cast<std::size_t>(
        std::max<qsizetype>(screens.indexOf(QGuiApplication::primaryScreen()), 0));
    return screens[static_cast<qsizetype>(
        presentingMonitor(where, toRect(form_.window().frameGeometry()), monitors, primary))];
}

void Presenter::prepareToPresent() {
    const QScreen* monitor = monitorFor(ShowOn::Projector);
    if (presenting_ || monitor == nullptr)
        return;
    const QSize area = monitor->geometry().size();
    const LayoutScale scale = presentingScale(form_.scale(), box_, {area.width(), area.height()});
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const LayoutRow& row : layout_.subspan(1)) {
        // A control that waits to be shown (the closing congratulations) is made when it shows:
        // its face may be one that nothing else draws in.
        const QWidget* widget = form_.widgetOf(row.name);
        if (widget == nullptr || widget->isHidden())
            continue;
        const QFont& font = preparedFonts_.emplace_back(form_.fontAt(row, scale));
        // The digits too: the amounts and the racing number are made of them.
        const QString text = toQString(row.text) + QStringLiteral("0123456789");
        if (drawnAsPaths(font)) {
            // Glyphs this large are made afresh each time they are drawn: only the face is
            // loaded at its size, and the text laid out once.
            (void)QFontMetrics(font).horizontalAdvance(text);
            continue;
        }
        painter.setFont(font);
        painter.drawText(QPointF(0, 0), text);
    }
}

void Presenter::startPresenting(ShowOn where) {
    if (presenting_)
        return;
    MainWindow& window = form_.window();
    QScreen* target = monitorFor(where);
    if (target == nullptr)
        return;
    QScreen& monitor = *target;
    const QSize area = monitor.geometry().size();
    scale_ = presentingScale(form_.scale(), box_, {area.width(), area.height()});
    const FocusKeeper focus(window);
    presenting_ = true;
    // The window manager is asked first, and the controls take the new scale while it makes the
    // window full screen: it is another process, and the two go on side by side. The window
    // draws nothing until it has its new size.
    window.showPresenting(monitor, [this](QSize size) {
        return toQRect(presentedContents(scale_, shownBox(), {size.width(), size.height()}));
    });
    form_.applyScale(scale_);
    idlePointer_.start();
}

void Presenter::stopPresenting() {
    if (!presenting_)
        return;
    const FocusKeeper focus(form_.window());
    presenting_ = false;
    showBlack(false);
    idlePointer_.stop();
    form_.applyScale(form_.scale());
    form_.window().showWindowed();
}

void Presenter::showBlack(bool black) {
    black_ = black;
    if (black) {
        blackCover_->setGeometry(form_.window().rect());
        blackCover_->raise();
        blackCover_->show();
    } else {
        blackCover_->hide();
    }
}

} // namespace ui::qt
