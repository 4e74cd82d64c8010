#include "ui/layout_scale.h"

#include <gtest/gtest.h>

TEST(LayoutScale, FontHeightFollowsTheScreensDpi) {
    EXPECT_EQ(ui::scaledFontHeight(11, 96), 11);
    EXPECT_EQ(ui::scaledFontHeight(11, 120), 14); // 13.75 rounds up
    EXPECT_EQ(ui::scaledFontHeight(11, 144), 17); // 16.5 rounds away from zero
    EXPECT_EQ(ui::scaledFontHeight(11, 192), 22);
}

TEST(LayoutScale, PositionsScaleByTheMeasuredHeightOfZeroOverThirteen) {
    EXPECT_EQ(ui::scaledLayoutValue(645, 13), 645);
    EXPECT_EQ(ui::scaledLayoutValue(601, 16), 740); // 739.7
    EXPECT_EQ(ui::scaledLayoutValue(26, 26), 52);
    EXPECT_EQ(ui::scaledLayoutValue(13, 20), 20);
    EXPECT_EQ(ui::mulDiv(-7, 3, 2), -11); // -10.5 away from zero, as Windows does
}
