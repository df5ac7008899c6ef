#!/usr/bin/env bash
# A random campaign whose driver does not build stops with the compiler's words and a line
# that says which step failed, not with a bare exit status.
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A build in which random_events does not compile.
mkdir "$scratch/project"
cat >"$scratch/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(broken LANGUAGES CXX)
add_executable(random_events broken.cpp)
CMAKE
echo 'int main() { return undeclared_name; }' >"$scratch/project/broken.cpp"
cmake -S "$scratch/project" -B "$scratch/build" -G Ninja >/dev/null || exit 1

bash "$source_dir/scripts/random_campaign.sh" --build "$scratch/build" --seeds 1 \
    >"$scratch/out" 2>"$scratch/err"
status=$?
failed=0
((status != 0)) || { echo "the campaign exited 0" >&2; failed=1; }
grep -q "random_campaign.sh: the driver, random_events, does not build in $scratch/build" \
    "$scratch/err" || { echo "no line says what failed" >&2; failed=1; }
grep -q "undeclared_name" "$scratch/err" || { echo "the compiler's words are lost" >&2; failed=1; }
if ((failed)); then
    echo "--- stdout" >&2; cat "$scratch/out" >&2
    echo "--- stderr" >&2; cat "$scratch/err" >&2
fi
exit "$failed"
