// The floor: the least a Qt program can do for the same show, a window with one big label that a
// 10 ms timer sets from the same generator. Presenting, the label has the size and font that the
// program's number has full screen on this screen, and the window shows full screen when asked.
#include "qt_probe.h"
#include "ui/presenting.h"
#include "wizard/number_generator.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalmiseno"));
    window.resize(629, 405);
    QLabel number(QStringLiteral("12345678"), &window);
    // The number's place on the page (page area, its frame, the label), and its font.
    ui::Rect place{16 + 2 + 24, 8 + 2 + 32, 553, 105};
    int pixels = 80;
    if (options.mode == bench::Mode::Present || options.mode == bench::Mode::RacePresenting) {
        const QSize monitor = QGuiApplication::primaryScreen()->geometry().size();
        // What the program's form shows at 96 dpi: its pages' frame and Back and Next.
        const ui::Rect box{16, 8, 601, 401};
        const ui::LayoutScale scale =
            ui::presentingScale({}, box, {monitor.width(), monitor.height()});
        const ui::Rect contents =
            ui::presentedContents(scale, box, {monitor.width(), monitor.height()});
        place = scale.rect(place);
        place.left += contents.left;
        place.top += contents.top;
        pixels = scale.fontPixels(pixels);
    }
    number.setGeometry(place.left, place.top, place.width, place.height);
    number.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("URW Bookman"));
    font.setPixelSize(pixels);
    font.setBold(true);
    number.setFont(font);

    wizard::NumberGenerator generator;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { number.setText(QString::number(generator.next())); });
    bench::Probe probe(
        options, number, [&ticker] { ticker.start(); }, [&window] { window.showFullScreen(); },
        [&window] { window.showNormal(); });
    window.show();
    return QApplication::exec();
}
