// Screenshots of each page and of the finished draw, for people to look at, in the build folder.
// The pixels checked here are the ones a user would notice first.
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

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

class Screenshots : public WindowTest {
protected:
    QImage shoot(const char* name) {
        const QImage image = window.grab().toImage();
        EXPECT_TRUE(image.save(screenshotPath(name))) << name;
        return image;
    }
    QRect areaOf(const char* control) const {
        const QWidget& w = widget(control);
        return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
    }
};

TEST_F(Screenshots, EachPageAndTheFinishedDraw) {
    const QImage intro = shoot("1-intro");
    EXPECT_GT(pixelsOf(intro, areaOf("StaticText1"), QColor(0, 128, 0)), 100)
        << "the green introduction";

    toWinnersPage();
    shoot("2-winners");

    toDrawPage();
    const QImage arrival = shoot("3-draw-page");
    const QRect number = areaOf("Label2");
    EXPECT_GT(pixelsOf(arrival, number, QColor(0, 255, 0)), 1000) << "the big light-green number";
    EXPECT_GT(pixelsOf(arrival, number, QApplication::palette().color(QPalette::Shadow)), 20000)
        << "on its dark box";
    EXPECT_EQ(pixelsOf(arrival, areaOf("Label9"), QColor(255, 255, 0)), 0)
        << "no congratulation yet";

    fullDraw();
    const QImage finished = shoot("4-finished-draw");
    EXPECT_GT(pixelsOf(finished, areaOf("Label9"), QColor(255, 255, 0)), 30)
        << "the yellow congratulation";
    EXPECT_GT(pixelsOf(finished, areaOf("Label3"), QColor(0, 0, 255)), 100)
        << "the first winner's blue line";
}

} // namespace
