#include "ui/qt/presenter.h"

#include "ui/qt/layout_metrics.h"
#include "ui/qt/main_window.h"
#include "ui/qt/presenter_keys.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_page_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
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
    for (const LayoutRow& row : layout.subspan(1)) {
        if (row.kind == ControlKind::PageControl)
            pages_ = &form.get<QtPageControl>(row.name);
        if (row.remoteNext)
            remoteNext_ = qobject_cast<QAbstractButton*>(form.widgetOf(row.name));
    }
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
    const bool audience = pages_ != nullptr && pages_->widget()->isVisible() &&
                          pages_->activePage().layoutRow().audiencePage;
    return {presenting_, black_, audience};
}

bool Presenter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return isMainWindow(watched) && keyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::ShortcutOverride: {
        // On a black screen an accelerator is a key like any other: it only brings the show
        // back, so it must come as a key press and not fire its button.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!blackScreen() || widget == nullptr || widget->window() != &form_.window() ||
            isModifierKey(static_cast<const QKeyEvent&>(*event)))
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
            carryOut(action);
            return true;
        }
        return false;
    case QEvent::MouseMove:
        if (watched->isWindowType())
            idlePointer_.moved();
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
    // The message box takes its own keys; a modifier alone is no key.
    if (QApplication::activeModalWidget() != nullptr || isModifierKey(key))
        return false;
    const PresenterAction action = presenterAction(presenterKeyOf(key), state());
    if (action == PresenterAction::PassOn)
        return false;
    carryOut(action);
    return true;
}

void Presenter::carryOut(PresenterAction action) {
    switch (action) {
    case PresenterAction::PassOn:
    case PresenterAction::Swallow:
        break;
    case PresenterAction::StartPresenting:
        start(ShowOn::Projector);
        break;
    case PresenterAction::StartPresentingHere:
        start(ShowOn::WindowsMonitor);
        break;
    case PresenterAction::StopPresenting:
        stop();
        break;
    case PresenterAction::PressDraw:
        pressRemoteNext();
        break;
    case PresenterAction::BlackScreen:
        showBlack(true);
        break;
    case PresenterAction::ShowAgain:
        showBlack(false);
        break;
    }
}

void Presenter::start(ShowOn where) {
    if (presenting_)
        return;
    MainWindow& window = form_.window();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    std::vector<Rect> monitors;
    for (const QScreen* screen : screens)
        monitors.push_back(toRect(screen->geometry()));
    const auto primary = static_cast<std::size_t>(
        std::max<qsizetype>(screens.indexOf(QGuiApplication::primaryScreen()), 0));
    QScreen& monitor = *screens[static_cast<qsizetype>(
        presentingMonitor(where, toRect(window.frameGeometry()), monitors, primary))];
    const QSize area = monitor.geometry().size();
    scale_ = presentingScale(form_.scale(), box_, {area.width(), area.height()});
    const FocusKeeper focus(window);
    presenting_ = true;
    form_.applyScale(scale_);
    window.showPresenting(monitor, [this](QSize size) {
        return toQRect(presentedContents(scale_, shownBox(), {size.width(), size.height()}));
    });
    idlePointer_.start();
}

void Presenter::stop() {
    if (!presenting_)
        return;
    const FocusKeeper focus(form_.window());
    presenting_ = false;
    showBlack(false);
    idlePointer_.stop();
    form_.applyScale(form_.scale());
    form_.window().showWindowed();
}

// As a click would press it: only while it shows and takes input.
void Presenter::pressRemoteNext() {
    if (remoteNext_ != nullptr && remoteNext_->isVisible() && remoteNext_->isEnabled())
        remoteNext_->click();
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
