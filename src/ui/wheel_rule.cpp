#include "ui/wheel_rule.h"

namespace ui {

WheelAction WheelRule::turn(int delta, const void* focusedAmountUnderPointer, int linesPerNotch) {
    // Parts of a notch add up only for one target and one direction: half a notch over the page
    // and half over a box, or half up and half down, are no notch.
    const bool flipped = (delta > 0 && remainder_ < 0) || (delta < 0 && remainder_ > 0);
    if (focusedAmountUnderPointer != target_ || flipped)
        remainder_ = 0;
    target_ = focusedAmountUnderPointer;
    remainder_ += delta;
    const int notches = remainder_ / wheelNotch; // towards zero: the rest waits
    remainder_ -= notches * wheelNotch;
    if (notches == 0)
        return {};
    if (target_ != nullptr)
        return {WheelAction::Kind::StepAmount, notches};
    if (linesPerNotch == wheelScrollsPages)
        return {WheelAction::Kind::ScrollPages, notches};
    if (linesPerNotch <= 0)
        return {};
    return {WheelAction::Kind::ScrollLines, notches * linesPerNotch};
}

} // namespace ui
