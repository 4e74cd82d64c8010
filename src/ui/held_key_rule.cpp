#include "ui/held_key_rule.h"

#include <algorithm>

namespace ui {

namespace {
// A key whose release went to another program stays down in the record; its next press, long
// after the keyboard would have repeated it (no keyboard waits this long before its first repeat,
// nor between two), is a new press.
constexpr std::uint32_t longestRepeatGapMs = 2000;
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
    const bool repeat = down.timeMs - held->lastSeenMs <= longestRepeatGapMs;
    held->lastSeenMs = down.timeMs;
    return repeat;
}

void HeldKeyRule::keyboardReturned(const std::function<bool(std::uint32_t key)>& stillDown) {
    std::erase_if(held_, [&stillDown](const Held& h) { return !stillDown(h.key); });
    lastAsked_.reset();
}

void HeldKeyRule::released(std::uint32_t key) {
    std::erase_if(held_, [key](const Held& h) { return h.key == key; });
    if (lastAsked_ && lastAsked_->key == key)
        lastAsked_.reset();
}

} // namespace ui
