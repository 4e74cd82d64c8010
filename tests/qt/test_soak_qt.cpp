// A shorter real run of the racing number on real widgets: 60,000 timer events through Qt's own
// timer path, the label repainted as it goes. The heap in use and the resident memory must be as
// flat at the end of the race as half-way through it.
#include "qt_driver.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

long residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// Ticks with the number painted every so often, as the screen would show it. The paint is asked
// for directly: running the event loop here would let the real 10 ms timer fire at the machine's
// own pace, and the run would no longer be the same from one machine to the next.
void race(behaviour::QtDriver& d, int ticks) {
    QWidget& number = d.widget("Label2");
    for (int i = 1; i <= ticks; ++i) {
        d.tick();
        if (i % 10 == 0)
            number.repaint();
    }
}

TEST(Soak, SixtyThousandRealTicksKeepMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator keeps no heap figures of glibc's";
#endif
    behaviour::QtDriver d;
    d.click("Button2");
    d.click("Button2");
    // A first draw, so that every digit has been drawn and every line shown once.
    for (int winner = 0; winner < 3; ++winner) {
        d.click("Button3");
        race(d, 1'000);
        d.click("Button3");
    }
    d.click("Button1");
    d.click("Button2");

    d.click("Button3");
    race(d, 1'000);
    // Growth once (a cache filled late) is no leak; growth that goes on is. So the figures at
    // the half-way mark are compared with those at the end.
    constexpr int ticks = 60'000; // ten minutes of racing at 10 ms
    const std::size_t heapAtStart = heapInUse();
    race(d, ticks / 2);
    const std::size_t heapAtHalf = heapInUse();
    const long residentAtHalf = residentKiB();
    race(d, ticks / 2);
    const std::size_t heapAtEnd = heapInUse();
    const long residentAtEnd = residentKiB();
    d.click("Button3");
    EXPECT_EQ(d.text("Label3"), "Jožo     Mesto     1000000");

    std::printf("soak (Qt): %d ticks; heap in use %zu at the start, %zu half-way, %zu at the end; "
                "resident %ld KiB half-way, %ld KiB at the end\n",
                ticks, heapAtStart, heapAtHalf, heapAtEnd, residentAtHalf, residentAtEnd);
    // A leak of one byte a tick would show as 30 KB in the second half.
    EXPECT_LE(heapAtEnd, heapAtHalf + 1'024);
    EXPECT_LE(residentAtEnd, residentAtHalf + 256);
}

} // namespace
