// The seeded random user on the real Win32 window: 10,000 events in all, checked against the
// reference model after every one. A failure prints its seed and the shortest list that fails.
#include "win32_driver.h"

#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

namespace {

class RandomUser : public testing::TestWithParam<std::uint64_t> {};

// Seeds of their own each, so that one failure leaves the others running and ctest can spread
// them out; together they play 10,000 events.
TEST_P(RandomUser, TwoThousandFiveHundredEventsAgreeWithTheModel) {
    const fuzz::DriverFactory win32 = [] { return behaviour::Win32DriverFactory::create(); };
    const auto failure = fuzz::run(win32, {.seed = GetParam(), .events = 2'500});
    ASSERT_FALSE(failure) << failure->report();
}

INSTANTIATE_TEST_SUITE_P(Win32, RandomUser, testing::Values(1U, 2U, 3U, 4U));

} // namespace
