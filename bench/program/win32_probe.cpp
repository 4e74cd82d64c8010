#include "win32_probe.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace bench {

namespace {
Probe* theProbe = nullptr; // a message hook has no context of its own

constexpr UINT checkFrameMessage = WM_APP + 1;
constexpr UINT answerBoxMessage = WM_APP + 2;
constexpr UINT_PTR raceEndTimer = 1;
constexpr UINT_PTR settleTimer = 2;
constexpr UINT_PTR leaveTimer = 3;
constexpr UINT settleMs = 300;

std::int64_t ticks() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double ticksToMs(std::int64_t t) {
    static const double perMs = [] {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    return static_cast<double>(t) / perMs;
}

// The wall clock in 100 ns steps since 1970. The precise call is Windows 8's (and Wine's); the
// plain one is the fallback.
std::int64_t unixTime100ns() {
    using Reader = void(WINAPI*)(LPFILETIME);
    static const auto precise = reinterpret_cast<Reader>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
    FILETIME now{};
    if (precise != nullptr)
        precise(&now);
    else
        GetSystemTimeAsFileTime(&now);
    constexpr std::int64_t from1601To1970 = 116'444'736'000'000'000;
    return ((static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime) -
           from1601To1970;
}

double processorSeconds() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

unsigned long peakKiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<unsigned long>(counters.PeakWorkingSetSize / 1024);
}

BOOL CALLBACK answerDialog(HWND window, LPARAM) {
    wchar_t className[16]{};
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

bool coversItsMonitor(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT place{};
    GetWindowRect(window, &place);
    return EqualRect(&place, &monitor.rcMonitor) != FALSE;
}

void finish() {
    std::fflush(stdout);
    ExitProcess(0);
}
} // namespace

ProbeOptions parseProbeOptions(int argc, char** argv) {
    ProbeOptions options;
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: %s startup|race|present|present-draw-page|race-presenting LAUNCH [SECONDS]\n",
            argv[0]);
        std::exit(2);
    }
    const std::string_view mode = argv[1];
    options.mode = mode == "race"                                     ? Mode::Race
                   : mode == "present" || mode == "present-draw-page" ? Mode::Present
                   : mode == "race-presenting"                        ? Mode::RacePresenting
                                                                      : Mode::Startup;
    options.onDrawPage = mode == "present-draw-page";
    if (argc > 3)
        options.raceSeconds = std::atoi(argv[3]);
    return options;
}

Probe::Probe(const ProbeOptions& options, HWND window, std::function<HWND()> startRacing,
             std::function<void()> startPresenting, std::function<void()> stopPresenting,
             std::function<void()> showAudiencePage)
    : options_(options), window_(window), startRacing_(std::move(startRacing)),
      startPresenting_(std::move(startPresenting)), stopPresenting_(std::move(stopPresenting)),
      showAudiencePage_(std::move(showAudiencePage)) {
    theProbe = this;
    probeWindow_ =
        CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(probeWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(probeWindowProc));
    // Every message any loop of this thread takes, the program's own and a modal box's.
    hook_ = SetWindowsHookExW(WH_GETMESSAGE, seeMessage, nullptr, GetCurrentThreadId());
    // Every message sent to a window of this thread, once it is handled: only while the number
    // races, for its new text. Under Wine each call of a hook costs requests to the server, and
    // the program sends many more messages than the floor while it lays itself out anew: F5 and
    // Esc would be measured with the probe's own cost in them.
    if (options_.mode == Mode::Race || options_.mode == Mode::RacePresenting)
        sentHook_ =
            SetWindowsHookExW(WH_CALLWNDPROCRET, seeSentMessage, nullptr, GetCurrentThreadId());
    // Taken once the program's loop runs, after the window was shown and updated.
    PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
}

Probe::~Probe() {
    if (sentHook_ != nullptr)
        UnhookWindowsHookEx(sentHook_);
    UnhookWindowsHookEx(hook_);
    DestroyWindow(probeWindow_);
    theProbe = nullptr;
}

void Probe::answerNextBox() const {
    PostMessageW(probeWindow_, answerBoxMessage, 0, 0);
}

LRESULT CALLBACK Probe::seeMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE && theProbe != nullptr)
        theProbe->onMessageSeen(*reinterpret_cast<const MSG*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK Probe::seeSentMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && theProbe != nullptr && sent->message == WM_SETTEXT)
        theProbe->onNumberSet(sent->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void Probe::onNumberSet(HWND window) {
    // A static control may paint its new text at once (Wine's does) or leave it to a WM_PAINT
    // (Windows'): the number shows anew now, or at that paint.
    if (!racing_ || window != number_)
        return;
    if (GetUpdateRect(number_, nullptr, FALSE) == FALSE)
        numberPaintsTicks_.push_back(ticks());
}

LRESULT CALLBACK Probe::probeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (theProbe != nullptr) {
        switch (message) {
        case checkFrameMessage:
            theProbe->checkFrameComplete();
            return 0;
        case answerBoxMessage:
            EnumThreadWindows(GetCurrentThreadId(), answerDialog, 0);
            return 0;
        case WM_TIMER:
            KillTimer(window, wParam);
            if (wParam == raceEndTimer)
                theProbe->finishRace();
            else if (wParam == settleTimer)
                theProbe->askToPresent();
            else if (wParam == leaveTimer)
                theProbe->askToLeave();
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Probe::onMessageSeen(const MSG& message) {
    if (message.message != WM_PAINT)
        return;
    if (awaitingFrame_) {
        awaitingFrame_ = false;
        PostMessageW(probeWindow_, checkFrameMessage, 0, 0); // taken after this paint
    }
    if (racing_ && message.hwnd == number_)
        numberPaintsTicks_.push_back(ticks());
}

void Probe::checkFrameComplete() {
    // The frame is complete once the window shows and no window of the thread is left to
    // paint (UpdateWindow paints without a WM_PAINT through the loop). Until then, each paint
    // taken from the queue asks again.
    const bool shown = IsWindowVisible(window_) != FALSE;
    if (!shown || HIWORD(GetQueueStatus(QS_PAINT)) != 0) {
        awaitingFrame_ = true;
        return;
    }
    if (awaitingFullScreen_) {
        if (!coversItsMonitor(window_)) {
            PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
            return;
        }
        awaitingFullScreen_ = false;
        std::printf("present_ms %.3f\n", ticksToMs(ticks() - presentAskedTicks_));
        // What it cost the program itself, whatever else the machine was doing meanwhile.
        std::printf("present_cpu_ms %.3f\n", (processorSeconds() - cpuAtPresentAsked_) * 1000);
        if (options_.mode == Mode::Present) {
            if (!stopPresenting_)
                finish();
            // Esc once the show has settled, as a presenter ends it.
            SetTimer(probeWindow_, leaveTimer, settleMs, nullptr);
            return;
        }
        race();
        return;
    }
    if (awaitingWindowed_) {
        RECT now{};
        GetWindowRect(window_, &now);
        if (EqualRect(&now, &windowed_) == FALSE) {
            PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
            return;
        }
        awaitingWindowed_ = false;
        std::printf("leave_ms %.3f\n", ticksToMs(ticks() - leaveAskedTicks_));
        std::printf("leave_cpu_ms %.3f\n", (processorSeconds() - cpuAtLeaveAsked_) * 1000);
        finish();
    }
    if (frameSeen_)
        return;
    frameSeen_ = true;
    std::printf("first_frame_unix_ns %lld\n", static_cast<long long>(unixTime100ns() * 100));
    if (options_.mode == Mode::Startup) {
        std::printf("peak_kib %lu\n", peakKiB());
        finish();
    }
    if (options_.mode == Mode::Race) {
        race();
        return;
    }
    // F5 and Esc on the draw page, the one the audience sees and whose number the floor draws,
    // reached as a presenter reaches it.
    if (options_.mode == Mode::Present && options_.onDrawPage && showAudiencePage_)
        showAudiencePage_();
    // A presenter presses F5 once the window has settled, as the Qt probe waits for its window
    // manager.
    SetTimer(probeWindow_, settleTimer, settleMs, nullptr);
}

void Probe::askToPresent() {
    GetWindowRect(window_, &windowed_);
    awaitingFullScreen_ = true;
    presentAskedTicks_ = ticks();
    cpuAtPresentAsked_ = processorSeconds();
    startPresenting_();
    // Taken after the request and whatever it posted: by then the window covers its monitor,
    // and its paints are queued.
    PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
}

void Probe::askToLeave() {
    awaitingWindowed_ = true;
    leaveAskedTicks_ = ticks();
    cpuAtLeaveAsked_ = processorSeconds();
    stopPresenting_();
    PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
}

void Probe::race() {
    // As the Qt probe does: the racing starts once the way to the draw page is behind, so the
    // processor time is the racing's alone.
    number_ = startRacing_();
    racing_ = true;
    cpuAtRaceStart_ = processorSeconds();
    SetTimer(probeWindow_, raceEndTimer, static_cast<UINT>(options_.raceSeconds) * 1000, nullptr);
}

void Probe::finishRace() {
    racing_ = false;
    std::printf("race_cpu_s %.4f\n", processorSeconds() - cpuAtRaceStart_);
    std::vector<double> intervals;
    for (std::size_t i = 1; i < numberPaintsTicks_.size(); ++i)
        intervals.push_back(ticksToMs(numberPaintsTicks_[i] - numberPaintsTicks_[i - 1]));
    std::sort(intervals.begin(), intervals.end());
    if (!intervals.empty()) {
        std::printf("repaints %zu\n", numberPaintsTicks_.size());
        std::printf("interval_median_ms %.3f\n", intervals[intervals.size() / 2]);
        std::printf("interval_worst_ms %.3f\n", intervals.back());
    }
    std::printf("peak_kib %lu\n", peakKiB());
    finish();
}

} // namespace bench
