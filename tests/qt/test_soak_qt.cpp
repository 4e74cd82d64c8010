// The racing number on real widgets: after a first draw, one race of 60,000 timer events through
// Qt's own timer path (ten minutes at 10 ms), the number repainted as it goes. The heap in use and
// the resident memory must be as flat at the end of the race as half-way through it. And a
// hundred whole draws, each with its message box: the heap after the last no higher than after
// an early one. Run on the offscreen platform and again on an X display, where Xlib keeps records
// of its own.
#include "qt_driver.h"
#include "soak/soak_suite.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string_view>
#include <unistd.h>

namespace soak {
namespace {

long residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

#if !defined(__SANITIZE_ADDRESS__)
// glibc keeps freed blocks in a cache per thread and counts them as in use: with it on, the
// heap figure drifts by tens of kilobytes with the order of frees alone, and hides a leak of
// that size. The test program switches it off as it starts (exact_heap.h).
bool freedBlocksCounted() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables == nullptr ||
           std::string_view(tunables).find("glibc.malloc.tcache_count=0") == std::string_view::npos;
}
#endif

} // namespace

struct QtSoak {
    using Driver = behaviour::QtDriver;
    static std::unique_ptr<Driver> create() { return std::make_unique<Driver>(); }
    // Ticks with the number painted every so often, as the screen would show it. The paint is
    // asked for directly: running the event loop here would let the real 10 ms timer fire at the
    // machine's own pace, and the run would no longer be the same from one machine to the next.
    static void tick(Driver& d, long tick) {
        d.tick();
        if (tick % 10 == 9)
            d.widget("Label2").repaint();
    }
    // A first draw, so that every digit has been drawn and every line shown once.
    static constexpr int warmUpDraws = 1;
    static constexpr long warmUpTicksPerRace = 1'000;
    static constexpr long measuredTicks = 60'000;
    static constexpr long ticksPerRace = 60'000;
    struct Figures {
        std::size_t heapInUse = mallinfo2().uordblks;
        long residentKiB = soak::residentKiB();
    };
    static Figures measure() { return {}; }
    static void print(const char* when, const Figures& f) {
        std::printf("soak (Qt) %s: heap in use %zu bytes, resident %ld KiB\n", when, f.heapInUse,
                    f.residentKiB);
    }
    // Growth once (a cache filled late) is no leak; growth that goes on is. So the figures at the
    // half-way mark are compared with those at the end. A leak of one byte a tick would show as
    // 30 KB in the second half.
    static void expectFlat(const Figures& /*start*/, const Figures& half, const Figures& end) {
        EXPECT_LE(end.heapInUse, half.heapInUse + 1'024);
        EXPECT_LE(end.residentKiB, half.residentKiB + 256);
    }
    // Measured: within 400 bytes over a hundred draws, on the offscreen platform and on X. A
    // draw's message box once left about a hundred bytes of Xlib's behind, and a leak of a
    // kilobyte a draw would show as 50 KB even over the second half. On X the window manager
    // deals with the window when it gets to it, and on a loaded machine the heap once took a
    // single step of 20 KB somewhere between the tenth draw and the fiftieth, flat before and
    // after: there, the figures are compared from half-way on.
    static void expectFlatOverDraws(const Figures& early, const Figures& half,
                                    const Figures& last) {
        const Figures& from = QGuiApplication::platformName() == u"offscreen" ? early : half;
        EXPECT_LE(last.heapInUse, from.heapInUse + 2'048);
        EXPECT_LE(last.residentKiB, from.residentKiB + 256);
    }
    static const char* whyNoFigures() {
#if defined(__SANITIZE_ADDRESS__)
        return "the sanitizers' allocator keeps no heap figures of glibc's";
#else
        if (freedBlocksCounted())
            return "glibc's cache of freed blocks is on: the heap figures count freed blocks";
        return nullptr;
#endif
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Soak, QtSoak);

} // namespace soak
