// Micro-benchmarks of the logic on the in-memory test bed.
#include "forms/f_kalmiseno.h"
#include "ui/controls.h"
#include "ui/headless/headless_form.h"
#include "wizard/winner_line.h"

#include <benchmark/benchmark.h>

namespace {

// A program standing on the draw page, its message answered.
struct OnDrawPage {
    ui::headless::HeadlessToolkit toolkit;
    forms::Tlosuj form{toolkit};
    ui::headless::HeadlessForm& user = dynamic_cast<ui::headless::HeadlessForm&>(form.form());
    OnDrawPage() {
        user.click("Button2");
        user.click("Button2");
    }
};

void tick(benchmark::State& state) {
    OnDrawPage program;
    program.user.click("Button3");
    for (auto _ : state)
        program.user.tick();
}
BENCHMARK(tick);

// One stop: the ticker halts and a winner line is built and shown.
void drawPressWithReveal(benchmark::State& state) {
    OnDrawPage program;
    for (auto _ : state) {
        state.PauseTiming();
        if (program.form.logic().drawStep() == 4) {
            program.user.click("Button1");
            program.user.click("Button2");
        }
        program.user.click("Button3"); // start
        state.ResumeTiming();
        program.user.click("Button3"); // stop and reveal
    }
}
BENCHMARK(drawPressWithReveal);

// Start, stop, start, stop, start, stop, and Back/Next to stand ready for the next one.
void sixPressDraw(benchmark::State& state) {
    OnDrawPage program;
    for (auto _ : state) {
        for (int press = 0; press < 6; ++press)
            program.user.click("Button3");
        state.PauseTiming();
        program.user.click("Button1");
        program.user.click("Button2");
        state.ResumeTiming();
    }
}
BENCHMARK(sixPressDraw);

void winnerLine(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(wizard::winnerLine("Ľudmila Šťúr", "Bratislava", 10'000'000));
}
BENCHMARK(winnerLine);

} // namespace

BENCHMARK_MAIN();
