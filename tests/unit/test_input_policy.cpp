/*
 * Checks the rules that turn a key press, a paste or a pointer event into what the window does
 * with it. A table of presses goes through three functions: typesInField also takes the focused
 * place, while presenterKeyOf and amountStepsOf see the press alone. The remaining tests cover the
 * black screen, the filtering of pasted text and the pointer. Nothing is shared between tests but
 * constants, so they can run in any order.
 */
#include "ui/input_policy.h"
#include "ui/utf8.h"

#include <gtest/gtest.h>

namespace {
using ui::Key;
using ui::KeyPress;
using ui::Place;
constexpr ui::Modifiers none{};
// The flags are given by position, in the order Shift, Ctrl, Alt, Windows key; a change of that
// order in ui::Modifiers would silently change what these constants mean.
constexpr ui::Modifiers shift{true, false, false, false};
constexpr ui::Modifiers ctrl{false, true, false, false};
constexpr ui::Modifiers alt{false, false, true, false};
constexpr ui::Modifiers windowsKey{false, false, false, true};

// One row a key and where the focus is: whether it types there (and so repeats while held), what
// a presenter's rule calls it, and how many steps it takes a focused amount.
struct Row {
    const char* what;
    KeyPress press;
    Place focus;
    // This depends on the focus: B types in a name but not on the window. Ctrl takes it away, as
    // Ctrl+V and Ctrl+Up show.
    bool types;
    // The focus plays no part here, so B is Black even in a name; a caller has to consult
    // typesInField to tell the two uses apart. Shift leaves F5 as it is, but Ctrl, Alt or the
    // Windows key turns it into Other.
    ui::PresenterKey presenterKey;
    // Up is 1 and Down is -1; Page Up, Page Down and Ctrl+Up give 0.
    int amountSteps;
};

// clang-format off
const Row rows[] = {
    {"a letter in a name",          {Key::Character, none},  Place::TextField, true,  ui::PresenterKey::Other, 0},
    {"Shift with a letter",         {Key::Character, shift}, Place::TextField, true,  ui::PresenterKey::Other, 0},
    {"Ctrl+V in a name",            {Key::Character, ctrl},  Place::TextField, false, ui::PresenterKey::Other, 0},
    {"B in a name",                 {Key::B, none},          Place::TextField, true,  ui::PresenterKey::Black, 0},
    {"B on the window",             {Key::B, none},          Place::Window,    false, ui::PresenterKey::Black, 0},
    {"Ctrl+B",                      {Key::B, ctrl},          Place::Window,    false, ui::PresenterKey::Other, 0},
    {"F5",                          {Key::F5, none},         Place::TextField, false, ui::PresenterKey::F5,    0},
    {"Shift+F5",                    {Key::F5, shift},        Place::Window,    false, ui::PresenterKey::F5,    0},
    {"Ctrl+F5",                     {Key::F5, ctrl},         Place::Window,    false, ui::PresenterKey::Other, 0},
    {"Alt+F5",                      {Key::F5, alt},          Place::Window,    false, ui::PresenterKey::Other, 0},
    {"the Windows key with F5",     {Key::F5, windowsKey},   Place::Window,    false, ui::PresenterKey::Other, 0},
    {"Up in an amount",             {Key::Up, none},         Place::AmountBox, true,  ui::PresenterKey::Up,    1},
    {"Down in an amount",           {Key::Down, none},       Place::AmountBox, true,  ui::PresenterKey::Down, -1},
    {"Ctrl+Up in an amount",        {Key::Up, ctrl},         Place::AmountBox, false, ui::PresenterKey::Other, 0},
    {"Page Up in an amount",        {Key::PageUp, none},     Place::AmountBox, true,  ui::PresenterKey::PageUp, 0},
    {"Page Down in an amount",      {Key::PageDown, none},   Place::AmountBox, true,  ui::PresenterKey::PageDown, 0},
    {"Page Down on a button",       {Key::PageDown, none},   Place::Button,    false, ui::PresenterKey::PageDown, 0},
    {"Enter in a name",             {Key::Enter, none},      Place::TextField, false, ui::PresenterKey::Other, 0},
    {"Tab in an amount",            {Key::Tab, none},        Place::AmountBox, false, ui::PresenterKey::Other, 0},
    {"Esc",                         {Key::Escape, none},     Place::TextField, false, ui::PresenterKey::Escape, 0},
    {"F1 in a name",                {Key::OtherFunctionKey, none}, Place::TextField, false, ui::PresenterKey::Other, 0},
    {"Shift alone",                 {Key::Modifier, shift},  Place::TextField, false, ui::PresenterKey::Other, 0},
};
// clang-format on

TEST(InputPolicy, EachKeyInEachPlace) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ui::typesInField(row.press, row.focus), row.types);
        EXPECT_EQ(ui::presenterKeyOf(row.press), row.presenterKey);
        EXPECT_EQ(ui::amountStepsOf(row.press), row.amountSteps);
    }
}

TEST(InputPolicy, AModifierAloneIsNoKeyEvenOnTheBlackScreen) {
    // The three flags are presenting, black screen and on the audience page, in that order.
    const ui::PresenterState black{true, true, true};
    // A modifier passes on, so holding Shift does not bring the show back; the next row shows that
    // an unnamed key does.
    EXPECT_EQ(ui::presenterActionOf({Key::Modifier, shift}, black), ui::PresenterAction::PassOn);
    EXPECT_EQ(ui::presenterActionOf({Key::Other, none}, black), ui::PresenterAction::ShowAgain);
}

TEST(InputPolicy, APasteTakesWhatTheFieldTakesOfItsFirstLine) {
    // Characters that the field refuses are skipped and do not end the text: "12abc3" gives 123.
    // Only the line break ends it, so 45 is never reached, and a paste that begins with a break
    // gives nothing.
    const struct {
        Place field;
        const char* pasted;
        const char* taken;
    } cases[] = {
        {Place::TextField, "Eva\tMária\r\nAdam", "EvaMária"},
        {Place::AmountBox, "12abc3\n45", "123"},
        {Place::AmountBox, "abc", ""}, // nothing: the field stays as it was
        {Place::TextField, "\nEva", ""},
    };
    for (const auto& c : cases) {
        // The filter works on decoded text, so the á of Mária is handled as a letter and not as
        // separate bytes; the result is encoded again for the comparison.
        EXPECT_EQ(ui::encodeUtf8(ui::takenFromPaste(c.field, ui::decodeUtf8(c.pasted))), c.taken)
            << c.pasted;
    }
}

TEST(InputPolicy, APointerEventAtTheSamePlaceIsNoMove) {
    // The same coordinates are no move, and a difference of one in a single coordinate already is.
    EXPECT_FALSE(ui::pointerMoved({10, 20}, {10, 20}));
    EXPECT_TRUE(ui::pointerMoved({10, 20}, {11, 20}));
}

} // namespace
