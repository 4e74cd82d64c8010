// An hour of racing number on the test bed: no allocation on the tick path, and the heap in use
// the same at the end as at the start.
#include "headless/headless_driver.h"
#include "soak/allocation_counter.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

TEST(Soak, ATickAllocatesNothing) {
    behaviour::HeadlessDriver d;
    d.click("Button2");
    d.click("Button2");
    d.click("Button3");
    d.tick(); // the first caption write may grow the label's buffer once
    const std::size_t before = soak::allocations();
    for (int i = 0; i < 10'000; ++i)
        d.tick();
    EXPECT_EQ(soak::allocations(), before);
}

// 360,000 ticks of 10 ms are an hour. Draws are finished and restarted along the way, as a
// presenter would repeat the demonstration.
TEST(Soak, AnHourOfRacingKeepsTheHeapFlat) {
    behaviour::HeadlessDriver d;
    d.click("Button2");
    d.click("Button2");
    constexpr int ticksPerHour = 360'000;
    constexpr int ticksPerPress = 10'000;
    std::size_t heapAtStart = 0;
    for (int tick = 0, press = 0; tick < ticksPerHour; ++tick) {
        if (tick % ticksPerPress == 0) {
            if (press > 0 && press % 6 == 0) {
                d.click("Button1"); // back to the winners page, then on to a fresh draw
                d.click("Button2");
            }
            d.click("Button3");
            ++press;
            if (tick == 2 * 6 * ticksPerPress)
                heapAtStart = heapInUse(); // after two whole draws: buffers have their size
        }
        d.tick();
    }
    const std::size_t heapAtEnd = heapInUse();
    ASSERT_NE(heapAtStart, 0U);
    EXPECT_EQ(heapAtEnd, heapAtStart)
        << "heap in use at start " << heapAtStart << ", at end " << heapAtEnd;
    std::printf("soak: %d ticks; heap in use %zu bytes after two draws, %zu bytes at the end\n",
                ticksPerHour, heapAtStart, heapAtEnd);
}

} // namespace
