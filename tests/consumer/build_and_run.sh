#!/usr/bin/env bash
# build_and_run.sh BUILD_DIR WORK_DIR: what another project gets from this one.
#  - The Development component of the built tree, installed into WORK_DIR/prefix, holds the
#    public headers under include/rizeriveva/, the libraries and the CMake package, and nothing
#    of the demonstration or of the private detail/ headers; the consumer program next to this
#    script is configured against it alone, built and run headless.
#  - A parent project that adds this one with add_subdirectory gets the libraries but neither
#    the tests, nor the demonstration, nor the Designer plugin (configured only).
# The consumer is built with the compiler in CXX and the flags in CXXFLAGS and LDFLAGS, as CMake
# reads them: those of the library, its sanitizers included.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
source "$here/consumer_lib.sh"
take_dirs "BUILD_DIR WORK_DIR" 2 2 "$@"

install_development

for demo_file in bin/demo_app share/applications share/icons share/metainfo; do
    [ ! -e "$prefix/$demo_file" ] || fail "the Development component installed $demo_file"
done
[ -f "$prefix/include/rizeriveva/component/HZTaskBar.h" ] ||
    fail "no include/rizeriveva/component/HZTaskBar.h"
[ -f "$prefix/include/rizeriveva/core/Classes.h" ] || fail "no include/rizeriveva/core/Classes.h"
stray_headers=$(find "$prefix" -name '*.h' -not -path "$prefix/include/rizeriveva/*")
[ -z "$stray_headers" ] || fail "headers outside include/rizeriveva/: $stray_headers"
detail_dirs=$(find "$prefix" -type d -name detail)
[ -z "$detail_dirs" ] || fail "private headers installed: $detail_dirs"
# Every header that an installed header includes of ours must be installed too.
while IFS= read -r included; do
    [ -f "$prefix/include/$included" ] || fail "an installed header includes $included, not installed"
done < <(grep -rhoE '^#include <rizeriveva/[^>]+>' "$prefix/include" | sed -E 's/^#include <(.*)>/\1/' |
    sort -u)
for library in librizeriveva_platform.a librizeriveva_component.a RIZErivEvaConfig.cmake; do
    [ -n "$(find "$prefix" -name "$library")" ] || fail "$library was not installed"
done

echo "== build the consumer against the installed package"
build_and_run_consumer "$prefix"

echo "== configure a parent project that adds this one"
mkdir -p "$work_dir/parent"
cat >"$work_dir/parent/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(rizeriveva_parent LANGUAGES CXX)
add_subdirectory("$source_dir" riz)
EOF
quietly cmake -S "$work_dir/parent" -B "$work_dir/parent/build" -G Ninja
targets=$(cmake --build "$work_dir/parent/build" --target help)
for wanted in rizeriveva_platform rizeriveva_component rizeriveva_qt; do
    grep -qE "^$wanted:" <<<"$targets" || fail "the parent project has no target $wanted"
done
for unwanted in demo_app demo_lib platform_tests component_tests rizeriveva_designer; do
    ! grep -qE "^$unwanted:" <<<"$targets" || fail "the parent project builds $unwanted"
done
tests=$(ctest --test-dir "$work_dir/parent/build" -N)
grep -q "Total Tests: 0" <<<"$tests" || fail "the parent project has tests: $tests"

echo "OK"
