/*
 * Pins the first four numbers of a new generator, then checks the range and spread of a million.
 * Each test builds its own generator, so the draws are the same on every run and the thresholds
 * cannot fail by chance.
 */
#include "wizard/number_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

TEST(NumberGenerator, EveryRunStartsWithTheSameNumbers) {
    wizard::NumberGenerator generator;
    for (std::uint32_t expected : {0U, 3137993U, 86104845U, 20258096U})
        EXPECT_EQ(generator.next(), expected);
}

// A million draws: the bound is never reached, and the numbers spread over the whole range.
TEST(NumberGenerator, StaysBelowTheBoundAndSpreadsOverTheRange) {
    wizard::NumberGenerator generator;
    std::uint32_t highest = 0;
    std::set<std::uint32_t> leadingDigits;
    int shortNumbers = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint32_t n = generator.next();
        ASSERT_LT(n, wizard::NumberGenerator::bound);
        highest = std::max(highest, n);
        // The eighth digit from the right: 86104845 gives 8, and a shorter number gives 0.
        leadingDigits.insert(n / 10'000'000);
        if (n < 10'000'000)
            ++shortNumbers;
    }
    EXPECT_GT(highest, 99'999'000U);
    EXPECT_EQ(leadingDigits.size(), 10U);
    EXPECT_GT(shortNumbers, 90'000) << "about a tenth have fewer than eight digits";
}
