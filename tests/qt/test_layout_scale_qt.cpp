// How the Qt program measures the form font's "0" on a screen, with the faces this system has.
#include "ui/qt/layout_metrics.h"

#include <QRect>

#include <gtest/gtest.h>

namespace {

constexpr ui::LayoutFont windowFont{"MS Sans Serif", 11};

TEST(LayoutScale, At96DpiTheLayoutStaysAsStoredWhateverTheSubstituteMeasures) {
    const ui::LayoutScale scale = ui::qt::measuredLayoutScale(windowFont, 96);
    EXPECT_EQ(scale.textHeight, ui::designTextHeight);
    EXPECT_EQ(ui::qt::toQRect(scale.rect({16, 8, 601, 369})), QRect(16, 8, 601, 369));
}

TEST(LayoutScale, OnADenserScreenTheMeasuredZeroGrowsWithTheDpi) {
    const ui::LayoutScale scale = ui::qt::measuredLayoutScale(windowFont, 192);
    EXPECT_EQ(scale.formFontPixels(windowFont.height), 22);
    // Twice the dpi: the text height roughly doubles, and every place and size with it.
    EXPECT_GE(scale.textHeight, 24);
    EXPECT_LE(scale.textHeight, 28);
}

} // namespace
