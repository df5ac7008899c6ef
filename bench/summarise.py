#!/usr/bin/env python3
"""Prints the comparison table of a bench/run.sh run.

Usage: summarise.py RESULTS_DIR

Reads PROGRAM-PLATFORM-REPETITION[-GROUP].json (Google Benchmark's JSON output) for the
programs "ours" and "peer". For every scenario and platform: the median over the repetitions of
each program's wall-clock time (or counter); the paired ratio, the median over the repetitions
of ours / peer within one repetition (above 1 means ours is slower or larger), which cancels
what the machine's drift does to both runs of a pair; the ratio of the medians; the ratio of the
minimums; and the paired ratio of the processor times (the program's own; on X the server's
work is not in it).
"""

import collections
import json
import pathlib
import re
import statistics
import sys

NAME = re.compile(
    r"(?P<program>ours|peer)-(?P<platform>[^-]+)-(?P<repetition>\d+)(-[a-z_]+)?\.json$")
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


def ratio(ours, peer):
    """ours / peer as the table shows it; a dash when the peer's figure is 0."""
    return f"{ours / peer:.2f}x" if peer else "-"


def paired_ratio(by_program):
    """The median of ours / peer over the repetitions that both programs ran."""
    ours, peer = by_program["ours"], by_program["peer"]
    pairs = [ours[r] / peer[r] for r in ours if r in peer and peer[r]]
    return f"{statistics.median(pairs):.2f}x" if pairs else "-"


def main():
    values, cpu, units, order = read(sys.argv[1])
    header = ("scenario", "platform", "unit", "ours median", "peer median", "paired ratio",
              "ratio of medians", "min ratio", "cpu paired ratio", "runs")
    rows = []
    # Scenarios in the order they ran, each followed by its counters; offscreen before xcb.
    keys = sorted(values, key=lambda key: (order[key[0].split(" ")[0]], key[0], key[1]))
    for scenario, platform in keys:
        by_program = values[(scenario, platform)]
        ours, peer = list(by_program["ours"].values()), list(by_program["peer"].values())
        if not ours or not peer:
            continue
        cpu_ratio = paired_ratio(cpu[(scenario, platform)]) if (scenario, platform) in cpu else ""
        rows.append((scenario, platform, units[(scenario, platform)],
                     f"{statistics.median(ours):.3f}", f"{statistics.median(peer):.3f}",
                     paired_ratio(by_program),
                     ratio(statistics.median(ours), statistics.median(peer)),
                     ratio(min(ours), min(peer)), cpu_ratio, f"{len(ours)}/{len(peer)}"))
    widths = [max(len(str(row[k])) for row in [header] + rows) for k in range(len(header))]
    for row in [header, tuple("-" * w for w in widths)] + rows:
        print(" | ".join(str(cell).ljust(width) for cell, width in zip(row, widths)))


if __name__ == "__main__":
    main()
