// The seeded random user on real Qt widgets: every event through the window system's input
// path, checked against the reference model after each one.
#include "fuzz/fuzz_suite.h"
#include "qt_driver.h"

namespace fuzz {

// Five seeds of 2,000 events: 10,000 in all.
struct QtFuzz {
    static std::unique_ptr<behaviour::Driver> create() {
        return std::make_unique<behaviour::QtDriver>();
    }
    static constexpr std::uint64_t firstSeed = 1;
    static constexpr std::uint64_t seeds = 5;
    static constexpr int events = 2'000;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Fuzz, QtFuzz);

} // namespace fuzz
