#include "win32_probe.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {
Probe* theProbe = nullptr; // a message hook has no context of its own

constexpr UINT checkFrameMessage = WM_APP + 1;
constexpr UINT answerBoxMessage = WM_APP + 2;
constexpr UINT_PTR raceEndTimer = 1;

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

void finish() {
    std::fflush(stdout);
    ExitProcess(0);
}
} // namespace

ProbeOptions parseProbeOptions(int argc, char** argv) {
    ProbeOptions options;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s startup|race|race-presenting|present LAUNCH [SECONDS]\n",
                     argv[0]);
        std::exit(2);
    }
    if (std::strcmp(argv[1], "race") == 0 || std::strcmp(argv[1], "race-presenting") == 0)
        options.mode = Mode::Race;
    else if (std::strcmp(argv[1], "present") == 0)
        options.mode = Mode::Present;
    options.presenting = std::strcmp(argv[1], "race-presenting") == 0;
    if (argc > 3)
        options.raceSeconds = std::atoi(argv[3]);
    return options;
}

Probe::Probe(const ProbeOptions& options, HWND window, std::function<HWND()> startRacing,
             std::function<void()> toAudience)
    : options_(options), window_(window), startRacing_(std::move(startRacing)),
      toAudience_(std::move(toAudience)) {
    theProbe = this;
    probeWindow_ =
        CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(probeWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(probeWindowProc));
    // Every message any loop of this thread takes, the program's own and a modal box's.
    hook_ = SetWindowsHookExW(WH_GETMESSAGE, seeMessage, nullptr, GetCurrentThreadId());
    // Every message sent to a window of this thread, once it is handled.
    sentHook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, seeSentMessage, nullptr, GetCurrentThreadId());
    // Taken once the program's loop runs, after the window was shown and updated.
    PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
}

Probe::~Probe() {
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
            if (wParam == raceEndTimer)
                theProbe->finishRace();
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
    if (stage_ == Stage::AudiencePage) {
        pressF5();
        return;
    }
    if (stage_ == Stage::Presented) {
        std::printf("present_frame_ms %.3f\n", ticksToMs(ticks() - f5Ticks_));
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
    if (options_.mode == Mode::Present) {
        toAudience_();
        stage_ = Stage::AudiencePage;
        PostMessageW(probeWindow_, checkFrameMessage, 0, 0); // once its page has painted
        return;
    }
    // As the Qt probe does: the racing starts once the way to the draw page is behind, so the
    // processor time is the racing's alone.
    number_ = startRacing_();
    racing_ = true;
    cpuAtRaceStart_ = processorSeconds();
    SetTimer(probeWindow_, raceEndTimer, static_cast<UINT>(options_.raceSeconds) * 1000, nullptr);
}

void Probe::pressF5() {
    // F5 as the keyboard sends it to the window with the focus, through the program's own loop.
    HWND target = GetFocus() != nullptr ? GetFocus() : window_;
    const auto keyData = [](bool released) {
        DWORD data = 1U | (MapVirtualKeyW(VK_F5, MAPVK_VK_TO_VSC) << 16);
        if (released)
            data |= (1U << 30) | (1U << 31);
        return static_cast<LPARAM>(static_cast<LONG>(data));
    };
    stage_ = Stage::Presented;
    f5Ticks_ = ticks();
    PostMessageW(target, WM_KEYDOWN, VK_F5, keyData(false));
    PostMessageW(target, WM_KEYUP, VK_F5, keyData(true));
    // Taken after the key: by then the window covers its monitor, and its paints are queued.
    PostMessageW(probeWindow_, checkFrameMessage, 0, 0);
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
