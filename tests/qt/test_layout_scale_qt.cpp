// The layout scale rule with the faces this system has.
#include "ui/qt/layout_metrics.h"

#include <QRect>

#include <gtest/gtest.h>

namespace {

constexpr ui::LayoutFont windowFont{"MS Sans Serif", 11};

TEST(LayoutScale, At96DpiTheLayoutStaysAsStoredWhateverTheSubstituteMeasures) {
    const auto scale = ui::qt::LayoutScale::forScreen(windowFont, 96);
    EXPECT_EQ(scale.formFontPixels(), 11);
    EXPECT_EQ(scale.textHeight(), 13);
    EXPECT_EQ(scale.rect({16, 8, 601, 369}), QRect(16, 8, 601, 369));
}

TEST(LayoutScale, OnADenserScreenFontsAndPlacesGrowTogether) {
    const auto scale = ui::qt::LayoutScale::forScreen(windowFont, 192);
    EXPECT_EQ(scale.formFontPixels(), 22);
    // Twice the dpi: the text height roughly doubles, and every place and size with it.
    EXPECT_GE(scale.textHeight(), 24);
    EXPECT_LE(scale.textHeight(), 28);
    const QRect menu = scale.rect({16, 8, 601, 369});
    EXPECT_NEAR(menu.width(), 1202, 100);
    EXPECT_NEAR(scale.fontPixels(80), 160, 14);
}

} // namespace
