// Measures the program's start on a real display, for the figures in the notes (not a test):
// the time from launch to the end of the window's first paint, the processor time the racing
// number takes, and the peak resident memory after a few seconds of it. The launcher passes its
// launch time, in nanoseconds since the epoch, as the only argument.
#include "forms/f_kalmiseno.h"
#include "ui/controls.h"
#include "ui/qt/qt_application.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

long long nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QByteArray peakResidentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed();
    }
    return "?";
}

// Reports the first paint of the window once it has been drawn and handed to the display.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(long long launched) : launched_(launched) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("first paint: %.1f ms after launch\n",
                            static_cast<double>(nowNanoseconds() - launched_) / 1e6);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long launched_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const long long launched = argc > 1 ? std::atoll(argv[1]) : nowNanoseconds();
    ui::qt::QtApplication application(1, argv);
    forms::Tlosuj form(application.toolkit());
    FirstPaint firstPaint(launched);
    qApp->installEventFilter(&firstPaint);

    // Then the audience page with the number racing for three seconds.
    std::clock_t racingFrom = 0;
    QTimer::singleShot(300, [&form, &racingFrom] {
        form.menu->setActivePage(*form.losuj);
        form.Button3Click(nullptr);
        racingFrom = std::clock();
        QTimer::singleShot(3000, [&racingFrom] {
            const double cpuSeconds =
                static_cast<double>(std::clock() - racingFrom) / CLOCKS_PER_SEC;
            std::printf("processor while racing: %.1f %% of one core\n", cpuSeconds / 3.0 * 100);
            std::printf("peak resident memory: %s\n", peakResidentMemory().constData());
            QApplication::quit();
        });
    });
    return application.run(form.form());
}
