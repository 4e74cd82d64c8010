#include "ui/held_key_rule.h"

#include <algorithm>

namespace ui {

namespace {
// A key whose release went to another program stays down in the record; its next press, long
// after the keyboard would have repeated it (no keyboard waits this long before its first repeat,
// nor between two), is a new press.
constexpr std::uint32_t longestRepeatGapMs = 2000;
// Once a key repeats, its repeats follow each other at the keyboard's rate, far closer than a
// person lets go of a key and presses it again.
constexpr std::uint32_t longestGapInARepeatStreamMs = 100;
} // namespace

bool HeldKeyRule::acts(const KeyDown& down) {
    if (lastAsked_ == down)
        return lastAnswer_;
    const bool repeat = isRepeat(down);
    lastAsked_ = down;
    lastAnswer_ = down.typing || !repeat;
    return lastAnswer_;
}

bool HeldKeyRule::isRepeat(const KeyDown& down) {
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [&down](const Held& h) { return h.key == down.key; });
    if (held == held_.end()) {
        // A repeat of a key that went down before the program had the keyboard.
        if (down.saidRepeated)
            return true;
        held_.push_back({down.key, down.timeMs});
        return false;
    }
    // Unsigned, so that a clock that wrapped around still gives the time between.
    const std::uint32_t gap = down.timeMs - held->lastSeenMs;
    const bool repeat =
        gap <= (held->upOnReturn ? longestGapInARepeatStreamMs : longestRepeatGapMs);
    held->lastSeenMs = down.timeMs;
    if (!repeat)
        held->upOnReturn = false; // a new press: down again, for the rule's record
    return repeat;
}

void HeldKeyRule::keyboardReturned(const std::function<bool(std::uint32_t key)>& stillDown) {
    // Not forgotten at once: the keyboard is asked after the fact, and repeats of a key let go
    // since may still be on their way, with its release behind them.
    for (Held& h : held_)
        h.upOnReturn = h.upOnReturn || !stillDown(h.key);
    lastAsked_.reset();
}

void HeldKeyRule::released(std::uint32_t key) {
    std::erase_if(held_, [key](const Held& h) { return h.key == key; });
    if (lastAsked_ && lastAsked_->key == key)
        lastAsked_.reset();
}

} // namespace ui
