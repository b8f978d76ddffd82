#!/usr/bin/env python3
"""Medians and ranges of Google Benchmark repetitions, and of the ratio of
each pair named on the command line, repetition by repetition:
    ratios.py RESULTS.json NUMERATOR DENOMINATOR [NUMERATOR DENOMINATOR ...]
with benchmark names as the JSON gives them (without "/repeats:N")."""
import json
import statistics
import sys
from collections import defaultdict

runs = defaultdict(list)
with open(sys.argv[1]) as results:
    for run in json.load(results)["benchmarks"]:
        if run.get("run_type") == "iteration":
            runs[run["run_name"]].append(run["real_time"])

pairs = sys.argv[2:]
if len(pairs) % 2 != 0:
    sys.exit(f"ratios.py: {pairs[-1]} has no denominator")
missing = sorted(set(pairs) - runs.keys())
if missing:
    sys.exit(f"ratios.py: no runs of {', '.join(missing)} in {sys.argv[1]}")
for name, times in runs.items():
    print(f"{name}: median {statistics.median(times):.4g}, range {min(times):.4g} to {max(times):.4g} "
          f"({len(times)} runs)")
for numerator, denominator in zip(pairs[::2], pairs[1::2]):
    ratios = [a / b for a, b in zip(runs[numerator], runs[denominator])]
    print(f"{numerator} / {denominator}: median {statistics.median(ratios):.3g}, "
          f"range {min(ratios):.3g} to {max(ratios):.3g} ({len(ratios)} pairs)")
