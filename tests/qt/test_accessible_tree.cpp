// What a screen reader reads of each page through Qt's accessibility (what reaches AT-SPI),
// against the stored layout: every control of the page is a child of the page, with the role
// of its kind, its name, its value, whether it shows, and its place. And what a listening
// screen reader is told while the number races and the winners appear.
#include "behaviour/announcement_steps.h"
#include "qt_driver.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/accessible_names.h"
#include "ui/qt/layout_metrics.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_text.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace behaviour {

namespace {
using ui::ControlKind;
using ui::LayoutRow;
using ui::qt::toUtf8;

QAccessible::Role roleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
        return QAccessible::Button;
    case ControlKind::Label:
    case ControlKind::StaticText:
        return QAccessible::StaticText;
    case ControlKind::Edit:
        return QAccessible::EditableText;
    case ControlKind::SpinEdit:
        return QAccessible::SpinBox;
    default:
        return QAccessible::NoRole;
    }
}

// The child of the page's accessible object that stands for the named widget.
QAccessibleInterface* childNamed(QAccessibleInterface& page, std::string_view name) {
    for (int i = 0; i < page.childCount(); ++i) {
        QAccessibleInterface* child = page.child(i);
        if (child != nullptr && child->object() != nullptr &&
            toUtf8(child->object()->objectName()) == name)
            return child;
    }
    return nullptr;
}

std::string describe(QAccessibleInterface& node, int depth) {
    std::ostringstream out;
    const QRect r = node.rect();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "role "
        << static_cast<int>(node.role()) << " \"" << toUtf8(node.text(QAccessible::Name)) << '"';
    if (!node.text(QAccessible::Value).isEmpty())
        out << " value \"" << toUtf8(node.text(QAccessible::Value)) << '"';
    if (QAccessibleActionInterface* actions = node.actionInterface()) {
        const QString keys =
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0);
        if (!keys.isEmpty())
            out << " shortcut " << toUtf8(keys);
    }
    if (node.state().invisible)
        out << " invisible";
    if (node.state().disabled)
        out << " unavailable";
    if (node.state().focused)
        out << " focused";
    out << " at " << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << '\n';
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i))
            out << describe(*child, depth + 1);
    }
    return out.str();
}
} // namespace

TEST(AccessibleTree, EveryPageReadsAsTheLayoutStoresIt) {
    const std::vector<const char*> pages{"Uvod", "vyherci", "losuj"};
    for (std::size_t shown = 0; shown < pages.size(); ++shown) {
        SCOPED_TRACE(pages[shown]);
        QtDriver d;
        for (std::size_t next = 0; next < shown; ++next)
            d.click("Button2");
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&d.widget(pages[shown]));
        ASSERT_NE(page, nullptr);
        const ui::LayoutScale& scale = d.qtForm().scale();
        const QPoint origin = page->rect().topLeft();
        for (const LayoutRow& row : forms::losujLayout().subspan(1)) {
            if (row.parent != pages[shown])
                continue;
            const std::string where(row.name);
            QAccessibleInterface* child = childNamed(*page, row.name);
            ASSERT_NE(child, nullptr) << where;
            EXPECT_EQ(child->role(), roleOf(row.kind)) << where;
            const std::string shownText = ui::shownCaption(row.text, row.showAccelChar);
            EXPECT_EQ(toUtf8(child->text(QAccessible::Name)), ui::accessibleName(row, shownText))
                << where;
            const std::string value = row.kind == ControlKind::Edit ? std::string(row.text)
                                      : row.kind == ControlKind::SpinEdit
                                          ? std::to_string(row.value)
                                          : std::string();
            EXPECT_EQ(toUtf8(child->text(QAccessible::Value)), value) << where;
            EXPECT_EQ(child->state().invisible, !d.shown(row.name)) << where;
            if (!d.shown(row.name))
                continue; // a hidden widget has no place on the screen
            const QRect place = ui::qt::toQRect(scale.rect(row.rect));
            EXPECT_EQ(child->rect().topLeft() - origin, place.topLeft()) << where;
            if (!row.autoSize) { // a label sized to its text may differ from its stored size
                EXPECT_EQ(child->rect().size(), place.size()) << where;
            }
        }
        if (std::string_view(pages[shown]) == "losuj")
            std::cout << "The draw page as a screen reader reads it:\n" << describe(*page, 0);
    }
}

namespace {
struct HeardEvents {
    int nameChanges = 0;
    int shows = 0;
};
HeardEvents* listening = nullptr;
QObject* listenedPage = nullptr;

void hear(QAccessibleEvent* event) {
    // The page's texts only: Draw's caption changes with each press, as its name should.
    if (listening == nullptr || qobject_cast<QLabel*>(event->object()) == nullptr ||
        event->object()->parent() != listenedPage)
        return;
    if (event->type() == QAccessible::NameChanged)
        ++listening->nameChanges;
    if (event->type() == QAccessible::ObjectShow)
        ++listening->shows;
}
} // namespace

// The racing number tells a screen reader nothing at each tick; each revealed winner and the
// congratulation are told once, when they appear.
TEST(AccessibleTree, AScreenReaderHearsTheWinnersNotTheRacingNumber) {
    QtDriver d;
    d.click("Button2");
    d.click("Button2");
    HeardEvents heard;
    listening = &heard;
    listenedPage = &d.widget("losuj");
    QAccessible::installUpdateHandler(hear);
    QAccessible::setActive(true);
    if (!QAccessible::isActive()) {
        QAccessible::installUpdateHandler(nullptr);
        GTEST_SKIP() << "this platform has no accessibility to tell (offscreen); on a display "
                        "the test runs";
    }
    for (const AnnouncementStep& step : announcementSteps) {
        d.click("Button3");
        for (int tick = 0; tick < step.ticks; ++tick)
            d.tick();
        EXPECT_EQ(heard.nameChanges, step.nameChanges) << step.what;
        EXPECT_EQ(heard.shows, step.shows) << step.what;
    }
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    listening = nullptr;
}

} // namespace behaviour
