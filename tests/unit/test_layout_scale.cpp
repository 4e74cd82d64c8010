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

// One screen's scale: the form font follows its dpi, while places, sizes and the controls' own
// fonts follow the "0" measured there, which a face need not grow exactly with the dpi.
TEST(LayoutScale, OnOneScreenTheFormFontFollowsTheDpiAndTheRestTheMeasuredZero) {
    struct Case {
        ui::LayoutScale scale;
        int formFont;
        ui::Rect place;
        int ownFont;
    };
    const Case cases[] = {
        {{96, 13}, 11, {16, 8, 601, 369}, 80},   // the layout's own screen: as stored
        {{97, 13}, 11, {16, 8, 601, 369}, 80},   // a dpi too near 96 to change the font
        {{120, 16}, 14, {20, 10, 740, 454}, 98}, // 13.75 and 739.7 round up
        {{192, 26}, 22, {32, 16, 1202, 738}, 160},
        {{192, 24}, 22, {30, 15, 1110, 681}, 148}, // a face that grows less than the dpi
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale.dpi << " dpi, \"0\" " << c.scale.textHeight);
        EXPECT_EQ(c.scale.formFontPixels(11), c.formFont);
        EXPECT_EQ(c.scale.rect({16, 8, 601, 369}), c.place);
        EXPECT_EQ(c.scale.fontPixels(80), c.ownFont);
    }
}
