// An hour of racing number on the test bed: the heap in use exactly the same at the end as after
// the warm-up; and no allocation at all on the tick path.
#include "headless/headless_driver.h"
#include "soak/allocation_counter.h"
#include "soak/soak_suite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <malloc.h>

namespace soak {

struct HeadlessSoak {
    using Driver = behaviour::HeadlessDriver;
    static std::unique_ptr<Driver> create() { return std::make_unique<Driver>(); }
    static void tick(Driver& d, long /*tick*/) { d.tick(); }
    // 360,000 racing ticks of 10 ms are an hour: two whole draws, then ten more measured.
    static constexpr int warmUpDraws = 2;
    static constexpr long warmUpTicksPerRace = 10'000;
    static constexpr long measuredTicks = 300'000;
    static constexpr long ticksPerRace = 10'000;
    struct Figures {
        std::size_t heapInUse;
    };
    static Figures measure() { return {mallinfo2().uordblks}; }
    static void print(const char* when, const Figures& f) {
        std::printf("soak %s: heap in use %zu bytes\n", when, f.heapInUse);
    }
    // The test bed allocates nothing of the system's: its heap is exactly flat.
    static void expectFlat(const Figures& start, const Figures& /*half*/, const Figures& end) {
        EXPECT_EQ(end.heapInUse, start.heapInUse);
    }
    static void expectFlatOverDraws(const Figures& early, const Figures& /*half*/,
                                    const Figures& last) {
        EXPECT_EQ(last.heapInUse, early.heapInUse);
    }
    static const char* whyNoFigures() { return nullptr; }
};

namespace {

// The tick path itself, counted allocation by allocation: nothing, once the first caption write
// has grown the label's buffer.
TEST(Soak, ATickAllocatesNothing) {
    behaviour::HeadlessDriver d;
    d.click("Button2");
    d.click("Button2");
    d.click("Button3");
    d.tick();
    const std::size_t before = allocations();
    for (int i = 0; i < 10'000; ++i)
        d.tick();
    EXPECT_EQ(allocations(), before);
}

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Headless, Soak, HeadlessSoak);

} // namespace soak
