// Where the floors put their number: the program's presenting rule applied to the number's
// windowed place, so that both floors show it full screen where the program shows its own.
#pragma once

#include "ui/presenting.h"

namespace bench {

// What the program's form shows at 96 dpi (its pages' frame and Back and Next): presenting fits
// this to the monitor.
inline constexpr ui::Rect programBox{16, 8, 601, 401};

struct PresentedNumber {
    ui::Rect place;
    int pixels;
};

// The number's place and character height full screen on a monitor of this size, from its place
// and height in the window.
inline PresentedNumber presentedNumber(const ui::Rect& windowed, int windowedPixels,
                                       ui::Size monitor) {
    const ui::LayoutScale scale = ui::presentingScale({}, programBox, monitor);
    const ui::Rect contents = ui::presentedContents(scale, programBox, monitor);
    ui::Rect place = scale.rect(windowed);
    place.left += contents.left;
    place.top += contents.top;
    return {place, scale.fontPixels(windowedPixels)};
}

} // namespace bench
