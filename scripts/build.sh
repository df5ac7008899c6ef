#!/usr/bin/env bash
# build.sh DIR [--target NAME] [cmake options...]: configures and builds into DIR (all of it, or
# only NAME and what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
target=()
if [ "${1:-}" = --target ]; then
    target=(--target "$2")
    shift 2
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Clones in other folders share the cache.
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
    # What ccache needs to cache sources compiled with a precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" "${target[@]}"
