/*
 * Checks the rules for an amount entry: reading a text as a number in a range, rewriting it
 * plainly, stepping it, and filtering typed characters. The numeric cases share the range 0 to
 * 10,000,000.
 */
#include "ui/spin_value.h"

#include <gtest/gtest.h>

TEST(SpinValue, ReadsTheIntegerInItsTextClampedOrTheMinimum) {
    struct Case {
        const char* text;
        int value;
    };
    // A text must be a whole number from end to end: "1-2" gives the minimum, not its leading 1.
    // The twenty-digit case is too big for 64 bits and must still clamp to the maximum instead of
    // wrapping.
    const Case cases[]{
        {"1000000", 1000000},
        {"0", 0},
        {"+42", 42},
        {"-0", 0},
        {"-5", 0},
        {"10000001", 10000000},
        {"99999999999999999999", 10000000},
        {"", 0},
        {"-", 0},
        {"1,5", 0},
        {"1.5", 0},
        {" 5", 0},
        {"1-2", 0},
        {"007", 7},
        {"٣", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::spinValueFromText(c.text, 0, 10'000'000), c.value) << '"' << c.text << '"';
}

TEST(SpinValue, ShowsTheAmountThatWillBeDrawnAfterLeaving) {
    EXPECT_EQ(ui::normalizedSpinText("abc", 0, 10'000'000), "0");
    EXPECT_EQ(ui::normalizedSpinText("+0070", 0, 10'000'000), "70");
    EXPECT_EQ(ui::normalizedSpinText("20000000", 0, 10'000'000), "10000000");
}

TEST(SpinValue, StepsStayWithinTheRange) {
    EXPECT_EQ(ui::steppedSpinValue("250000", 0, 10'000'000, 1'000'000, true), 1'250'000);
    EXPECT_EQ(ui::steppedSpinValue("9500000", 0, 10'000'000, 1'000'000, true), 10'000'000);
    // 50000 - 100000 would be -50000, so the step stops at 0.
    EXPECT_EQ(ui::steppedSpinValue("50000", 0, 10'000'000, 100'000, false), 0);
    // Unreadable text counts as the minimum before the step: 0 + 100000.
    EXPECT_EQ(ui::steppedSpinValue("x", 0, 10'000'000, 100'000, true), 100'000);
}

TEST(SpinValue, AcceptsOnlyDigitsSignsAndSeparatorsAsTyped) {
    for (char32_t ch : std::u32string_view(U"0123456789+-,."))
        EXPECT_TRUE(ui::spinAcceptsChar(ch));
    for (char32_t ch : std::u32string_view(U"aZ e$٣😀"))
        EXPECT_FALSE(ui::spinAcceptsChar(ch));
}
