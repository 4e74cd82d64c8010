// The racing number's generator: a 32-bit linear congruential generator that starts from 0 and
// is never seeded, so every run shows the same numbers (0, 3137993, 86104845, ...).
#pragma once

#include <cstdint>

namespace wizard {

class NumberGenerator {
public:
    static constexpr std::uint32_t bound = 99'999'999; // numbers lie in [0, bound)

    constexpr std::uint32_t next() {
        state_ = state_ * 134'775'813U + 1U; // modulo 2^32 by unsigned wrap-around
        return static_cast<std::uint32_t>((std::uint64_t{state_} * bound) >> 32);
    }

private:
    std::uint32_t state_ = 0;
};

} // namespace wizard
