// The racing number for a long show, with whole draws along the way as a presenter repeats the
// demonstration: the memory figures stay flat from the start to the end, and the window still
// shows a whole draw at the end. And a hundred whole draws in a row (three starts and three
// stops, Back, Next and its message box dismissed): the heap no higher after the last than after
// an early one. Written once; each front end instantiates it with a soak type
// that gives its driver, its budget and its own memory figures:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, Soak, QtSoak);
//
// A soak type has:
//   using Driver = ...;                          the front end's behaviour driver
//   static std::unique_ptr<Driver> create();
//   static void tick(Driver&, long tick);        one tick as the front end delivers many in a row
//   static constexpr int warmUpDraws;            whole draws before the first figures,
//   static constexpr long warmUpTicksPerRace;    with so many ticks from Draw to STOP
//   static constexpr long measuredTicks;         racing ticks after the first figures,
//   static constexpr long ticksPerRace;          with so many from Draw to STOP
//   struct Figures;                              what the platform can measure of the process
//   static Figures measure();
//   static void print(const char* when, const Figures&);
//   // The figures after the warm-up, half-way through the measured ticks and at the end; each
//   // platform has its own exactness (a heap walk, glibc's figures, resident pages).
//   static void expectFlat(const Figures& start, const Figures& half, const Figures& end);
//   // The figures after an early draw, half-way and after the last: what an evening costs.
//   static void expectFlatOverDraws(const Figures& early, const Figures& half,
//                                   const Figures& last);
//   static const char* whyNoFigures();           nullptr where the figures can be read
#pragma once

#include "behaviour/driver.h"
#include "behaviour/expected_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace soak {

// The finished draw as the audience sees it: the three winner lines and the congratulation.
inline void expectTheWholeDrawShown(behaviour::Driver& d) {
    using behaviour::firstWinnerLine, behaviour::secondWinnerLine, behaviour::thirdWinnerLine;
    EXPECT_EQ((std::array{d.text("Label3"), d.text("Label6"), d.text("Label8")}),
              (std::array<std::string, 3>{firstWinnerLine, secondWinnerLine, thirdWinnerLine}));
    EXPECT_TRUE(d.shown("Label9")) << "the congratulation";
}

template <class Traits> class Soak : public ::testing::Test {
protected:
    typename Traits::Driver& d() { return *driver_; }

    // So many racing ticks, in races of so many from Draw to STOP. Each stop is at once followed
    // by the next start, and a finished draw by a fresh one (back to the winners page and on),
    // as a presenter repeats the show: every tick is a racing one.
    void race(long ticks, long ticksPerRace) {
        for (long tick = 0; tick < ticks; ++tick) {
            if (!racing())
                start();
            Traits::tick(d(), ticks_++);
            if (++ticksInRace_ == ticksPerRace)
                stop();
        }
    }
    // The rest of the draw under way, pressed without ticks.
    void finishDraw() {
        if (racing())
            stop();
        while (presses_ < 6) {
            start();
            stop();
        }
    }
    long ticks() const { return ticks_; }
    int draws() const { return draws_; }

private:
    bool racing() const { return presses_ % 2 == 1; }
    void start() {
        if (presses_ == 6) {
            d().click("Button1");
            d().click("Button2");
            presses_ = 0;
        }
        if (presses_ == 0)
            ++draws_;
        d().click("Button3"); // Draw: the number races
        ++presses_;
        ticksInRace_ = 0;
    }
    void stop() {
        d().click("Button3"); // STOP: the next winner's line shows
        ++presses_;
    }

    std::unique_ptr<typename Traits::Driver> driver_ = Traits::create();
    long ticks_ = 0;
    long ticksInRace_ = 0;
    int presses_ = 0; // in the draw under way
    int draws_ = 0;
};

TYPED_TEST_SUITE_P(Soak);

TYPED_TEST_P(Soak, RacingKeepsMemoryFlat) {
    using Traits = TypeParam;
    if (const char* why = Traits::whyNoFigures())
        GTEST_SKIP() << why;
    auto& d = this->d();
    d.click("Button2");
    d.click("Button2");
    ASSERT_EQ(d.shownPage(), "losuj");
    // After the warm-up every digit has been drawn and every line shown: buffers have their size.
    this->race(Traits::warmUpDraws * 3 * Traits::warmUpTicksPerRace, Traits::warmUpTicksPerRace);
    const typename Traits::Figures start = Traits::measure();
    this->race(Traits::measuredTicks / 2, Traits::ticksPerRace);
    const typename Traits::Figures half = Traits::measure();
    this->race(Traits::measuredTicks - Traits::measuredTicks / 2, Traits::ticksPerRace);
    const typename Traits::Figures end = Traits::measure();
    this->finishDraw();

    std::printf("soak: %ld racing ticks in %d draws\n", this->ticks(), this->draws());
    Traits::print("after the warm-up", start);
    Traits::print("half-way", half);
    Traits::print("at the end", end);
    Traits::expectFlat(start, half, end);

    // What the audience sees once the last draw is finished: the whole draw, as after the first.
    expectTheWholeDrawShown(d);
    EXPECT_FALSE(d.tickerRunning());
    EXPECT_FALSE(d.enabled("Button3")) << "Draw, once the draw is finished";
}

// Whatever a draw fills once (a glyph drawn, a button's look in each state, a buffer grown to its
// size) has been filled by the tenth; from there on a draw must cost nothing that stays.
TYPED_TEST_P(Soak, DrawsKeepTheHeapFlat) {
    using Traits = TypeParam;
    if (const char* why = Traits::whyNoFigures())
        GTEST_SKIP() << why;
    auto& d = this->d();
    d.click("Button2");
    d.click("Button2");
    ASSERT_EQ(d.shownPage(), "losuj");
    constexpr int earlyDraw = 10;
    constexpr int halfWay = 50;
    constexpr int lastDraw = 100;
    // A few ticks a race: the number shows a new value each time, and the draw stays quick.
    constexpr long ticksPerRace = 20;
    const auto drawUntil = [this](int draw) {
        while (this->draws() < draw)
            this->race(3 * ticksPerRace, ticksPerRace);
    };
    drawUntil(earlyDraw);
    const typename Traits::Figures early = Traits::measure();
    drawUntil(halfWay);
    const typename Traits::Figures half = Traits::measure();
    drawUntil(lastDraw);
    const typename Traits::Figures last = Traits::measure();

    std::printf("soak: %d whole draws\n", this->draws());
    Traits::print("after draw 10", early);
    Traits::print("after draw 50", half);
    Traits::print("after draw 100", last);
    Traits::expectFlatOverDraws(early, half, last);
    expectTheWholeDrawShown(d);
}

REGISTER_TYPED_TEST_SUITE_P(Soak, RacingKeepsMemoryFlat, DrawsKeepTheHeapFlat);

} // namespace soak
