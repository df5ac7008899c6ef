#!/usr/bin/env bash
# page_example.sh BUILD_DIR WORK_DIR PAGE.md CLOSE_WINDOW: the page's example as its reader
# builds it. The page's first ```cpp block and its first ```cmake block (a whole
# CMakeLists.txt) are written out unchanged and built against the Development component,
# installed into WORK_DIR/prefix. The program runs on a virtual X server of its own (no window
# manager); once its main window is mapped and has run its event loop for a while, it is asked
# to close as a window manager asks (CLOSE_WINDOW sends WM_DELETE_WINDOW), and it must end by
# itself with exit status 0, having written nothing to its error output.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../consumer/consumer_lib.sh"
take_dirs "BUILD_DIR WORK_DIR PAGE.md CLOSE_WINDOW" 4 4 "$@"
page=$(realpath "$3")
close_window=$4
source "$here/../../scripts/xvfb.sh"

mkdir -p "$work_dir/example"

echo "== the example and its CMakeLists.txt from $page"
bash "$here/code_block.sh" cmake "$page" >"$work_dir/example/CMakeLists.txt"
# The target and its one source, as the page's CMakeLists.txt names them.
read -r target source < <(sed -nE 's/^add_executable\(([^ )]+) ([^ )]+)\)$/\1 \2/p' \
    "$work_dir/example/CMakeLists.txt")
[ -n "${source:-}" ] || fail "the page's CMakeLists.txt makes no program of one source"
bash "$here/code_block.sh" cpp "$page" >"$work_dir/example/$source"
grep -q 'RIZErivEva::qt' "$work_dir/example/CMakeLists.txt" ||
    fail "the page's CMakeLists.txt does not link RIZErivEva::qt"

install_development
echo "== build it against that package"
build_against_prefix "the example" "$work_dir/example" "$work_dir/build" "$prefix"

echo "== run it on a virtual X server, then close its window"
export XDG_RUNTIME_DIR=$work_dir/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
trap stop_xvfb EXIT
start_xvfb "$work_dir"
QT_QPA_PLATFORM=xcb "$work_dir/build/$target" 2>"$work_dir/stderr.txt" &
pid=$!
# Whatever happens, the example does not outlive the test.
trap 'kill "$pid" 2>/dev/null || true; stop_xvfb' EXIT
window=
for ((i = 0; i < 200; i++)); do
    kill -0 "$pid" 2>/dev/null || fail "the example ended before showing a window: $(cat "$work_dir/stderr.txt")"
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the example mapped no window within 20 s"
# Its event loop runs: it still answers after a while.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the example ended by itself: $(cat "$work_dir/stderr.txt")"
xwininfo -id "$window" | grep -q "Map State: IsViewable" || fail "the example's window went away"
"$close_window" "$window" || fail "the example's window does not take WM_DELETE_WINDOW"
for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$pid" 2>/dev/null || fail "the example still runs 10 s after its window was closed"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the example ended with status $status: $(cat "$work_dir/stderr.txt")"
[ ! -s "$work_dir/stderr.txt" ] || fail "the example wrote to its error output: $(cat "$work_dir/stderr.txt")"
echo "OK"
