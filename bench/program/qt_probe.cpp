#include "qt_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace bench {

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

ProbeOptions parseProbeOptions(int argc, char** argv) {
    ProbeOptions options;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s startup|race LAUNCH_NS [SECONDS]\n", argv[0]);
        std::exit(2);
    }
    options.mode = std::strcmp(argv[1], "race") == 0 ? Mode::Race : Mode::Startup;
    options.launchedNs = std::strtoll(argv[2], nullptr, 10);
    if (argc > 3)
        options.raceSeconds = std::atoi(argv[3]);
    return options;
}

Probe::Probe(const ProbeOptions& options, QWidget& number, std::function<void()> startRacing)
    : options_(options), number_(number), startRacing_(std::move(startRacing)) {
    // Any widget's first paint is the first frame: the watched window may only hold children.
    QApplication::instance()->installEventFilter(this);
}

bool Probe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (!firstPaintSeen_) {
            firstPaintSeen_ = true;
            // The frame reaches the screen when this round of painting has been flushed.
            QTimer::singleShot(0, this, [this] { firstFrameShown(); });
        }
        if (racing_ && watched == &number_)
            numberPaintsNs_.push_back(monotonicNs());
    }
    return QObject::eventFilter(watched, event);
}

void Probe::firstFrameShown() {
    const double ms = static_cast<double>(monotonicNs() - options_.launchedNs) / 1e6;
    std::printf("first_paint_ms %.3f\n", ms);
    if (options_.mode == Mode::Startup) {
        std::printf("peak_kib %ld\n", peakKiB());
        std::fflush(stdout);
        QApplication::exit(0);
        return;
    }
    startRacing_();
    racing_ = true;
    cpuAtRaceStart_ = processorSeconds();
    QTimer::singleShot(options_.raceSeconds * 1000, this, [this] { finishRace(); });
}

void Probe::finishRace() {
    racing_ = false;
    std::printf("race_cpu_s %.4f\n", processorSeconds() - cpuAtRaceStart_);
    std::vector<double> intervals;
    for (std::size_t i = 1; i < numberPaintsNs_.size(); ++i)
        intervals.push_back(static_cast<double>(numberPaintsNs_[i] - numberPaintsNs_[i - 1]) / 1e6);
    std::sort(intervals.begin(), intervals.end());
    if (!intervals.empty()) {
        std::printf("repaints %zu\n", numberPaintsNs_.size());
        std::printf("interval_median_ms %.3f\n", intervals[intervals.size() / 2]);
        std::printf("interval_worst_ms %.3f\n", intervals.back());
    }
    std::printf("peak_kib %ld\n", peakKiB());
    std::fflush(stdout);
    QApplication::exit(0);
}

} // namespace bench
