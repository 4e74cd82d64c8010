// The seeded random user on the real Win32 window: 10,000 events in all, checked against the
// reference model after every one.
#include "win32_driver.h"

#include "fuzz/fuzz_suite.h"

namespace fuzz {

// A seed of its own for each test, so that one failure leaves the others running and ctest can
// spread them out: four seeds of 2,500 events.
template <int seed> struct Win32Fuzz {
    static std::unique_ptr<behaviour::Driver> create() {
        return behaviour::Win32DriverFactory::create();
    }
    static constexpr std::uint64_t firstSeed = seed;
    static constexpr std::uint64_t seeds = 1;
    static constexpr int events = 2'500;
};

using Win32Seeds = ::testing::Types<Win32Fuzz<1>, Win32Fuzz<2>, Win32Fuzz<3>, Win32Fuzz<4>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, Fuzz, Win32Seeds);

} // namespace fuzz
