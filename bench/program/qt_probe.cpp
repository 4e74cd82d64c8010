/*
 * Watches paint events across the whole Qt application and turns them into timed "key value" lines
 * on standard output. The event filter only notes that an awaited paint has come; a zero-delay
 * timer then runs the step that prints the figure and starts the next. The mode decides the path:
 * stop after the first frame, race at once, or go full screen and then either leave it again or
 * race there. Flags shared between the filter and the steps say which paint is awaited, and the
 * last step of each path ends the event loop.
 */
#include "qt_probe.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <sys/resource.h>

namespace bench {

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before the multiplication, so the product is 64-bit even where the seconds are not:
    // 5 s and 250 ns give 5000000250.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    // User plus system time over all threads of the process, so on several cores it can grow
    // faster than the clock.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB, as a high-water mark: it never falls when memory is freed.
    return usage.ru_maxrss;
}
} // namespace

ProbeOptions parseProbeOptions(int argc, char** argv) {
    ProbeOptions options;
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s startup|race|present|present-draw-page|race-presenting LAUNCH_NS "
                     "[SECONDS]\n",
                     argv[0]);
        std::exit(2);
    }
    const std::string_view mode = argv[1];
    // An unknown word is not refused: it falls through to Startup.
    options.mode = mode == "race"                                     ? Mode::Race
                   : mode == "present" || mode == "present-draw-page" ? Mode::Present
                   : mode == "race-presenting"                        ? Mode::RacePresenting
                                                                      : Mode::Startup;
    options.onDrawPage = mode == "present-draw-page";
    options.launchedNs = std::strtoll(argv[2], nullptr, 10);
    if (argc > 3)
        options.raceSeconds = std::atoi(argv[3]);
    return options;
}

// Needs a QApplication to exist already, and must be built before the window is shown, or the
// first paint goes unseen. The number is held by reference and must outlive the probe.
Probe::Probe(const ProbeOptions& options, QWidget& number, std::function<void()> startRacing,
             std::function<void()> startPresenting, std::function<void()> stopPresenting,
             std::function<void()> showAudiencePage)
    : options_(options), number_(number), startRacing_(std::move(startRacing)),
      startPresenting_(std::move(startPresenting)), stopPresenting_(std::move(stopPresenting)),
      showAudiencePage_(std::move(showAudiencePage)) {
    // Any widget's first paint is the first frame: the watched window may only hold children.
    QApplication::instance()->installEventFilter(this);
}

// Runs before the widget handles the event, and passes the event on, so painting goes ahead as
// usual.
bool Probe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (!firstPaintSeen_) {
            firstPaintSeen_ = true;
            // The frame reaches the screen when this round of painting has been flushed.
            QTimer::singleShot(0, this, [this] { firstFrameShown(); });
        }
        if (racing_ && watched == &number_)
            numberPaintsNs_.push_back(monotonicNs());
        // The first frame at the screen's size is the first full-screen frame.
        const QWidget* window = number_.window();
        if (awaitingFullScreen_ && window->screen() != nullptr &&
            window->size() == window->screen()->geometry().size()) {
            // Cleared before the timer is set, so further paints at this size do not report a
            // second time.
            awaitingFullScreen_ = false;
            QTimer::singleShot(0, this, [this] { fullScreenFrameShown(); });
        }
        // Back in the window: the first frame at the window's old size.
        if (awaitingWindowed_ && window->size() == windowedSize_) {
            awaitingWindowed_ = false;
            QTimer::singleShot(0, this, [this] { windowedFrameShown(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void Probe::firstFrameShown() {
    const double ms = static_cast<double>(monotonicNs() - options_.launchedNs) / 1e6;
    std::printf("first_paint_ms %.3f\n", ms);
    if (options_.mode == Mode::Startup) {
        std::printf("peak_kib %ld\n", peakKiB());
        std::fflush(stdout);
        // Only asks the event loop to end; the return below keeps the later steps from starting.
        QApplication::exit(0);
        return;
    }
    if (options_.mode == Mode::Race) {
        race();
        return;
    }
    // F5 and Esc on the draw page, the one the audience sees and whose number the floor draws,
    // reached as a presenter reaches it.
    if (options_.mode == Mode::Present && options_.onDrawPage && showAudiencePage_)
        showAudiencePage_();
    // A presenter presses F5 once the window has settled where the window manager put it.
    constexpr int settleMs = 300;
    QTimer::singleShot(settleMs, this, [this] { askToPresent(); });
}

// The windowed size must be taken before the request changes it, since askToLeave's wait compares
// against it. The flag and both baselines are also set first, so a paint made during the callback
// counts.
void Probe::askToPresent() {
    windowedSize_ = number_.window()->size();
    awaitingFullScreen_ = true;
    presentAskedNs_ = monotonicNs();
    cpuAtPresentAsked_ = processorSeconds();
    startPresenting_();
}

void Probe::fullScreenFrameShown() {
    const double ms = static_cast<double>(monotonicNs() - presentAskedNs_) / 1e6;
    std::printf("present_ms %.3f\n", ms);
    // What it cost the program itself, whatever else the machine was doing meanwhile.
    std::printf("present_cpu_ms %.3f\n", (processorSeconds() - cpuAtPresentAsked_) * 1000);
    // Without a callback to leave full screen, the run ends here; RacePresenting goes on to
    // race().
    if (options_.mode == Mode::Present) {
        if (stopPresenting_) {
            // Esc once the show has settled, as a presenter ends it.
            constexpr int settleMs = 300;
            QTimer::singleShot(settleMs, this, [this] { askToLeave(); });
            return;
        }
        std::fflush(stdout);
        QApplication::exit(0);
        return;
    }
    race();
}

void Probe::askToLeave() {
    awaitingWindowed_ = true;
    leaveAskedNs_ = monotonicNs();
    cpuAtLeaveAsked_ = processorSeconds();
    stopPresenting_();
}

void Probe::windowedFrameShown() {
    std::printf("leave_ms %.3f\n", static_cast<double>(monotonicNs() - leaveAskedNs_) / 1e6);
    std::printf("leave_cpu_ms %.3f\n", (processorSeconds() - cpuAtLeaveAsked_) * 1000);
    std::fflush(stdout);
    QApplication::exit(0);
}

// The callback runs before recording and the processor baseline begin, so the work of setting the
// number going is left out of the race figures.
void Probe::race() {
    startRacing_();
    racing_ = true;
    cpuAtRaceStart_ = processorSeconds();
    QTimer::singleShot(options_.raceSeconds * 1000, this, [this] { finishRace(); });
}

// Paints at 0, 10, 21 and 30 ms give intervals 10, 11 and 9, sorted to 9, 10, 11: median 10, worst
// 11. An even count takes the upper of the middle two. With fewer than two paints there is no
// interval, and the repaint lines are left out.
void Probe::finishRace() {
    racing_ = false;
    // Read before the sorting below, which would otherwise be charged to the race.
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
