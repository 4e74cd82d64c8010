// Every control where the stored layout puts it, in the faces and colours it names.
#include "window_fixture.h"

#include "ui/qt/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>

namespace {

// Picks the rows whose place and size the test below can compare. The form, the tab sheets and the
// timers are left out; every other kind must stand exactly on its stored rectangle.
bool placedByLayout(ui::ControlKind kind) {
    using ui::ControlKind;
    return kind != ControlKind::Form && kind != ControlKind::TabSheet && kind != ControlKind::Timer;
}

// Compares each widget with the raw numbers of its row, without scaling them. That holds only
// while the form's text height equals the design's, so a different scale stops the test here
// instead of failing once per control.
TEST_F(WindowTest, EveryControlSitsWhereTheLayoutPutsIt) {
    ASSERT_EQ(form.scale().textHeight, ui::designTextHeight)
        << "the tests run at 96 dpi, where the layout is as stored";
    int checked = 0;
    for (const ui::LayoutRow& row : forms::losujLayout()) {
        if (!placedByLayout(row.kind))
            continue;
        const QWidget& w = widget(row.name);
        // A row's left and top count from its layout parent, and other widgets may lie between the
        // two, so the corner is mapped up to that parent. mapTo needs the parent to be an ancestor
        // of the widget.
        const QPoint at = w.mapTo(&parentOf(row), QPoint(0, 0));
        EXPECT_EQ(at, QPoint(row.rect.left, row.rect.top)) << row.name;
        if (row.autoSize) {
            // Sized to its text: the text fits whatever the substitute face measures.
            EXPECT_GE(w.width(), w.sizeHint().width()) << row.name;
        } else {
            EXPECT_EQ(w.size(), QSize(row.rect.width, row.rect.height)) << row.name;
        }
        ++checked;
    }
    // Guards against an empty layout or a filter that skips too much, which would pass with
    // nothing compared. Adding or removing a placed control changes this number.
    EXPECT_EQ(checked, 26);
}

// QFontInfo reports the face the system really matched, where QFont would only repeat the request.
// A missing font package therefore shows up here as another family.
TEST_F(WindowTest, FontsResolveToTheirSubstitutesNotToDejaVu) {
    struct Case {
        const char* control;
        const char* family;
        int pixels;
        bool bold;
        bool italic;
    };
    // The faces Debian's fonts-liberation and fonts-urw-base35 give for the ones the layout names.
    const Case cases[]{
        {"Button1", "Liberation Sans", 11, false, false}, // "MS Sans Serif", the window font
        {"Edit1", "Liberation Sans", 11, false, false},
        {"Button3", "Liberation Sans", 11, true, false},
        {"Label1", "Liberation Sans", 13, true, false},
        {"Label4", "Liberation Sans", 16, false, true},
        {"StaticText1", "URW Bookman", 13, false, false}, // "Bookman Old Style"
        {"Label10", "URW Bookman", 9, false, false},
        {"Label2", "URW Bookman", 80, true, false},
        {"Label3", "Liberation Sans", 19, false, false}, // "Arial CE"
        {"Label8", "Liberation Sans", 19, false, false},
        {"Label9", "Z003", 19, true, false}, // "Phyllis ATT", a script face
    };
    for (const Case& c : cases) {
        const QFontInfo info(widget(c.control).font());
        // Only the start of the name has to match, so a family name with something after "URW
        // Bookman" passes too.
        EXPECT_TRUE(info.family().startsWith(QLatin1String(c.family)))
            << c.control << " resolved to " << info.family().toStdString();
        EXPECT_EQ(info.pixelSize(), c.pixels) << c.control;
        EXPECT_EQ(info.bold(), c.bold) << c.control;
        EXPECT_EQ(info.italic(), c.italic) << c.control;
    }
}

TEST_F(WindowTest, TextsAndBackgroundsTakeTheirColours) {
    const QPalette system = QApplication::palette();
    struct Case {
        const char* control;
        QColor text;
        QColor background;
    };
    // Read from the application's palette, not written as fixed numbers, so the test holds under
    // whatever colours the system uses.
    const QColor face = system.color(QPalette::Window);
    const Case cases[]{
        {"StaticText1", QColor(0, 128, 0), face},
        {"StaticText2", QColor(0, 0, 255), face},
        {"Label1", QColor(0, 128, 0), face},
        {"Label2", QColor(0, 255, 0), system.color(QPalette::Shadow)},
        {"Label3", QColor(0, 0, 255), face},
        {"Label6", system.color(QPalette::WindowText), face},
        {"Label9", QColor(255, 255, 0), face},
    };
    for (const Case& c : cases) {
        const QWidget& w = widget(c.control);
        EXPECT_EQ(w.palette().color(QPalette::WindowText), c.text) << c.control;
        EXPECT_EQ(w.palette().color(QPalette::Window), c.background) << c.control;
        // A child widget paints its palette's Window colour only when it fills its background;
        // without this the colours above could be set and never seen.
        EXPECT_TRUE(w.autoFillBackground()) << c.control << " is opaque";
    }
    EXPECT_EQ(window.palette().color(QPalette::Window), face);
}

TEST_F(WindowTest, LabelsWrapCutAndAlignAsTheLayoutSays) {
    struct Case {
        const char* label;
        bool wraps;
        Qt::Alignment alignment;
    };
    const Case cases[]{
        {"Label2", false, Qt::AlignHCenter | Qt::AlignTop}, // the number centred along the top
        {"Label3", true, Qt::AlignLeft | Qt::AlignTop},
        {"Label6", false, Qt::AlignLeft | Qt::AlignTop},
        {"Label8", false, Qt::AlignLeft | Qt::AlignTop},
        {"StaticText3", true, Qt::AlignLeft | Qt::AlignTop},
    };
    for (const Case& c : cases) {
        // The cast to a reference throws if the widget is not a QLabel, which fails the test at
        // once.
        const auto& label = dynamic_cast<const QLabel&>(widget(c.label));
        EXPECT_EQ(label.wordWrap(), c.wraps) << c.label;
        EXPECT_EQ(label.alignment(), c.alignment) << c.label;
        // Under Qt's default, automatic format, a typed name such as "<b>Jana</b>" would be taken
        // for markup and lose its tags.
        EXPECT_EQ(label.textFormat(), Qt::PlainText) << c.label << " shows no markup";
    }
    const auto& sunken = dynamic_cast<const QLabel&>(widget("StaticText1"));
    EXPECT_EQ(sunken.frameShadow(), QFrame::Sunken);
    EXPECT_EQ(sunken.frameShape(), QFrame::Panel);
}

TEST_F(WindowTest, WinnerLinesShowAmpersandsAsTypedWhileFixedCaptionsMarkAccelerators) {
    toWinnersPage();
    // Next leaves the focus on Edit1 and three Tabs reach Edit3, the next name, so six reach the
    // name after that, the one Label8 shows once the draw is complete.
    for (int tab = 0; tab < 6; ++tab)
        driver.press(behaviour::Key::Tab);
    driver.type("&&R&D");
    toDrawPage();
    fullDraw();
    EXPECT_EQ(dynamic_cast<const QLabel&>(widget("Label8")).text(),
              QStringLiteral("&&R&D     Mesto     250000"));
    // A button shows its caption with the marked letter underlined, the "&" itself unseen.
    EXPECT_EQ(dynamic_cast<const QAbstractButton&>(widget("Button1")).shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_N));
}

} // namespace
