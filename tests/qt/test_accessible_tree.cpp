// What a screen reader reads of each page through Qt's accessibility (what reaches AT-SPI),
// against the stored layout: every control of the page is a child of the page, with the role
// of its kind, its name, its value (an amount box's through the value interface, as AT-SPI
// reads it), whether it shows, and its place, inside a window that reads as a window named by
// its title. The same read from outside, over the accessibility bus. And what a listening
// screen reader is told while the number races and the winners appear.
#include "behaviour/announcement_steps.h"
#include "qt_driver.h"

#include "forms/f_kalmiseno_layout.h"
#include "ui/accessible_names.h"
#include "ui/layout_tree.h"
#include "ui/qt/layout_metrics.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

// The window a screen reader reaches by going up from a control: the first ancestor that is a
// window of the program (the application object is above it).
QAccessibleInterface* windowAbove(QAccessibleInterface& node) {
    for (QAccessibleInterface* up = node.parent(); up != nullptr; up = up->parent()) {
        if (up->parent() == nullptr || up->parent()->role() == QAccessible::Application)
            return up;
    }
    return nullptr;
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
        QAccessibleInterface* window = windowAbove(*page);
        ASSERT_NE(window, nullptr);
        // A screen reader announces a frame (a main window) by its title when it gets the focus.
        EXPECT_EQ(window->role(), QAccessible::Window) << "the role of a main window";
        EXPECT_EQ(toUtf8(window->text(QAccessible::Name)), "Kalmiseno");
        // The pages lie one over the other in a layered pane, and only the one shown is visible.
        QAccessibleInterface* pane = page->parent();
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->role(), QAccessible::LayeredPane);
        for (std::size_t other = 0; other < pages.size(); ++other) {
            QAccessibleInterface* sibling = childNamed(*pane, pages[other]);
            ASSERT_NE(sibling, nullptr) << pages[other];
            EXPECT_EQ(sibling->state().invisible, other != shown) << pages[other];
        }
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
            if (row.kind == ControlKind::SpinEdit) {
                // AT-SPI's Value interface, which a screen reader announces, reads this one.
                QAccessibleValueInterface* amount = child->valueInterface();
                ASSERT_NE(amount, nullptr) << where;
                EXPECT_EQ(amount->currentValue().toDouble(), row.value) << where;
                EXPECT_EQ(amount->minimumValue().toDouble(), row.minValue) << where;
                EXPECT_EQ(amount->maximumValue().toDouble(), row.maxValue) << where;
            }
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
// The program's windows as a screen reader reads them from outside, over the accessibility bus:
// read by another process (AT-SPI's Python bindings) while this one goes on answering it.
// What another process reads over the bus: the tree, or with "--point" what pointing finds.
QJsonArray readOverTheBus(const QString& mode = {}) {
    QStringList arguments{QStringLiteral(KALMISENO_ACCESSIBLE_TREE_READER),
                          QString::number(QCoreApplication::applicationPid())};
    if (!mode.isEmpty())
        arguments.append(mode);
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), arguments);
    // A bound, not a pace: the read takes well under a second.
    const bool done =
        QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 30'000);
    EXPECT_TRUE(done) << "the reader took more than 30 s";
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

std::string textOf(const QJsonObject& node, const char* key) {
    return toUtf8(node[QLatin1String(key)].toString());
}
double numberOf(const QJsonObject& node, const char* key) {
    return node[QLatin1String(key)].toDouble();
}

void collect(const QJsonObject& node, std::string_view role, std::vector<QJsonObject>& found) {
    if (textOf(node, "role") == role)
        found.push_back(node);
    for (const QJsonValue child : node[QStringLiteral("children")].toArray())
        collect(child.toObject(), role, found);
}
} // namespace

// Read as Orca reads it: the window is a frame named by its title, and each amount box is a spin
// button whose value is the amount it shows, also after a step.
TEST(AccessibleTree, AScreenReaderReadsTheFrameAndTheAmountsOverTheBus) {
    QtDriver d;
    QAccessible::setActive(true);
    if (!QAccessible::isActive())
        GTEST_SKIP() << "this platform has no accessibility bus (offscreen); on a display the "
                        "test runs";
    d.click("Button2");
    d.click("SpinEdit1");
    d.press(Key::Up);
    const LayoutRow& stepped = *ui::LayoutTree(forms::losujLayout()).row("SpinEdit1");
    const int steppedAmount = std::min(stepped.value + stepped.increment, stepped.maxValue);
    const QJsonArray windows = readOverTheBus();
    ASSERT_EQ(windows.size(), 1) << "one window, the message box is not open";
    const QJsonObject window = windows.first().toObject();
    EXPECT_EQ(textOf(window, "role"), "frame");
    EXPECT_EQ(textOf(window, "name"), "Kalmiseno");

    std::vector<QJsonObject> spinButtons;
    collect(window, "spin button", spinButtons);
    int amounts = 0;
    for (const LayoutRow& row : forms::losujLayout()) {
        if (row.kind != ControlKind::SpinEdit)
            continue;
        ++amounts;
        const std::string where(row.name);
        const std::string name =
            ui::accessibleName(row, ui::shownCaption(row.text, row.showAccelChar));
        const auto read = std::find_if(spinButtons.begin(), spinButtons.end(), [&](auto& button) {
            return textOf(button, "name") == name;
        });
        ASSERT_NE(read, spinButtons.end()) << where << ": no spin button named " << name;
        const int shown = &row == &stepped ? steppedAmount : row.value;
        EXPECT_EQ(numberOf(*read, "value"), shown) << where;
        EXPECT_EQ(numberOf(*read, "minimum"), row.minValue) << where;
        EXPECT_EQ(numberOf(*read, "maximum"), row.maxValue) << where;
    }
    EXPECT_EQ(spinButtons.size(), static_cast<std::size_t>(amounts)) << "one per amount box";
    QAccessible::setActive(false);
}

// Pointed at with the mouse, as Orca's mouse review asks AT-SPI (getAccessibleAtPoint), every
// text, field and button that shows answers with its own name, on each page.
TEST(AccessibleTree, AScreenReaderPointsAtEveryTextOverTheBus) {
    QtDriver d;
    QAccessible::setActive(true);
    if (!QAccessible::isActive())
        GTEST_SKIP() << "this platform has no accessibility bus (offscreen); on a display the "
                        "test runs";
    // The intro's three paragraphs and credit line; the winners page's heading and nine fields.
    const struct {
        const char* page;
        int texts;
        int fields;
    } pages[] = {{"Uvod", 4, 0}, {"vyherci", 1, 9}};
    for (const auto& [page, textsShown, fieldsShown] : pages) {
        ASSERT_EQ(d.shownPage(), page);
        const QJsonArray found = readOverTheBus(QStringLiteral("--point"));
        int texts = 0;
        int fields = 0;
        for (const QJsonValue each : found) {
            const QJsonObject entry = each.toObject();
            texts += textOf(entry, "role") == "label" ? 1 : 0;
            fields += textOf(entry, "role") == "text" || textOf(entry, "role") == "spin button";
            EXPECT_EQ(textOf(entry, "pointed"), textOf(entry, "name"))
                << page << ": pointing at the " << textOf(entry, "role") << " "
                << textOf(entry, "name");
        }
        EXPECT_EQ(texts, textsShown) << page << ": the page's texts";
        EXPECT_EQ(fields, fieldsShown) << page << ": the page's fields";
        d.click("Button2");
    }
    QAccessible::setActive(false);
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
