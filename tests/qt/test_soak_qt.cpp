// The racing number on real widgets: after a first draw, one race of 60,000 timer events through
// Qt's own timer path (ten minutes at 10 ms), the number repainted as it goes. The heap in use and
// the resident memory must be as flat at the end of the race as half-way through it.
#include "qt_driver.h"
#include "soak/soak_suite.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace soak {
namespace {

long residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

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
    static const char* whyNoFigures() {
#if defined(__SANITIZE_ADDRESS__)
        return "the sanitizers' allocator keeps no heap figures of glibc's";
#else
        return nullptr;
#endif
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Soak, QtSoak);

} // namespace soak
