// The window's frame and the boxes it opens: title, size, place, border icons, scrolling, the
// message box, and closing at any moment.
#include "window_fixture.h"

#include "input_events.h"

#include "ui/app_title.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_text.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

namespace {

TEST_F(WindowTest, OpensCentredWithTitleMinimiseAndCloseButNoMaximise) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kalmiseno"));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The outer size counts the frame (two pixels a side on the offscreen platform).
    EXPECT_EQ(window.frameGeometry().size(), QSize(645, 444));
    EXPECT_EQ(window.frameGeometry().size() - window.size(), QSize(4, 4));
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    const QPoint centreOffset = window.frameGeometry().center() - desktop.center();
    EXPECT_LE(centreOffset.manhattanLength(), 2) << "centred on the whole desktop";
}

// The program carries the coin as pixels; each size must be the picture the icon theme installs.
TEST_F(WindowTest, TheWindowCarriesTheCoinInTheSizesAWindowShows) {
    const QIcon icon = ui::qt::applicationIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage installed(
            QStringLiteral(KALMISENO_ICON_THEME "/%1x%1/apps/kalmiseno.png").arg(size.width()));
        ASSERT_FALSE(installed.isNull()) << size.width();
        // Both through a pixmap, which may keep its pixels premultiplied.
        EXPECT_EQ(icon.pixmap(size).toImage(), QPixmap::fromImage(installed).toImage())
            << size.width() << " px";
    }
}

// The contents reach 617 x 409, or 617 x 377 while Back and Next are hidden.
TEST_F(WindowTest, ScrollBarsAppearOnlyWhenTheWindowIsSmallerThanItsContents) {
    struct Case {
        const char* page;
        int width;
        int height;
        bool horizontal;
        bool vertical;
    };
    const Case cases[]{
        {"Uvod", 645, 444, false, false}, {"Uvod", 900, 700, false, false},
        {"Uvod", 600, 444, true, false},  {"Uvod", 645, 400, false, true},
        {"Uvod", 500, 300, true, true},   {"losuj", 645, 400, false, false},
        {"losuj", 645, 370, false, true},
    };
    for (const Case& c : cases) {
        if (driver.shownPage() != c.page)
            toDrawPage();
        driver.resizeWindow(c.width, c.height);
        const std::string where =
            std::string(c.page) + " " + std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(scrollAreaOf(window).horizontalScrollBar()->isVisible(), c.horizontal) << where;
        EXPECT_EQ(scrollAreaOf(window).verticalScrollBar()->isVisible(), c.vertical) << where;
        // Enlarging only adds empty space: the controls keep their places.
        if (!c.horizontal && !c.vertical) {
            EXPECT_EQ(window.clientArea().mapTo(&window, QPoint(0, 0)), QPoint(0, 0)) << where;
        }
    }
    EXPECT_EQ(widget("menu").mapTo(&window, QPoint(0, 0)), QPoint(16, 8));
}

// The box as the operator and a screen reader meet it: the message's picture (none, or the error
// picture for an error), one "OK" that Enter presses, over the window, titled by the application.
void checkBoxReadsAsShown(QWidget& window, bool withPicture) {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    bool picture = false;
    for (const QLabel* label : box->findChildren<QLabel*>())
        picture = picture || (label->isVisible() && !label->pixmap().isNull());
    EXPECT_EQ(picture, withPicture);
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QPushButton* ok = buttons.front();
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->icon().isNull());
    EXPECT_TRUE(ok->isDefault()) << "Enter presses it";
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_TRUE(box->isModal());
    EXPECT_TRUE(window.geometry().contains(box->geometry().center())) << "the box stands over it";
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::AlertMessage) << "a screen reader announces an alert";
    EXPECT_EQ(read->text(QAccessible::Name), box->windowTitle());
    // The title comes from the executable's name, not from the window's caption.
    const std::string program = ui::qt::toUtf8(QCoreApplication::applicationFilePath());
    EXPECT_EQ(ui::qt::toUtf8(box->windowTitle()), ui::applicationTitle(program));
    EXPECT_NE(box->windowTitle(), window.windowTitle());
}

TEST_F(WindowTest, TheMessageBoxHasNoIconOneOkAndTheApplicationTitle) {
    toWinnersPage();
    bool inspected = false;
    driver.onMessageBox([&](behaviour::MessageBox& shown) {
        inspected = true;
        checkBoxReadsAsShown(window, false);
        shown.press(behaviour::Key::Enter);
        EXPECT_FALSE(shown.open());
    });
    driver.click("Button2");
    EXPECT_TRUE(inspected);
}

TEST_F(WindowTest, AnErrorBoxShowsTheErrorPictureAndOneOk) {
    bool inspected = false;
    driver.onMessageBox([&](behaviour::MessageBox& shown) {
        inspected = true;
        checkBoxReadsAsShown(window, true);
        EXPECT_EQ(shown.text(), "an error");
        shown.press(behaviour::Key::Escape);
        EXPECT_FALSE(shown.open()) << "Esc closes it";
    });
    ui::qt::showErrorBox(window, QStringLiteral("an error"));
    EXPECT_TRUE(inspected);
}

// The message reads as plain text that the mouse does not select, as a Windows message box's;
// Ctrl+C copies it whole, title and text, as there.
TEST_F(WindowTest, TheMessageIsCopiedWholeWithCtrlCAndNotSelectedByTheMouse) {
    toWinnersPage();
    bool inspected = false;
    driver.onMessageBox([&](behaviour::MessageBox& shown) {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        inspected = true;
        const QString message = ui::qt::toQString(shown.text());
        QLabel* text = nullptr;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == message)
                text = label;
        }
        ASSERT_NE(text, nullptr) << "the message shows as it reads";
        const int middle = text->height() / 2;
        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(text, QPoint(text->width() - 1, middle));
        QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(text->width() - 1, middle));
        EXPECT_FALSE(text->hasSelectedText()) << "a drag over the message selects nothing";
        QGuiApplication::clipboard()->clear();
        // As the window system hands the key to the box.
        qtinput::key(*box->windowHandle(), Qt::Key_C, Qt::ControlModifier, QString());
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(box->windowTitle())) << copied.toStdString();
        EXPECT_TRUE(copied.contains(message)) << copied.toStdString();
        EXPECT_TRUE(shown.open()) << "copying leaves the box open";
        shown.press(behaviour::Key::Enter);
    });
    driver.click("Button2");
    EXPECT_TRUE(inspected);
}

TEST_F(WindowTest, AfterTheResultNoButtonTakesTheFocusWhenTheWindowIsActivatedAgain) {
    toDrawPage();
    fullDraw();
    ASSERT_EQ(driver.focused(), "");
    // Another window takes the keyboard for a while, then the operator comes back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(driver.focused(), "");
    driver.press(behaviour::Key::Space);
    driver.press(behaviour::Key::Enter);
    EXPECT_EQ(driver.shownPage(), "losuj") << "the result stays in front of the audience";
}

TEST_F(WindowTest, ClosingWhileTheTickerRunsEndsTheProgramWithoutAPrompt) {
    toDrawPage();
    driver.click("Button3");
    ASSERT_TRUE(driver.tickerRunning());
    int boxes = 0;
    driver.onMessageBox([&](behaviour::MessageBox& shown) {
        ++boxes;
        shown.press(behaviour::Key::Escape);
    });
    QTimer::singleShot(0, &window, [this] { window.close(); });
    // Only a guard against hanging the test run, should the window refuse to close.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the window did not close";
        QApplication::exit(1);
    });
    guard.start(10'000);
    // The event loop of the program ends when its last window closes.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(boxes, 0) << "nothing is asked";
}

} // namespace
