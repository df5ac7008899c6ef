#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks reported; any report fails the run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Qt's per-user run-time folder, which a session provides and a CI machine may lack.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$PWD/build/runtime
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
fi

echo "== normal build"
bash scripts/build.sh build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build/normal --output-on-failure -j "$jobs"

echo "== sanitizer build"
# The benchmarks' figures mean nothing under the sanitizers; the normal build runs them once.
bash scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DRIZ_SANITIZE=ON -DRIZ_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
