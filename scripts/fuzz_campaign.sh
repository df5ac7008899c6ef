#!/usr/bin/env bash
# fuzz_campaign.sh [--time SECONDS | --runs N] [TARGET...]
#
# Builds the stored-layout fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build/fuzz) and runs a campaign on each target in turn (by
# default all of them, 20 minutes each, one job). The campaign starts from the corpus kept in
# tests/fuzz/corpus/TARGET; afterwards the inputs that reached new code are merged back into it.
# Faults land in build/fuzz/artifacts/TARGET/; replay one with `build/fuzz/tests/fuzz/TARGET FILE`
# and keep it in the corpus once mended. Logs with libFuzzer's execution and coverage figures
# are in build/fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=1200)
targets=()
while (($#)); do
    case $1 in
    --time) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    -h | --help) sed -n 2,10p "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
    esac
done
((${#targets[@]})) || targets=(layout_text_fuzzer layout_form_fuzzer)

bash scripts/setup.sh fuzz
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
fi
cmake -S . -B build/fuzz -G Ninja "${launcher[@]}" -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIZ_FUZZ=ON -DRIZ_BUILD_DEMO=OFF >/dev/null
cmake --build build/fuzz --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0
mkdir -p build/fuzz/logs
for target in "${targets[@]}"; do
    kept=tests/fuzz/corpus/$target
    work=build/fuzz/corpus/$target
    mkdir -p "$work" "build/fuzz/artifacts/$target"
    cp -n "$kept"/* "$work"/ 2>/dev/null || true
    echo "== $target (log: build/fuzz/logs/$target.log)"
    status=0
    "build/fuzz/tests/fuzz/$target" "$work" "${limit[@]}" -timeout=20 \
        -rss_limit_mb=2048 -max_len=8192 -dict=tests/fuzz/layout.dict -print_final_stats=1 \
        -artifact_prefix="build/fuzz/artifacts/$target/" >"build/fuzz/logs/$target.log" 2>&1 ||
        status=$?
    grep -E "^#[0-9]+[[:space:]]+(DONE|INITED)|Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss" \
        "build/fuzz/logs/$target.log" || true
    "build/fuzz/tests/fuzz/$target" -merge=1 "$kept" "$work" >>"build/fuzz/logs/$target.log" 2>&1
    if ((status != 0)); then
        echo "$target found a fault: see build/fuzz/logs/$target.log" >&2
        exit "$status"
    fi
done
