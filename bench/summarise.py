#!/usr/bin/env python3
"""Prints the comparison table of a bench/run.sh run.

Usage: summarise.py RESULTS_DIR

Reads PROGRAM-PLATFORM-REPETITION.json (Google Benchmark's JSON output) for the programs
"ours" and "peer". For every scenario and platform: the median over the repetitions of each
program's wall-clock time (or counter), the ratio of the medians (ours / peer, above 1 means
ours is slower or larger), the ratio of the minimums and the ratio of the median processor
times (the program's own; on X the server's work is not in it).
"""

import collections
import json
import pathlib
import re
import statistics
import sys

NAME = re.compile(r"(?P<program>ours|peer)-(?P<platform>[^-]+)-(?P<repetition>\d+)\.json$")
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


def read(results):
    """{(scenario, platform): {program: [value, ...]}} for wall-clock times and counters, the
    same for the processor times of the timed rows, and each row's unit."""
    values = collections.defaultdict(lambda: collections.defaultdict(list))
    cpu = collections.defaultdict(lambda: collections.defaultdict(list))
    units = {}
    for path in sorted(pathlib.Path(results).glob("*.json")):
        match = NAME.search(path.name)
        if not match:
            continue
        for run in json.loads(path.read_text())["benchmarks"]:
            if run.get("error_occurred"):
                print(f"{path.name}: {run['name']}: {run.get('error_message')}", file=sys.stderr)
                continue
            name = SETTINGS.sub("", run["name"])
            key = (name, match["platform"])
            values[key][match["program"]].append(run["real_time"])
            cpu[key][match["program"]].append(run["cpu_time"])
            units[key] = run["time_unit"]
            for counter in [c for c in COUNTERS if c in run]:
                key = (f"{name} {counter}", match["platform"])
                values[key][match["program"]].append(run[counter])
                units[key] = COUNTERS[counter]
    return values, cpu, units


def ratio(ours, peer):
    """ours / peer as the table shows it; a dash when the peer's figure is 0."""
    return f"{ours / peer:.2f}x" if peer else "-"


def median_ratio(by_program):
    return ratio(statistics.median(by_program["ours"]), statistics.median(by_program["peer"]))


def main():
    values, cpu, units = read(sys.argv[1])
    header = ("scenario", "platform", "unit", "ours median", "peer median", "ratio", "min ratio",
              "cpu ratio", "runs")
    rows = []
    # Scenarios in the order they ran, each followed by its counters; offscreen before xcb.
    first_seen = {}
    for scenario, _ in values:
        first_seen.setdefault(scenario.split(" ")[0], len(first_seen))
    order = sorted(values, key=lambda key: (first_seen[key[0].split(" ")[0]], key[0], key[1]))
    for scenario, platform in order:
        by_program = values[(scenario, platform)]
        ours, peer = by_program.get("ours", []), by_program.get("peer", [])
        if not ours or not peer:
            continue
        cpu_ratio = median_ratio(cpu[(scenario, platform)]) if (scenario, platform) in cpu else ""
        rows.append((scenario, platform, units[(scenario, platform)],
                     f"{statistics.median(ours):.3f}", f"{statistics.median(peer):.3f}",
                     median_ratio(by_program), ratio(min(ours), min(peer)), cpu_ratio,
                     f"{len(ours)}/{len(peer)}"))
    widths = [max(len(str(row[k])) for row in [header] + rows) for k in range(len(header))]
    for row in [header, tuple("-" * w for w in widths)] + rows:
        print(" | ".join(str(cell).ljust(width) for cell, width in zip(row, widths)))


if __name__ == "__main__":
    main()
