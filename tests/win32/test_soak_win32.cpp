// The racing number on the real window for 60,000 ticks (ten minutes of show), with whole draws
// along the way: the memory in use and the window system's objects stay flat from start to end.
#include "win32_driver.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdio>
#include <vector>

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

struct Figures {
    std::size_t heap = heapBytesInUse();
    std::size_t workingSet = workingSetBytes();
    int windows = windowsOfThisThread();
    // GetGuiResources reads 0 where the system does not keep the counts (Wine).
    DWORD gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    DWORD userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
};

void print(const char* when, const Figures& f) {
    std::printf("soak %s: heap in use %zu bytes, working set %zu KiB, windows %d, "
                "GDI objects %lu, USER objects %lu\n",
                when, f.heap, f.workingSet / 1024, f.windows,
                static_cast<unsigned long>(f.gdiObjects),
                static_cast<unsigned long>(f.userObjects));
}

TEST(Soak, SixtyThousandTicksKeepMemoryAndObjectsFlat) {
    behaviour::Win32Driver d;
    d.click("Button2");
    d.click("Button2");
    constexpr int ticks = 60'000;
    constexpr int ticksPerPress = 2'000;           // five whole draws of six presses
    constexpr int warmUpTicks = 6 * ticksPerPress; // one whole draw: every buffer has its size
    Figures start;
    for (int tick = 0, press = 0; tick < ticks; ++tick) {
        if (tick % ticksPerPress == 0) {
            if (press > 0 && press % 6 == 0) {
                d.click("Button1"); // back to the winners page, then on to a fresh draw
                d.click("Button2");
            }
            d.click("Button3");
            ++press;
        }
        if (tick == warmUpTicks)
            start = Figures{};
        d.tickAtOnce();
    }
    const Figures end;
    print("start (after one whole draw)", start);
    print("end", end);

    // The heap walk is exact; a few hundred bytes allow for the system's own lazily grown
    // bookkeeping (a message queue entry, a cached string), not for a leak per draw or per tick.
    constexpr std::size_t heapTolerance = 512;
    EXPECT_LE(end.heap, start.heap + heapTolerance);
    // Pages of code and fonts touched late; a leak of a block per tick would be 60,000 blocks.
    constexpr std::size_t workingSetTolerance = 256 * 1024;
    EXPECT_LE(end.workingSet, start.workingSet + workingSetTolerance);
    EXPECT_EQ(end.windows, start.windows);
    EXPECT_EQ(end.gdiObjects, start.gdiObjects);
    EXPECT_EQ(end.userObjects, start.userObjects);
}

} // namespace
