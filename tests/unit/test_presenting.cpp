#include "forms/f_kalmiseno_layout.h"
#include "ui/presenting.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using ui::PresenterAction;
using ui::PresenterKey;

TEST(Presenting, TheFormReachesAsFarAsItsPagesAndItsNavigationButtons) {
    EXPECT_EQ(ui::designExtent(forms::losujLayout()), (ui::Size{617, 409}));
}

// The largest factor at which 617 x 409 fits, and the contents centred on the monitor.
TEST(Presenting, OneFactorFitsTheFormToTheMonitorAndCentresIt) {
    struct Case {
        ui::Size monitor;
        int number;       // the big number's 80-pixel font
        int winnerLine;   // a winner line's 25-pixel height
        ui::Rect centred; // the contents on the monitor
    };
    const Case cases[] = {
        {{1024, 768}, 133, 41, {0, 44, 1024, 679}},     // width binds: 1.66
        {{1920, 1080}, 211, 66, {145, 0, 1629, 1080}},  // height binds: 2.64
        {{3840, 2160}, 422, 132, {291, 0, 3258, 2160}}, // 5.28
        {{617, 409}, 80, 25, {0, 0, 617, 409}},         // exactly the form
        {{320, 240}, 41, 13, {0, 14, 320, 212}},        // a small screen shrinks it
    };
    const ui::Size extent{617, 409};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monitor.width << "x" << c.monitor.height);
        const ui::LayoutScale scale = ui::presentingScale({}, extent, c.monitor);
        EXPECT_TRUE(scale.presenting());
        EXPECT_EQ(scale.fontPixels(80), c.number);
        EXPECT_EQ(scale.formFontPixels(25), c.winnerLine)
            << "the form font grows by the same factor";
        EXPECT_EQ(scale.length(25), c.winnerLine);
        const ui::Rect centred = ui::centredContents(scale, extent, c.monitor);
        EXPECT_EQ(centred, c.centred);
        EXPECT_LE(centred.width, c.monitor.width);
        EXPECT_LE(centred.height, c.monitor.height);
    }
}

TEST(Presenting, TheScreensDpiDoesNotChangeTheFactor) {
    const ui::LayoutScale atHighDpi = ui::presentingScale({192, 26}, {617, 409}, {1920, 1080});
    EXPECT_EQ(atHighDpi.length(409), 1080);
    EXPECT_EQ(atHighDpi.formFontPixels(11), 29);
}

TEST(Presenting, TheWindowGoesToTheMonitorThatHoldsMostOfIt) {
    const std::array<ui::Rect, 2> monitors{{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}};
    EXPECT_EQ(ui::monitorHoldingMost({100, 100, 645, 444}, monitors), 0U);
    EXPECT_EQ(ui::monitorHoldingMost({1000, 100, 645, 444}, monitors), 1U); // 365 of 645 there
    EXPECT_EQ(ui::monitorHoldingMost({900, 100, 645, 444}, monitors), 0U);
    EXPECT_EQ(ui::monitorHoldingMost({5000, 5000, 645, 444}, monitors), 0U); // off every screen
}

TEST(Presenting, WhatEachKeyDoesOnEachPage) {
    struct Case {
        PresenterKey key;
        ui::PresenterState state;
        PresenterAction action;
    };
    const ui::PresenterState winners{false, false, false};
    const ui::PresenterState winnersShown{true, false, false};
    const ui::PresenterState audience{false, false, true};
    const ui::PresenterState audienceShown{true, false, true};
    const ui::PresenterState black{true, true, true};
    const Case cases[] = {
        {PresenterKey::F5, winners, PresenterAction::StartPresenting},
        {PresenterKey::F5, audienceShown, PresenterAction::StartPresenting},
        {PresenterKey::F11, audience, PresenterAction::StartPresenting},
        {PresenterKey::F11, winnersShown, PresenterAction::StopPresenting},
        {PresenterKey::Escape, audienceShown, PresenterAction::StopPresenting},
        {PresenterKey::Escape, winners, PresenterAction::PassOn},
        // The remote's keys run the draw on the audience page only, presenting or not.
        {PresenterKey::PageDown, audience, PresenterAction::PressDraw},
        {PresenterKey::Right, audienceShown, PresenterAction::PressDraw},
        {PresenterKey::PageDown, winnersShown, PresenterAction::PassOn},
        {PresenterKey::Right, winners, PresenterAction::PassOn},
        {PresenterKey::PageUp, audienceShown, PresenterAction::Swallow},
        {PresenterKey::Left, audience, PresenterAction::Swallow},
        {PresenterKey::Up, audienceShown, PresenterAction::Swallow},
        {PresenterKey::Down, audienceShown, PresenterAction::Swallow},
        {PresenterKey::Up, winnersShown, PresenterAction::PassOn},
        {PresenterKey::Black, audienceShown, PresenterAction::BlackScreen},
        {PresenterKey::Black, audience, PresenterAction::PassOn},
        {PresenterKey::Black, winnersShown, PresenterAction::PassOn},
        // A black screen: the next key only brings the show back, whatever it is.
        {PresenterKey::PageDown, black, PresenterAction::ShowAgain},
        {PresenterKey::Escape, black, PresenterAction::ShowAgain},
        {PresenterKey::Other, black, PresenterAction::ShowAgain},
        {PresenterKey::Other, audienceShown, PresenterAction::PassOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key) << ", presenting "
                                        << c.state.presenting << ", black " << c.state.blackScreen
                                        << ", audience page " << c.state.onAudiencePage);
        EXPECT_EQ(ui::presenterAction(c.key, c.state), c.action);
    }
}

TEST(Presenting, AClickOnABlackScreenOnlyBringsTheShowBack) {
    EXPECT_EQ(ui::presenterClick({true, true, true}), PresenterAction::ShowAgain);
    EXPECT_EQ(ui::presenterClick({true, false, true}), PresenterAction::PassOn);
    EXPECT_EQ(ui::presenterClick({false, false, true}), PresenterAction::PassOn);
}

} // namespace
