// Instruments a running Qt program for the whole-program benchmarks: the time from launch to the
// first painted frame, the processor time and the repaint cadence while a number races, and the
// peak memory. Results are printed as "key value" lines for the harness.
#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace bench {

enum class Mode { Startup, Race };

struct ProbeOptions {
    Mode mode = Mode::Startup;
    std::int64_t launchedNs = 0; // CLOCK_MONOTONIC when the harness started the process
    int raceSeconds = 10;
};

// Reads "startup|race LAUNCH_NS [SECONDS]" from the command line.
ProbeOptions parseProbeOptions(int argc, char** argv);

class Probe final : public QObject {
public:
    // number: the racing label.
    // startRacing: called once the first frame is shown, to set the number racing.
    Probe(const ProbeOptions& options, QWidget& number, std::function<void()> startRacing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void firstFrameShown();
    void finishRace();

    ProbeOptions options_;
    QWidget& number_;
    std::function<void()> startRacing_;
    bool firstPaintSeen_ = false;
    bool racing_ = false;
    double cpuAtRaceStart_ = 0;
    std::vector<std::int64_t> numberPaintsNs_;
};

std::int64_t monotonicNs();

} // namespace bench
