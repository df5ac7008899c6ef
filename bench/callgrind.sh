#!/usr/bin/env bash
# callgrind.sh: instructions per re-arrangement of the 256 task buttons, ours against the peer,
# counted by callgrind on the offscreen platform; unlike times, the counts do not depend on
# what else the machine is doing. Needs valgrind and the benchmarks that bench/run.sh builds
# (build/bench); takes a few minutes, most of it opening the children under callgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/bench
out=$dir/callgrind
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD/$out/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"

# count PROGRAM SCENARIO FUNCTION...: instructions per iteration inside the functions.
count() {
    local program=$1 scenario=$2 toggles=() function
    shift 2
    for function in "$@"; do toggles+=("--toggle-collect=*$function*"); done
    local name=$out/$program-$scenario
    valgrind --tool=callgrind --collect-atstart=no "${toggles[@]}" \
        --callgrind-out-file="$name.out" "$dir/bench/task_bar_bench_$program" \
        --benchmark_filter="^$scenario/" --benchmark_format=json >"$name.json" 2>"$name.log"
    python3 - "$name.out" "$name.json" <<'PY'
import json, sys
totals = next(int(l.split()[1]) for l in open(sys.argv[1]) if l.startswith("totals:"))
iterations = json.load(open(sys.argv[2]))["benchmarks"][0]["iterations"]
print(totals // iterations)
PY
}

printf '%-32s %14s %14s %7s\n' scenario "ours Ir" "peer Ir" ratio
for scenario in rearrange_buttons rearrange_buttons_and_repaint; do
    functions=(ToggleWidth)
    [ "$scenario" = rearrange_buttons_and_repaint ] && functions+=(PaintWatch::Wait)
    declare -A per_change=()
    for program in ours peer; do
        per_change[$program]=$(count "$program" "$scenario" "${functions[@]}")
    done
    printf '%-32s %14d %14d %6.2fx\n' "$scenario" "${per_change[ours]}" "${per_change[peer]}" \
        "$(python3 -c "print(${per_change[ours]} / ${per_change[peer]})")"
done
