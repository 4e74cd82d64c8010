// The held-key rule both front ends share, on sequences of key events as a keyboard, an on-screen
// keyboard or Wine delivers them.
#include "ui/held_key_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// One step of a sequence, of three kinds: the keyboard's return if returnedHolding has a value, a
// release if released is set, and otherwise a key-down. A key-down must have acts filled in,
// because the loop dereferences it.
struct Event {
    std::uint32_t key;
    std::uint32_t timeMs;
    bool typing = false;
    // The event itself is marked as a repeat. Enter marked so does not act even when the rule has
    // seen no earlier press of it, while a typing key acts all the same.
    bool saidRepeated = false;
    bool released = false;
    std::optional<bool> acts = std::nullopt; // expected of a key-down
    // The keyboard came back from another program, with these keys still down.
    std::optional<std::vector<std::uint32_t>> returnedHolding = std::nullopt;
};

Event down(std::uint32_t key, std::uint32_t timeMs, bool acts, bool typing = false,
           bool saidRepeated = false) {
    return {key, timeMs, typing, saidRepeated, false, acts};
}

// The time stays 0 because the loop hands only the key to the rule on a release.
Event up(std::uint32_t key) {
    return {key, 0, false, false, true, std::nullopt};
}

// An empty list still gives returnedHolding a value, so keyboardBackHolding({}) means that the
// keyboard came back with no key down, not that nothing came back.
Event keyboardBackHolding(std::vector<std::uint32_t> keys) {
    return {0, 0, false, false, false, std::nullopt, std::move(keys)};
}

constexpr std::uint32_t enter = 1;
constexpr std::uint32_t space = 2;
constexpr std::uint32_t letter = 3; // one key that carries every letter, as Wine gives them

TEST(HeldKeyRule, ARepeatIsAKeyThatWentDownAndHasNotComeUp) {
    struct Case {
        const char* what;
        std::vector<Event> events;
    };
    // Times are in milliseconds and what counts is the gap. After a return without the key, Enter
    // 33 ms after its last event (250 to 283) is still a repeat, but Space 150 ms after (250 to
    // 400) is a new press. In the wrap-around case 0x10 minus 0xFFFFFFF0 is 32 in unsigned
    // arithmetic, so that key-down is a repeat too.
    const Case cases[] = {
        {"a press acts, its repeats do not, a press after the release does",
         {down(enter, 0, true), down(enter, 250, false), down(enter, 283, false), up(enter),
          down(enter, 400, true)}},
        {"typing in a field is never held back",
         {down(letter, 0, true, true), down(letter, 250, true, true),
          down(letter, 260, true, true, true)}},
        {"a key whose release went elsewhere is a new press long after",
         {down(space, 0, true), down(space, 2500, true)}},
        {"a repeat of a key that went down before the program had the keyboard does not act, "
         "unless it types",
         {down(enter, 0, false, false, true), down(letter, 10, true, true, true)}},
        {"the same event, asked about twice, gets the same answer",
         {down(space, 0, true), down(space, 0, true), down(space, 250, false),
          down(space, 250, false)}},
        {"the clock wraps around", {down(enter, 0xFFFF'FFF0U, true), down(enter, 0x10, false)}},
        {"a key released while another program had the keyboard is up when it comes back",
         {down(space, 0, true), down(space, 250, false), keyboardBackHolding({}),
          down(space, 400, true)}},
        {"repeats already on their way when the keyboard comes back without the key are "
         "still repeats",
         {down(enter, 0, true), down(enter, 250, false), keyboardBackHolding({}),
          down(enter, 283, false), down(enter, 316, false), up(enter), down(enter, 500, true)}},
        {"a key still held when the keyboard comes back goes on repeating as one press",
         {down(enter, 0, true), down(space, 10, true), keyboardBackHolding({enter}),
          down(enter, 283, false), down(space, 300, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh rule, so no key stays down from the case before; within a case
        // the state carries over from event to event.
        ui::HeldKeyRule rule;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const Event& e = c.events[i];
            // This test comes first because a return has neither a key nor an expected answer, and
            // the last branch would dereference an empty acts.
            if (e.returnedHolding)
                rule.keyboardReturned([&e](std::uint32_t key) {
                    return std::ranges::find(*e.returnedHolding, key) != e.returnedHolding->end();
                });
            else if (e.released)
                rule.released(e.key);
            else
                EXPECT_EQ(rule.acts({e.key, e.timeMs, e.typing, e.saidRepeated}), *e.acts)
                    << "event " << i + 1;
        }
    }
}

} // namespace
