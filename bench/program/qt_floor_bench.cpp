// The floor: the least a Qt program can do for the same show, a window with one big label that a
// 10 ms timer sets from the same generator.
#include "qt_probe.h"
#include "wizard/number_generator.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    const bench::ProbeOptions options = bench::parseProbeOptions(argc, argv);
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalmiseno"));
    window.resize(629, 405);
    QLabel number(QStringLiteral("12345678"), &window);
    number.setGeometry(40, 40, 553, 105);
    number.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("URW Bookman"));
    font.setPixelSize(80);
    font.setBold(true);
    number.setFont(font);

    wizard::NumberGenerator generator;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { number.setText(QString::number(generator.next())); });
    bench::Probe probe(options, number, [&ticker] { ticker.start(); });
    window.show();
    return QApplication::exec();
}
