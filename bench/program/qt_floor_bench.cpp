// The floor: the least a Qt program can do for the same show, a window with one big label that a
// 10 ms timer sets from the same generator. The window shows full screen when asked, and the label
// then takes the place and font that the program's number has full screen on this screen; back in
// the window, the label stands and reads as the program's number does there.
#include "floor_number.h"
#include "qt_probe.h"
#include "wizard/number_generator.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalmiseno"));
    window.resize(629, 405);
    QLabel number(QStringLiteral("12345678"), &window);
    // The number's place on the page (page area, its frame, the label), and its font; presenting,
    // its place and size full screen on this screen.
    const ui::Rect windowedPlace{16 + 2 + 24, 8 + 2 + 32, 553, 105};
    constexpr int windowedPixels = 80;
    const QSize monitor = QGuiApplication::primaryScreen()->geometry().size();
    const auto [presentingPlace, presentingPixels] =
        bench::presentedNumber(windowedPlace, windowedPixels, {monitor.width(), monitor.height()});
    QFont windowedFont(QStringLiteral("URW Bookman"));
    windowedFont.setPixelSize(windowedPixels);
    windowedFont.setBold(true);
    QFont presentingFont = windowedFont;
    presentingFont.setPixelSize(presentingPixels);
    if (options.mode == bench::Mode::Present || options.mode == bench::Mode::RacePresenting) {
        // Both sizes loaded, with the digits' glyphs made before the window shows, as the
        // program makes its own fonts ready for F5.
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&pixel);
        for (const QFont& font : {windowedFont, presentingFont}) {
            painter.setFont(font);
            painter.drawText(0, 0, QStringLiteral("0123456789"));
        }
    }
    const auto showNumber = [&number](const ui::Rect& place, const QFont& font) {
        number.setGeometry(place.left, place.top, place.width, place.height);
        number.setFont(font);
    };
    showNumber(windowedPlace, windowedFont);
    number.setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    wizard::NumberGenerator generator;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { number.setText(QString::number(generator.next())); });
    bench::Probe probe(
        options, number, [&ticker] { ticker.start(); },
        [&] {
            window.showFullScreen();
            showNumber(presentingPlace, presentingFont);
        },
        [&] {
            window.showNormal();
            showNumber(windowedPlace, windowedFont);
        });
    window.show();
    return QApplication::exec();
}
