// Instruments a running Win32 program for the whole-program benchmarks, as the Qt probe does for
// Qt: the moment of the first whole frame, the processor time and the repaint cadence while a
// number races (windowed, or presenting full screen), the time from F5 to the first full-screen
// frame, and the peak memory (PeakWorkingSetSize), printed as "key value" lines.
//
// A Windows program under Wine cannot read Linux's CLOCK_MONOTONIC, which the harness's launch
// time is on. So the first frame is printed as the wall-clock time (UTC, 100 ns steps) at which
// it was complete, "first_frame_unix_ns", and win32_run.sh, which knows both clocks, turns it
// into "first_paint_ms" since the launch.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

// Startup: to the first frame. Race: the number races for a while. Present: from F5 on the
// audience's page to the first full-screen frame ("present_frame_ms").
enum class Mode { Startup, Race, Present };

struct ProbeOptions {
    Mode mode = Mode::Startup;
    // Racing while presenting full screen ("race-presenting" on the command line).
    bool presenting = false;
    int raceSeconds = 10;
};

// Reads "startup|race|race-presenting|present LAUNCH [SECONDS]" from the command line (LAUNCH is
// the harness's and is not used here).
ProbeOptions parseProbeOptions(int argc, char** argv);

class Probe {
public:
    // window: the program's main window.
    // startRacing: called once the first frame is complete, to set the number racing; it
    // returns the window the number is drawn in (a program may make it only when its page
    // shows): a static control of its own, or the page that draws it.
    // toAudience: for Mode::Present, called once the first frame is complete, to turn to the
    // page the audience sees, where F5 is then pressed.
    Probe(const ProbeOptions& options, HWND window, std::function<HWND()> startRacing,
          std::function<void()> toAudience = {});
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Answers the next modal box of this thread with OK once its own loop runs.
    void answerNextBox() const;

private:
    static LRESULT CALLBACK seeMessage(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK seeSentMessage(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK probeWindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void onMessageSeen(const MSG& message);
    void onNumberSet(HWND window);
    void checkFrameComplete();
    void pressF5();
    void finishRace();

    ProbeOptions options_;
    HWND window_;
    HWND number_ = nullptr;
    std::function<HWND()> startRacing_;
    std::function<void()> toAudience_;
    // For Mode::Present: the audience's page shows, F5 went down at f5Ticks_.
    enum class Stage { FirstFrame, AudiencePage, Presented } stage_ = Stage::FirstFrame;
    std::int64_t f5Ticks_ = 0;
    HWND probeWindow_ = nullptr;
    HHOOK hook_ = nullptr;
    HHOOK sentHook_ = nullptr;
    bool awaitingFrame_ = false;
    bool frameSeen_ = false;
    bool racing_ = false;
    double cpuAtRaceStart_ = 0;
    std::vector<std::int64_t> numberPaintsTicks_;
};

} // namespace bench
