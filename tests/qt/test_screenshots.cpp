// Screenshots of each page, of the message for the audience and of the finished draw, for people
// to look at, in the build folder. They are taken from the screen of a display with a window
// manager (run_on_desktop.sh), so that they show the window as a desktop does: framed and titled,
// with the message box framed over it. The pixels checked here are the ones a user would notice
// first.
#include "window_fixture.h"

#include "ui/qt/app_icon.h"
#include "ui/qt/message_box.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QtTest/QTest>

namespace {

QString screenshotPath(const char* name) {
    QDir().mkpath(QStringLiteral(KALMISENO_SCREENSHOT_DIR));
    return QStringLiteral(KALMISENO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name));
}

// How many pixels of the image, inside the rectangle, have exactly this colour.
int pixelsOf(const QImage& image, const QRect& area, QColor colour) {
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return count;
}

// What the screen shows in that rectangle, window manager's frames included.
QImage screenArea(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// Whether a window's title bar is drawn: a frame that is known and, above the window's contents,
// a bar with a title in it (many colours), not the bare screen (one or two).
bool titleBarShows(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const int barHeight = window.geometry().top() - frame.top();
    if (barHeight <= 0)
        return false;
    const QImage bar = screenArea(QRect(frame.topLeft(), QSize(frame.width(), barHeight)));
    QSet<QRgb> colours;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = 0; x < bar.width(); ++x)
            colours.insert(bar.pixel(x, y));
    }
    return colours.size() > 3;
}

// The coin in the title bars, as the program's start-up sets it for all its windows.
class ProgramIcon final : public ::testing::Environment {
public:
    void SetUp() override { QApplication::setWindowIcon(ui::qt::applicationIcon()); }
};
const auto* const programIcon = ::testing::AddGlobalTestEnvironment(new ProgramIcon);

class Screenshots : public WindowTest {
protected:
    // The window as the screen shows it, saved; its pixels are checked where its controls are.
    QImage shoot(const char* name, const QRect& area) {
        const QImage image = screenArea(area);
        EXPECT_TRUE(image.save(screenshotPath(name))) << name;
        shotOrigin_ = area.topLeft();
        return image;
    }
    QImage shootWindow(const char* name) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return titleBarShows(window); }))
            << "the window manager frames the window and shows its title";
        return shoot(name, window.frameGeometry());
    }
    // Where a control shows in the last screenshot.
    QRect areaOf(const char* control) const {
        const QWidget& w = widget(control);
        return QRect(w.mapToGlobal(QPoint(0, 0)) - shotOrigin_, w.size());
    }

private:
    QPoint shotOrigin_;
};

TEST_F(Screenshots, EachPageTheMessageAndTheFinishedDraw) {
    const QImage intro = shootWindow("1-intro");
    EXPECT_GT(pixelsOf(intro, areaOf("StaticText1"), QColor(0, 128, 0)), 100)
        << "the green introduction";

    toWinnersPage();
    shootWindow("2-winners");

    bool messageShot = false;
    driver.onMessageBox([&](behaviour::MessageBox& shown) {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([box] { return titleBarShows(*box); }))
            << "the message box is framed and titled";
        shoot("3-message", window.frameGeometry().united(box->frameGeometry()));
        messageShot = true;
        EXPECT_TRUE(window.frameGeometry().contains(box->frameGeometry()))
            << "the box stands over the window";
        EXPECT_EQ(box->windowTitle(), ui::qt::applicationTitle());
        shown.press(behaviour::Key::Enter);
    });
    driver.click("Button2");
    EXPECT_TRUE(messageShot);

    const QImage arrival = shootWindow("4-draw-page");
    const QRect number = areaOf("Label2");
    EXPECT_GT(pixelsOf(arrival, number, QColor(0, 255, 0)), 1000) << "the big light-green number";
    EXPECT_GT(pixelsOf(arrival, number, QApplication::palette().color(QPalette::Shadow)), 20000)
        << "on its dark box";
    EXPECT_EQ(pixelsOf(arrival, areaOf("Label9"), QColor(255, 255, 0)), 0)
        << "no congratulation yet";

    fullDraw();
    const QImage finished = shootWindow("5-finished-draw");
    EXPECT_GT(pixelsOf(finished, areaOf("Label9"), QColor(255, 255, 0)), 30)
        << "the yellow congratulation";
    EXPECT_GT(pixelsOf(finished, areaOf("Label3"), QColor(0, 0, 255)), 100)
        << "the first winner's blue line";
}

} // namespace
