/*
 * Checks that name, town and amount are joined by five spaces with each part kept as given,
 * including outer spaces, an empty town, ampersands and a negative amount.
 */
#include "wizard/winner_line.h"

#include <gtest/gtest.h>

TEST(WinnerLine, JoinsNameTownAndAmountWithFiveSpaces) {
    EXPECT_EQ(wizard::winnerLine("Jožo", "Mesto", 1000000), "Jožo     Mesto     1000000");
    EXPECT_EQ(wizard::winnerLine(" A ", "", 0), " A           0");
    EXPECT_EQ(wizard::winnerLine("Tom & Jerry", "&", -5), "Tom & Jerry     &     -5");
    // The longest line the entries allow: 12 + 5 + 10 + 5 + 8 characters.
    EXPECT_EQ(wizard::winnerLine("MMMMMMMMMMMM", "WWWWWWWWWW", 10000000).size(), 40U);
}
