#include "forms/f_kalmiseno_layout.h"
#include "ui/presenting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using ui::PresenterAction;
using ui::PresenterKey;

const auto withoutNavigation = [](std::string_view name) {
    return name != "Button1" && name != "Button2";
};

TEST(Presenting, WhatTheFormShowsIsItsPagesFrameAndItsNavigationButtons) {
    EXPECT_EQ(ui::designBox(forms::losujLayout()), (ui::Rect{16, 8, 601, 401}));
    EXPECT_EQ(ui::designBox(forms::losujLayout(), withoutNavigation), (ui::Rect{16, 8, 601, 369}))
        << "on the audience page, Back and Next hide";
}

// The largest factor at which the pages' frame with Back and Next fits the central 93% of the
// monitor, and the form placed so that what shows stands centred.
TEST(Presenting, OneFactorFitsTheFormToTheSafeAreaAndCentresIt) {
    struct Case {
        ui::Size monitor;
        int number;        // the big number's 80-pixel font
        int winnerLine;    // a winner line's 19-pixel font
        ui::Rect form;     // the form's corner, and its size up to the box's far edges
        ui::Rect audience; // the same while Back and Next hide
    };
    const Case cases[] = {
        {{1024, 768}, 127, 30, {11, 53, 977, 648}, {11, 79, 977, 597}},       // width binds
        {{1920, 1080}, 200, 48, {167, 18, 1545, 1024}, {167, 58, 1545, 944}}, // height binds
        {{3840, 2160}, 401, 95, {335, 36, 3090, 2048}, {335, 116, 3090, 1888}},
        {{1280, 1024}, 158, 38, {13, 99, 1222, 810}, {13, 131, 1222, 746}},
        {{617, 409}, 76, 18, {9, 7, 583, 387}, {9, 22, 583, 356}}, // the form's own size shrinks
        {{320, 240}, 39, 9, {4, 17, 304, 201}, {4, 25, 304, 186}},
    };
    const ui::Rect box = ui::designBox(forms::losujLayout());
    const ui::Rect audienceBox = ui::designBox(forms::losujLayout(), withoutNavigation);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monitor.width << "x" << c.monitor.height);
        const ui::LayoutScale scale = ui::presentingScale({}, box, c.monitor);
        EXPECT_TRUE(scale.presenting());
        EXPECT_EQ(scale.fontPixels(80), c.number);
        EXPECT_EQ(scale.fontPixels(19), c.winnerLine);
        EXPECT_EQ(scale.formFontPixels(19), c.winnerLine) << "the form font grows alike";
        EXPECT_EQ(ui::presentedContents(scale, box, c.monitor), c.form);
        EXPECT_EQ(ui::presentedContents(scale, audienceBox, c.monitor), c.audience);
    }
}

// For screens of many sizes, what shows (with Back and Next, and without) has equal margins left
// and right and top and bottom (a pixel apart at most, for an odd remainder), leaves the outer
// 3.5% on every side clear, and a factor any larger would not.
TEST(Presenting, WhatShowsStandsCentredClearOfTheEdgesAtTheLargestFactor) {
    const ui::Rect box = ui::designBox(forms::losujLayout());
    const ui::Rect audienceBox = ui::designBox(forms::losujLayout(), withoutNavigation);
    const auto margins = [](const ui::LayoutScale& scale, const ui::Rect& shown, ui::Size monitor) {
        const ui::Rect form = ui::presentedContents(scale, shown, monitor);
        const int left = form.left + scale.length(shown.left);
        const int top = form.top + scale.length(shown.top);
        const int right = monitor.width - form.left - scale.length(shown.left + shown.width);
        const int bottom = monitor.height - form.top - scale.length(shown.top + shown.height);
        return std::array{left, right, top, bottom};
    };
    for (const ui::Size monitor :
         {ui::Size{640, 480}, ui::Size{800, 600}, ui::Size{1024, 768}, ui::Size{1280, 720},
          ui::Size{1280, 800}, ui::Size{1366, 768}, ui::Size{1400, 1050}, ui::Size{1600, 1200},
          ui::Size{1920, 1080}, ui::Size{1920, 1200}, ui::Size{2560, 1440}, ui::Size{3440, 1440},
          ui::Size{3840, 2160}, ui::Size{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << monitor.width << "x" << monitor.height);
        const ui::LayoutScale scale = ui::presentingScale({}, box, monitor);
        const ui::Rect safe = ui::safeArea(monitor);
        EXPECT_GE(safe.left * 1000, monitor.width * 35);
        EXPECT_GE(safe.top * 1000, monitor.height * 35);
        for (const ui::Rect& shown : {box, audienceBox}) {
            const auto [left, right, top, bottom] = margins(scale, shown, monitor);
            EXPECT_LE(std::abs(left - right), 1) << left << " and " << right;
            EXPECT_LE(std::abs(top - bottom), 1) << top << " and " << bottom;
            EXPECT_GE(std::min(left, right), safe.left);
            EXPECT_GE(std::min(top, bottom), safe.top);
        }
        ui::LayoutScale larger = scale;
        larger.zoom->numerator += 1;
        const auto [left, right, top, bottom] = margins(larger, box, monitor);
        EXPECT_TRUE(std::min(left, right) < safe.left || std::min(top, bottom) < safe.top)
            << "a larger factor still fits: not the largest";
    }
}

TEST(Presenting, TheScreensDpiDoesNotChangeTheFactor) {
    const ui::Rect box = ui::designBox(forms::losujLayout());
    const ui::LayoutScale atHighDpi = ui::presentingScale({192, 26}, box, {1920, 1080});
    EXPECT_EQ(atHighDpi.length(409) - atHighDpi.length(8), 1004);
    EXPECT_EQ(atHighDpi.formFontPixels(11), 28);
}

TEST(Presenting, TheWindowGoesToTheMonitorThatHoldsMostOfIt) {
    const std::array<ui::Rect, 2> monitors{{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}};
    EXPECT_EQ(ui::monitorHoldingMost({100, 100, 645, 444}, monitors), 0U);
    EXPECT_EQ(ui::monitorHoldingMost({1000, 100, 645, 444}, monitors), 1U); // 365 of 645 there
    EXPECT_EQ(ui::monitorHoldingMost({900, 100, 645, 444}, monitors), 0U);
    EXPECT_EQ(ui::monitorHoldingMost({5000, 5000, 645, 444}, monitors), 0U); // off every screen
}

// F5 shows on the projector: the first monitor that is not the primary one, wherever the window
// stands; F11 on the monitor that holds most of the window; with one monitor, both on that one.
TEST(Presenting, F5PicksTheProjectorAndF11TheWindowsMonitor) {
    using ui::ShowOn;
    struct Case {
        const char* what;
        std::vector<ui::Rect> monitors;
        std::size_t primary;
        ui::Rect window;
        std::size_t f5;
        std::size_t f11;
    };
    const ui::Rect laptop{0, 0, 1920, 1080};
    const ui::Rect projector{1920, 0, 1280, 1024};
    const ui::Rect opens{637, 318, 645, 444}; // centred on the whole desktop: on the laptop
    const Case cases[] = {
        {"where it opens", {laptop, projector}, 0, opens, 1, 0},
        {"dragged onto the projector", {laptop, projector}, 0, {2200, 100, 645, 444}, 1, 1},
        {"straddling, most on the laptop", {laptop, projector}, 0, {1500, 100, 645, 444}, 1, 0},
        {"straddling, most on the projector", {laptop, projector}, 0, {1700, 100, 645, 444}, 1, 1},
        {"the primary listed second", {projector, laptop}, 1, opens, 0, 1},
        {"three monitors: the first that is not primary",
         {laptop, projector, {3200, 0, 800, 600}},
         0,
         opens,
         1,
         0},
        {"one monitor", {laptop}, 0, opens, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::presentingMonitor(ShowOn::Projector, c.window, c.monitors, c.primary), c.f5);
        EXPECT_EQ(ui::presentingMonitor(ShowOn::WindowsMonitor, c.window, c.monitors, c.primary),
                  c.f11);
    }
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
        {PresenterKey::F11, audience, PresenterAction::StartPresentingHere},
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
