#!/usr/bin/env bash
# build_and_run.sh BUILD_DIR WORK_DIR: the package as a build without CMake gets it.
#  - The Development component, installed into WORK_DIR/prefix, holds rizeriveva-qt.pc, which
#    pkg-config finds there (PKG_CONFIG_PATH) and resolves to that prefix;
#  - qt_consumer.cpp, compiled and linked with the compiler in CXX and pkg-config's flags
#    alone, runs headless;
#  - so does the class library's consumer (tests/consumer/main.cpp), which reads a stored
#    layout: its classes' registrations reach a program linked with plain -l flags. Its headers
#    are C++20, which it asks for itself.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cxx=${CXX:-c++}
source "$here/../consumer/consumer_lib.sh"
take_dirs "BUILD_DIR WORK_DIR" 2 2 "$@"

install_development
pc_files=$(find "$prefix" -name rizeriveva-qt.pc)
[ "$(wc -w <<<"$pc_files")" = 1 ] || fail "not one rizeriveva-qt.pc installed: ${pc_files:-none}"
[ "$(basename "$(dirname "$pc_files")")" = pkgconfig ] || fail "$pc_files is not in a pkgconfig folder"
export PKG_CONFIG_PATH=$(dirname "$pc_files")

echo "== pkg-config resolves the package to $prefix"
quietly pkg-config --exists --print-errors rizeriveva-qt
flags=$(pkg-config --cflags --libs rizeriveva-qt)
echo "$flags"
include_dir=$(pkg-config --variable=includedir rizeriveva-qt)
[ "$(realpath "$include_dir")" = "$prefix/include" ] || fail "includedir is $include_dir"
[ -f "$include_dir/rizeriveva/qt/TaskBar.h" ] || fail "no rizeriveva/qt/TaskBar.h in $include_dir"
grep -q -- "-lQt6Widgets" <<<"$flags" || fail "the flags do not bring Qt's widgets"

echo "== build and run the Qt program with these flags alone"
# shellcheck disable=SC2086 # the flags are words
quietly "$cxx" "$here/qt_consumer.cpp" -o "$work_dir/qt_consumer" $flags
QT_QPA_PLATFORM=offscreen "$work_dir/qt_consumer"

echo "== build and run the class library's consumer with them"
# shellcheck disable=SC2086
quietly "$cxx" -std=c++20 "$here/../consumer/main.cpp" -o "$work_dir/consumer" $flags
QT_QPA_PLATFORM=offscreen "$work_dir/consumer"
echo "OK"
