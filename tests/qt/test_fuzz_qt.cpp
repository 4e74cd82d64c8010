// The seeded random user on real Qt widgets: every event through the window system's input
// path, checked against the reference model after each one.
#include "fuzz/fuzzer.h"
#include "qt_driver.h"

#include <gtest/gtest.h>

namespace {

TEST(Fuzz, RandomEventsOnRealWidgetsAgreeWithTheModel) {
    constexpr int runs = 5; // 10,000 events in all
    constexpr int eventsPerRun = 2'000;
    const fuzz::DriverFactory qt = [] { return std::make_unique<behaviour::QtDriver>(); };
    for (std::uint64_t seed = 1; seed <= runs; ++seed) {
        const auto failure = fuzz::run(qt, {.seed = seed, .events = eventsPerRun});
        ASSERT_FALSE(failure) << failure->report();
    }
}

} // namespace
