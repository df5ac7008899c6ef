# Shared by the scripts that check what other projects and users get from this one. Sourced;
# needs $work_dir, the scratch folder of the calling script.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a command quietly; its output is shown only when it fails.
quietly() {
    local log=$work_dir/last-command.log
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        fail "$*"
    fi
}

# build_and_run_consumer PREFIX: configures the consumer program (tests/consumer) against the
# package under PREFIX alone, checks that it found it there, builds it and runs it headless.
build_and_run_consumer() {
    local prefix=$1 source_dir found
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    quietly cmake -S "$source_dir" -B "$work_dir/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
    found=$(sed -n 's/^RIZErivEva_DIR:PATH=//p' "$work_dir/consumer/CMakeCache.txt")
    case $found in
    "$prefix"/*) ;;
    *) fail "the consumer found the package in '$found', not under $prefix" ;;
    esac
    quietly cmake --build "$work_dir/consumer"
    QT_QPA_PLATFORM=offscreen "$work_dir/consumer/consumer"
}
