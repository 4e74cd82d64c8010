/*
 * Feeds sequences of wheel turns to a rule and compares the action after each one. The table
 * covers whole notches, parts of a notch that add up across turns, and the events that drop such a
 * part: a flip of direction or a move to another target.
 */
#include "ui/wheel_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = ui::WheelAction::Kind;

// Two amount boxes; only their addresses matter to the rule.
const int boxes[2]{};
const void* const firstBox = &boxes[0];
const void* const secondBox = &boxes[1];

// A turn and the action it must cause; the sign of the expected count follows the sign of delta.
struct Turn {
    int delta;
    const void* focusedBox; // the focused box under the pointer, or nullptr: the page
    int linesPerNotch;
    ui::WheelAction expected;
};

struct Case {
    const char* name;
    std::vector<Turn> turns; // one wheel rule takes them in order
};

TEST(WheelRule, WholeNotchesStepTheFocusedBoxOrScrollThePage) {
    const ui::WheelAction nothing{};
    const int half = ui::wheelNotch / 2;
    // In "small parts add up", 40 + 40 stays below a notch of 120, 60 more makes 140 and scrolls
    // once, and the 20 left over join the next 100 for another notch. In the flip case the first
    // +60 is dropped, so two turns of -60 make a full notch down; had it been kept, they would
    // only reach -60.
    const Case cases[] = {
        {"a notch over the focused box steps it",
         {{120, firstBox, 3, {Kind::StepAmount, 1}}, {-120, firstBox, 3, {Kind::StepAmount, -1}}}},
        {"a fast turn steps once a notch", {{-360, firstBox, 3, {Kind::StepAmount, -3}}}},
        {"a notch elsewhere scrolls the system's lines",
         {{-120, nullptr, 3, {Kind::ScrollLines, -3}}, {240, nullptr, 3, {Kind::ScrollLines, 6}}}},
        {"one line a notch", {{120, nullptr, 1, {Kind::ScrollLines, 1}}}},
        {"a page a notch", {{-120, nullptr, ui::wheelScrollsPages, {Kind::ScrollPages, -1}}}},
        {"no lines: the page stays", {{120, nullptr, 0, nothing}}},
        {"the lines do not matter to the box",
         {{120, firstBox, ui::wheelScrollsPages, {Kind::StepAmount, 1}}}},
        {"half notches add up",
         {{half, firstBox, 3, nothing},
          {half, firstBox, 3, {Kind::StepAmount, 1}},
          {-half, nullptr, 3, nothing},
          {-half, nullptr, 3, {Kind::ScrollLines, -3}}}},
        {"small parts add up, the rest waits",
         {{40, nullptr, 3, nothing},
          {40, nullptr, 3, nothing},
          {60, nullptr, 3, {Kind::ScrollLines, 3}},
          {100, nullptr, 3, {Kind::ScrollLines, 3}}}},
        {"a flip of direction drops the part",
         {{half, firstBox, 3, nothing},
          {-half, firstBox, 3, nothing},
          {-half, firstBox, 3, {Kind::StepAmount, -1}}}},
        {"a part over the page is not carried to the box",
         {{half, nullptr, 3, nothing},
          {half, firstBox, 3, nothing},
          {half, firstBox, 3, {Kind::StepAmount, 1}}}},
        {"a part over one box is not carried to another",
         {{-half, firstBox, 3, nothing},
          {-half, secondBox, 3, nothing},
          {-half, secondBox, 3, {Kind::StepAmount, -1}}}},
        {"a notch and a half leaves half for the next",
         {{180, firstBox, 3, {Kind::StepAmount, 1}}, {60, firstBox, 3, {Kind::StepAmount, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh rule, because a part left over from one case would shift the
        // results of the next.
        ui::WheelRule rule;
        for (const Turn& t : c.turns) {
            const ui::WheelAction action = rule.turn(t.delta, t.focusedBox, t.linesPerNotch);
            EXPECT_EQ(action.kind, t.expected.kind) << "turn " << t.delta;
            EXPECT_EQ(action.count, t.expected.count) << "turn " << t.delta;
        }
    }
}

} // namespace
