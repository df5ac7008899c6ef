#!/usr/bin/env bash
# run.sh [--repetitions N] [--platforms "offscreen xcb"] [--programs "ours qtface"]: builds the
# benchmarks (Release) in build/bench, runs the plain-Qt peer's, the demonstration's (ours) and
# the peer's with our Qt face in place of its bar (qtface) in turn, N times each on every
# platform (xcb on a virtual X server of its own), and prints one table comparing each of the
# chosen programs (--programs, both by default) with the peer.
# The raw results stay in build/bench/results. Then it runs the stored-layout scale benchmark.
# Installs what is missing on Debian 12, as root.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=15
platforms="offscreen xcb"
compared="ours qtface"
while (($#)); do
    case $1 in
    --repetitions) repetitions=$2 && shift 2 ;;
    --platforms) platforms=$2 && shift 2 ;;
    --programs) compared=$2 && shift 2 ;;
    *)
        echo "usage: $0 [--repetitions N] [--platforms \"offscreen xcb\"] [--programs \"ours qtface\"]" >&2
        exit 2
        ;;
    esac
done

bash scripts/setup.sh
dir=build/bench
read -r -a programs <<<"peer $compared"
for target in "${programs[@]/#/task_bar_bench_}" layout_scale_bench; do
    bash scripts/build.sh "$dir" --target "$target" -DCMAKE_BUILD_TYPE=Release -DRIZ_BUILD_BENCH=ON
done
results=$dir/results
rm -rf "$results"
mkdir -p "$results"
export XDG_RUNTIME_DIR=$PWD/$results/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"

source scripts/xvfb.sh
trap stop_xvfb EXIT
if [[ " $platforms " == *" xcb "* ]]; then
    start_xvfb "$results"
fi

# The scenarios in groups, one process each: a group's runs of the three programs follow each
# other within seconds, so that they meet the same machine. (This one's speed drifts between
# phases that last longer than that; a ratio of two runs far apart measures the drift.) Each
# group's first scenario may leave children that the next uses.
groups=(
    "open_children close_children"
    "startup_to_first_paint"
    "add_one_child"
    "rearrange_buttons rearrange_buttons_and_repaint"
)

# Every program runs on one and the same processor, the last: the processors of a virtual
# machine need not be equally fast (on one of two, each program ran its scenarios 1.7 times as
# long as on the other), and a pair whose two runs the scheduler put on different ones measured
# that. The X server is left to the others.
pinned=()
if command -v taskset >/dev/null && (($(nproc) > 1)); then
    pinned=(taskset -c "$(($(nproc) - 1))")
fi

run() { # PROGRAM PLATFORM REPETITION GROUP
    local group=$4 filter
    filter="^(${group// /|})/"
    local name=$results/$1-$2-$3-${group%% *}
    QT_QPA_PLATFORM=$2 "${pinned[@]}" "$dir/bench/task_bar_bench_$1" --benchmark_filter="$filter" \
        --benchmark_out="$name.json" --benchmark_out_format=json >"$name.txt" 2>&1 ||
        { echo "task_bar_bench_$1 failed on $2:" >&2 && cat "$name.txt" >&2 && exit 1; }
}

for ((repetition = 1; repetition <= repetitions; repetition++)); do
    # Which program goes first turns, so that none always meets a warmer machine.
    first=$((repetition % ${#programs[@]}))
    order=("${programs[@]:first}" "${programs[@]:0:first}")
    for platform in $platforms; do
        echo "run $repetition/$repetitions on $platform" >&2
        for group in "${groups[@]}"; do
            for program in "${order[@]}"; do
                run "$program" "$platform" "$repetition" "$group"
            done
        done
    done
done
python3 bench/summarise.py "$results"

echo
echo "Stored layouts: write, read back and write again (time per component stays flat when linear),"
echo "and a 50 MB string (peak memory grows by a small multiple of the string):"
QT_QPA_PLATFORM=offscreen "$dir/bench/layout_scale_bench" --benchmark_counters_tabular=true
