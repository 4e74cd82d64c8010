// Instruments a running Qt program for the whole-program benchmarks: the time from launch to the
// first painted frame, the processor time and the repaint cadence while a number races (in the
// window, or presenting full screen), the time from the request to present to the first
// full-screen frame and from the request to leave to the first frame in the window again, and
// the peak memory. Results are printed as "key value" lines for the
// harness.
#pragma once

#include <QObject>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace bench {

// startup: the first frame; race: racing in the window; present: from the request to present to
// the first full-screen frame, and from the request to leave to the first windowed frame, on the
// introduction (present) or on the draw page (present-draw-page); race-presenting: racing full
// screen.
enum class Mode { Startup, Race, Present, RacePresenting };

struct ProbeOptions {
    Mode mode = Mode::Startup;
    std::int64_t launchedNs = 0; // CLOCK_MONOTONIC when the harness started the process
    int raceSeconds = 10;
    bool onDrawPage = false; // present-draw-page
};

// Reads "startup|race|present|present-draw-page|race-presenting LAUNCH_NS [SECONDS]" from the
// command line.
ProbeOptions parseProbeOptions(int argc, char** argv);

class Probe final : public QObject {
public:
    // number: the racing label.
    // startRacing: called once the first frame is shown (full screen, when presenting), to set
    // the number racing.
    // startPresenting: asks the program to present full screen, as its user would.
    // stopPresenting: asks it to leave full screen again.
    // showAudiencePage: for present-draw-page, before F5 is timed, goes on to the page that the
    // audience sees, as a presenter does before starting the show.
    Probe(const ProbeOptions& options, QWidget& number, std::function<void()> startRacing,
          std::function<void()> startPresenting = {}, std::function<void()> stopPresenting = {},
          std::function<void()> showAudiencePage = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void firstFrameShown();
    void askToPresent();
    void fullScreenFrameShown();
    void askToLeave();
    void windowedFrameShown();
    void race();
    void finishRace();

    ProbeOptions options_;
    QWidget& number_;
    std::function<void()> startRacing_;
    std::function<void()> startPresenting_;
    std::function<void()> stopPresenting_;
    std::function<void()> showAudiencePage_;
    bool firstPaintSeen_ = false;
    bool awaitingFullScreen_ = false;
    std::int64_t presentAskedNs_ = 0;
    double cpuAtPresentAsked_ = 0;
    QSize windowedSize_;
    bool awaitingWindowed_ = false;
    std::int64_t leaveAskedNs_ = 0;
    double cpuAtLeaveAsked_ = 0;
    bool racing_ = false;
    double cpuAtRaceStart_ = 0;
    std::vector<std::int64_t> numberPaintsNs_;
};

std::int64_t monotonicNs();

} // namespace bench
