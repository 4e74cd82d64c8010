#!/usr/bin/env python3
"""Runs a program and its floor alternately and prints medians and ratios.

    run_program_bench.py --label Qt --program CMD... --floor CMD... [--runs N] [--race-seconds S]
                         [--racing-only | --first-paint-only [--budget B] [--title T] |
                          --presenting]

Each command is given as one string and is run as:  CMD MODE LAUNCH_NS [SECONDS]
with MODE startup or race, or with --presenting, present, present-draw-page and race-presenting
where LAUNCH_NS is CLOCK_MONOTONIC just before the start. The programs print "key value" lines.
Runs alternate program, floor, floor, program, ... so that a noisy machine hits both alike.
Prints one Markdown row per figure to standard output; with --racing-only, only the processor
time of racing (for comparing one program with itself, as with a screen reader listening);
with --first-paint-only, only the first paint (for a clock other than the programs' own, such as
from_outside.sh, against a floor other than the racing one); with --presenting, the time from the
request to present (the program's F5, the floor's own call) to the first full-screen frame, and
racing full screen against the floor drawing the same number at the same size full screen.
"""

import argparse
import shlex
import statistics
import subprocess
import sys
import time


def run_once(command, mode, race_seconds, timeout):
    argv = shlex.split(command) + [mode, str(time.monotonic_ns())]
    if mode.startswith("race"):
        argv.append(str(race_seconds))
    # Output to a file-like pipe is fine for native programs; Wine's helpers are started with
    # their output sent elsewhere by the command itself.
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          timeout=timeout, check=True, text=True)
    figures = {}
    for line in done.stdout.splitlines():
        key, _, value = line.partition(" ")
        try:
            figures[key] = float(value)
        except ValueError:
            pass
    return figures


def collect(commands, mode, runs, race_seconds):
    results = {name: [] for name in commands}
    names = list(commands)
    for run in range(runs):
        # Each goes first in every other pair: whatever the previous run leaves behind (a
        # process still being torn down, a warm cache) falls on both alike.
        for name in names if run % 2 == 0 else reversed(names):
            results[name].append(
                run_once(commands[name], mode, race_seconds, timeout=race_seconds + 120))
    return results


def median(samples, key):
    values = [s[key] for s in samples if key in s]
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--label", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--race-runs", type=int, default=3)
    parser.add_argument("--race-seconds", type=int, default=10)
    only = parser.add_mutually_exclusive_group()
    only.add_argument("--racing-only", action="store_true")
    only.add_argument("--first-paint-only", action="store_true")
    only.add_argument("--presenting", action="store_true")
    parser.add_argument("--budget", type=float, default=1.25)
    parser.add_argument("--title", default="first paint")
    args = parser.parse_args()
    commands = {"program": args.program, "floor": args.floor}
    if args.presenting:
        return presenting(args, commands)

    startup = None if args.racing_only else collect(commands, "startup", args.runs,
                                                    args.race_seconds)
    if args.first_paint_only:
        print_rows(args.label, [(args.title, "ms", startup, "first_paint_ms", args.budget,
                                 args.runs)])
        return 0
    race = collect(commands, "race", args.race_runs, args.race_seconds)
    racing = (f"processor time, {args.race_seconds} s racing", "s", race, "race_cpu_s", 1.25,
              args.race_runs)
    if args.racing_only:
        print_rows(args.label, [racing])
        return 0
    print_rows(args.label, [
        ("first paint", "ms", startup, "first_paint_ms", 1.25, args.runs),
        ("peak memory (whole demonstration)", "KiB", race, "peak_kib", 1.10, args.race_runs),
        racing,
    ])
    print_intervals(args.label, race, args.race_runs)
    return 0


def print_intervals(label, race, runs):
    for key, title in (("interval_median_ms", "repaint interval, median"),
                       ("interval_worst_ms", "repaint interval, worst")):
        program = median(race["program"], key)
        floor = median(race["floor"], key)
        print(f"| {label} | {title} | {program:.1f} ms | {floor:.1f} ms | "
              f"{program / floor:.2f}x | - | {runs} |")


def presenting(args, commands):
    present = collect(commands, "present", args.runs, args.race_seconds)
    on_draw_page = collect(commands, "present-draw-page", args.runs, args.race_seconds)
    race = collect(commands, "race-presenting", args.race_runs, args.race_seconds)
    # The press to the frame against the floor's own move to full screen, on the introduction
    # (the program's first page, with the most text) and on the draw page (the show, whose number
    # the floor draws); the cadence's budgets are absolute.
    for where, results in (("", present), (", on the draw page", on_draw_page)):
        print_rows(args.label, [(f"F5 to the first full-screen frame{where}", "ms", results,
                                 "present_ms", 1.25, args.runs)])
        if any("leave_ms" in sample for sample in results["program"]):
            print_rows(args.label, [(f"Esc to the first frame in the window{where}", "ms",
                                     results, "leave_ms", 1.25, args.runs)])
    program = median(present["program"], "present_cpu_ms")
    floor = median(present["floor"], "present_cpu_ms")
    print(f"| {args.label} | processor time, F5 to the first full-screen frame | "
          f"{program:.1f} ms | {floor + 0.0:.1f} ms | {ratio_text(program, floor)} | - | {args.runs} |")
    print_rows(args.label, [(f"processor time, {args.race_seconds} s racing full screen", "s",
                             race, "race_cpu_s", 1.25, args.race_runs)])
    for key, title, budget in (("interval_median_ms", "repaint interval, median", 10.5),
                               ("interval_worst_ms", "repaint interval, worst", 25)):
        program = median(race["program"], key)
        floor = median(race["floor"], key)
        verdict = "within" if program <= budget else "OVER"
        print(f"| {args.label} | {title} | {program:.1f} ms | {floor:.1f} ms | "
              f"{ratio_text(program, floor)} | {budget:g} ms {verdict} | {args.race_runs} |")
    return 0


def ratio_text(program, floor):
    # Wine counts processor time in steps of 10 ms: a floor may show none at all.
    return f"{program / floor:.2f}x" if floor else "-"


def print_rows(label, rows):
    for title, unit, results, key, budget, runs in rows:
        program = median(results["program"], key)
        floor = median(results["floor"], key)
        ratio = program / floor if floor else float("nan")
        verdict = "within" if ratio <= budget else "OVER"
        print(f"| {label} | {title} | {program:.1f} {unit} | {floor:.1f} {unit} | "
              f"{ratio:.2f}x | {budget:.2f}x {verdict} | {runs} |")


if __name__ == "__main__":
    sys.exit(main())
