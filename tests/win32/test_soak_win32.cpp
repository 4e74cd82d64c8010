// The racing number on the real window for 30,000 racing ticks in five whole draws: the memory in
// use and the window system's objects stay flat from the start to the end. And a hundred whole
// draws, each with its message box: the same from the tenth to the last.
#include "win32_driver.h"

#include "soak/soak_suite.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdio>
#include <vector>

namespace soak {
namespace {

// Bytes in use in every heap of the process, block by block. A heap walk is exact, so that a
// leak of even one small block per draw shows.
std::size_t heapBytesInUse() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t inUse = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
                inUse += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return inUse;
}

std::size_t workingSetBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

BOOL CALLBACK countWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, countWindow, count);
    return TRUE;
}

// The thread's windows, children included: the USER objects this program makes.
int windowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace

struct Win32Soak {
    using Driver = behaviour::Win32Driver;
    static std::unique_ptr<Driver> create() { return std::make_unique<Driver>(); }
    static void tick(Driver& d, long /*tick*/) { d.tickAtOnce(); }
    // One whole draw: every buffer has its size. Then four more measured: 30,000 racing ticks,
    // five minutes of racing.
    static constexpr int warmUpDraws = 1;
    static constexpr long warmUpTicksPerRace = 2'000;
    static constexpr long measuredTicks = 24'000;
    static constexpr long ticksPerRace = 2'000;
    struct Figures {
        std::size_t heap = heapBytesInUse();
        std::size_t workingSet = workingSetBytes();
        int windows = windowsOfThisThread();
        // GetGuiResources reads 0 where the system does not keep the counts (Wine).
        DWORD gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        DWORD userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    };
    static Figures measure() { return {}; }
    static void print(const char* when, const Figures& f) {
        std::printf("soak %s: heap in use %zu bytes, working set %zu KiB, windows %d, "
                    "GDI objects %lu, USER objects %lu\n",
                    when, f.heap, f.workingSet / 1024, f.windows,
                    static_cast<unsigned long>(f.gdiObjects),
                    static_cast<unsigned long>(f.userObjects));
    }
    static void expectFlat(const Figures& start, const Figures& /*half*/, const Figures& end) {
        // The heap walk is exact; a few hundred bytes allow for the system's own lazily grown
        // bookkeeping (a message queue entry, a cached string), not for a leak per draw or per
        // tick.
        constexpr std::size_t heapTolerance = 512;
        EXPECT_LE(end.heap, start.heap + heapTolerance);
        // Pages of code and fonts touched late; a leak of a block per tick would be 30,000
        // blocks.
        constexpr std::size_t workingSetTolerance = 256 * 1024;
        EXPECT_LE(end.workingSet, start.workingSet + workingSetTolerance);
        EXPECT_EQ(end.windows, start.windows);
        EXPECT_EQ(end.gdiObjects, start.gdiObjects);
        EXPECT_EQ(end.userObjects, start.userObjects);
    }
    // The same allowances over ninety draws: a leak of even a small block per draw, or of one
    // window or GDI object, shows.
    static void expectFlatOverDraws(const Figures& early, const Figures& /*half*/,
                                    const Figures& last) {
        expectFlat(early, early, last);
    }
    static const char* whyNoFigures() { return nullptr; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, Soak, Win32Soak);

} // namespace soak
