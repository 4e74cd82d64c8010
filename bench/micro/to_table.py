#!/usr/bin/env python3
"""Turns Google Benchmark's JSON output into rows of the benchmark table."""
import json
import sys

for bench in json.load(sys.stdin)["benchmarks"]:
    name, time, unit, iterations = (bench["name"], bench["real_time"], bench["time_unit"],
                                    bench["iterations"])
    print(f"| logic (test bed) | {name} | {time:.0f} {unit} | - | - | - | {iterations} iterations |")
