#!/usr/bin/env bash
# callgrind.sh [--programs "ours qtface"] [SCENARIO...]: the instructions that the timed work of
# each scenario executes, the demonstration's (ours) and the Qt face's program's (qtface)
# against the peer's, counted by callgrind on the offscreen platform. Unlike times, the counts
# do not depend on what else the machine is doing, so they judge small differences that the
# timings of bench/run.sh scatter. Needs valgrind and the benchmarks that bench/run.sh builds
# (build/bench); all scenarios take five to ten minutes a program, most of it opening children.
set -euo pipefail
cd "$(dirname "$0")/.."
compared=(ours qtface)
if [[ ${1:-} == --programs ]]; then
    read -r -a compared <<<"$2"
    shift 2
fi
dir=build/bench
out=$dir/callgrind
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD/$out/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"

# scenario, the functions that hold its timed work, what one count is divided by (1, or the
# children opened or closed in one iteration)
rows=(
    "startup_to_first_paint TimedStart 1"
    "open_children TimedOpen 254"
    "close_children TimedClose 254"
    "add_one_child/254 TimedOpen 1"
    "rearrange_buttons ToggleWidth 1"
    "rearrange_buttons_and_repaint ToggleWidth,PaintWatch::Wait 1"
)
wanted=("$@")

# count PROGRAM SCENARIO FUNCTIONS DIVISOR: instructions per iteration inside the functions.
count() {
    local program=$1 scenario=$2 functions=$3 divisor=$4 toggles=() function
    for function in ${functions//,/ }; do toggles+=("--toggle-collect=*$function*"); done
    local name=$out/$program-${scenario//\//_}
    valgrind --tool=callgrind --collect-atstart=no "${toggles[@]}" \
        --callgrind-out-file="$name.out" "$dir/bench/task_bar_bench_$program" \
        --benchmark_filter="^$scenario(/|\$)" --benchmark_format=json >"$name.json" 2>"$name.log"
    python3 - "$name.out" "$name.json" "$divisor" <<'PY'
import json, sys
totals = next(int(l.split()[1]) for l in open(sys.argv[1]) if l.startswith("totals:"))
iterations = json.load(open(sys.argv[2]))["benchmarks"][0]["iterations"]
print(totals // iterations // int(sys.argv[3]))
PY
}

printf '%-32s %14s' "scenario (per child or change)" "peer Ir"
for program in "${compared[@]}"; do printf ' %14s %7s' "$program Ir" ratio; done
printf '\n'
for row in "${rows[@]}"; do
    read -r scenario functions divisor <<<"$row"
    if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $scenario "* ]]; then continue; fi
    peer=$(count peer "$scenario" "$functions" "$divisor")
    printf '%-32s %14d' "$scenario" "$peer"
    for program in "${compared[@]}"; do
        counted=$(count "$program" "$scenario" "$functions" "$divisor")
        printf ' %14d %6.3fx' "$counted" "$(python3 -c "print($counted / $peer)")"
    done
    printf '\n'
done
