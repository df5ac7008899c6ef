#!/usr/bin/env bash
# build_examples.sh BUILD_DIR WORK_DIR: builds the example programs (examples/) as a user's
# project would, with the README's commands: the Development component of the built tree
# installed into WORK_DIR/prefix, each example configured against that prefix alone and built
# into WORK_DIR/NAME, where the whole-life scenarios of the examples run it.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/consumer/consumer_lib.sh"
take_dirs "BUILD_DIR WORK_DIR" 2 2 "$@"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$source_dir CCACHE_NOHASHDIR=true
fi

install_development

for example in mdi_editor top_level_windows; do
    echo "== build $example against the installed package"
    build_against_prefix "$example" "$source_dir/examples/$example" "$work_dir/$example" \
        "$prefix" "${launcher[@]}"
    [ -x "$work_dir/$example/$example" ] || fail "building $example made no program $example"
done
echo "OK"
