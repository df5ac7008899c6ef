#!/usr/bin/env python3
"""Prints the comparison table of a bench/run.sh run.

Usage: summarise.py RESULTS_DIR

Reads PROGRAM-PLATFORM-REPETITION[-GROUP].json (Google Benchmark's JSON output) for the
programs "ours" (the demonstration on our class library), "qtface" (the plain-Qt peer with our
Qt face in place of its bar) and "peer" (the plain-Qt peer), and compares each of the first two
with the peer. For every scenario, platform and compared program: the median over the
repetitions of the program's wall-clock time (or counter) and of the peer's; the paired ratio,
the median over the repetitions of program / peer within one repetition (above 1 means the
program is slower or larger), which cancels what the machine's drift does to both runs of a
pair; the ratio of the medians; the ratio of the minimums; and the paired ratio of the processor
times (the program's own; on X the server's work is not in it). Then the rows whose paired ratio
is above LIMIT.
"""

import collections
import json
import pathlib
import re
import statistics
import sys

PEER = "peer"
# The programs compared with the peer, in the order of their rows.
COMPARED = ("ours", "qtface")
# A compared program's row is pointed out when its paired ratio is above this.
LIMIT = 1.05
NAME = re.compile(
    r"(?P<program>ours|qtface|peer)-(?P<platform>[^-]+)-(?P<repetition>\d+)(-[a-z_]+)?\.json$")
# What Google Benchmark adds to a name for the settings of a run.
SETTINGS = re.compile(r"/(iterations:\d+|real_time)")
# Counters that are reported as rows of their own, with their unit.
COUNTERS = {
    "kib_per_child": "KiB",
    "x_requests_per_child": "requests",
    "x_replies_awaited_per_child": "replies",
    "x_requests_per_change": "requests",
    "x_replies_awaited_per_change": "replies",
}


def figures():
    """{(scenario, platform): {program: {repetition: value}}}"""
    return collections.defaultdict(lambda: collections.defaultdict(dict))


def read(results):
    """Wall-clock times and counters, the processor times of the timed rows, each row's unit,
    and the scenarios in the order they first ran."""
    values, cpu, units, order = figures(), figures(), {}, {}
    paths = sorted(pathlib.Path(results).glob("*.json"), key=lambda path: path.stat().st_mtime)
    for path in paths:
        match = NAME.search(path.name)
        if not match:
            continue
        program, repetition = match["program"], int(match["repetition"])
        for run in json.loads(path.read_text())["benchmarks"]:
            if run.get("error_occurred"):
                print(f"{path.name}: {run['name']}: {run.get('error_message')}", file=sys.stderr)
                continue
            name = SETTINGS.sub("", run["name"])
            order.setdefault(name, len(order))
            key = (name, match["platform"])
            values[key][program][repetition] = run["real_time"]
            cpu[key][program][repetition] = run["cpu_time"]
            units[key] = run["time_unit"]
            for counter in [c for c in COUNTERS if c in run]:
                key = (f"{name} {counter}", match["platform"])
                values[key][program][repetition] = run[counter]
                units[key] = COUNTERS[counter]
    return values, cpu, units, order


def ratio(program, peer):
    """program / peer as the table shows it; a dash when the peer's figure is 0."""
    return f"{program / peer:.2f}x" if peer else "-"


def paired(by_program, program):
    """The median of program / peer over the repetitions that both ran, or None."""
    ours, peer = by_program[program], by_program[PEER]
    pairs = [ours[r] / peer[r] for r in ours if r in peer and peer[r]]
    return statistics.median(pairs) if pairs else None


def shown(value):
    return "-" if value is None else f"{value:.2f}x"


def main():
    values, cpu, units, order = read(sys.argv[1])
    header = ("scenario", "platform", "unit", "program", "median", "peer median",
              "paired ratio", "ratio of medians", "min ratio", "cpu paired ratio", "runs")
    rows, above = [], []
    # Scenarios in the order they ran, each followed by its counters; offscreen before xcb.
    keys = sorted(values, key=lambda key: (order[key[0].split(" ")[0]], key[0], key[1]))
    for scenario, platform in keys:
        by_program = values[(scenario, platform)]
        peer = list(by_program[PEER].values())
        for program in COMPARED:
            figures_of = list(by_program[program].values())
            if not figures_of or not peer:
                continue
            paired_ratio = paired(by_program, program)
            cpu_of = cpu.get((scenario, platform))
            cpu_ratio = shown(paired(cpu_of, program)) if cpu_of else ""
            row = (scenario, platform, units[(scenario, platform)], program,
                   f"{statistics.median(figures_of):.3f}", f"{statistics.median(peer):.3f}",
                   shown(paired_ratio),
                   ratio(statistics.median(figures_of), statistics.median(peer)),
                   ratio(min(figures_of), min(peer)), cpu_ratio,
                   f"{len(figures_of)}/{len(peer)}")
            rows.append(row)
            if paired_ratio is not None and paired_ratio > LIMIT:
                above.append(row)
    widths = [max(len(str(row[k])) for row in [header] + rows) for k in range(len(header))]
    for row in [header, tuple("-" * w for w in widths)] + rows:
        print(" | ".join(str(cell).ljust(width) for cell, width in zip(row, widths)))
    print()
    if above:
        print(f"Above {LIMIT:.2f}x the peer's (paired ratio):")
        for row in above:
            print(f"  {row[3]}: {row[0]} on {row[1]}: {row[6]}")
    else:
        print(f"No row above {LIMIT:.2f}x the peer's (paired ratio).")


if __name__ == "__main__":
    main()
