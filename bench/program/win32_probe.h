// Instruments a running Win32 program for the whole-program benchmarks, as the Qt probe does for
// Qt: the moment of the first whole frame, the processor time and the repaint cadence while a
// number races (in the window, or presenting full screen), the time and the processor time from
// the request to present to the first full-screen frame, and the peak memory
// (PeakWorkingSetSize), printed as "key value" lines.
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

// startup: the first frame; race: racing in the window; present: from the request to present to
// the first full-screen frame, and from the request to leave to the first complete frame in the
// window again, on the introduction (present) or on the draw page (present-draw-page);
// race-presenting: racing full screen.
enum class Mode { Startup, Race, Present, RacePresenting };

struct ProbeOptions {
    Mode mode = Mode::Startup;
    int raceSeconds = 10;
    bool onDrawPage = false; // present-draw-page
};

// Reads "startup|race|present|present-draw-page|race-presenting LAUNCH [SECONDS]" from the command
// line (LAUNCH is the harness's and is not used here).
ProbeOptions parseProbeOptions(int argc, char** argv);

class Probe {
public:
    // window: the program's main window.
    // startRacing: called once the first frame is complete (the first full-screen one, when
    // presenting), to set the number racing; it returns the window the number is drawn in (a
    // program may make it only when its page shows): a static control of its own, or the page
    // that draws it.
    // startPresenting: asks the program to present full screen, as its user would.
    // stopPresenting: asks it to leave full screen again.
    // showAudiencePage: for present-draw-page, before F5 is timed, goes on to the page that the
    // audience sees, as a presenter does before starting the show.
    Probe(const ProbeOptions& options, HWND window, std::function<HWND()> startRacing,
          std::function<void()> startPresenting = {}, std::function<void()> stopPresenting = {},
          std::function<void()> showAudiencePage = {});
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
    void askToPresent();
    void askToLeave();
    void race();
    void finishRace();

    ProbeOptions options_;
    HWND window_;
    HWND number_ = nullptr;
    std::function<HWND()> startRacing_;
    std::function<void()> startPresenting_;
    std::function<void()> stopPresenting_;
    std::function<void()> showAudiencePage_;
    // Leaving: asked at leaveAskedTicks_, the first complete frame at the windowed place awaited.
    RECT windowed_{};
    bool awaitingWindowed_ = false;
    std::int64_t leaveAskedTicks_ = 0;
    double cpuAtLeaveAsked_ = 0;
    // Presenting: asked at presentAskedTicks_, the first full-screen frame awaited.
    bool awaitingFullScreen_ = false;
    std::int64_t presentAskedTicks_ = 0;
    double cpuAtPresentAsked_ = 0;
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
