# Shared by the scripts that check what other projects and users get from this one. Sourced;
# take_dirs sets $build_dir and $work_dir (the scratch folder) from the calling script's arguments.

# take_dirs USAGE MIN MAX ARG...: the calling script's first two arguments as $build_dir (the
# build tree) and $work_dir (its scratch folder, emptied); with fewer than MIN or more than MAX
# arguments it prints the script's USAGE and exits with status 2.
take_dirs() {
    local usage=$1 min=$2 max=$3
    shift 3
    if (($# < min || $# > max)); then
        echo "usage: $0 $usage" >&2
        exit 2
    fi
    build_dir=$(realpath "$1")
    work_dir=$(realpath -m "$2")
    rm -rf "$work_dir"
    mkdir -p "$work_dir"
}

# Installs the Development component of the build tree into $prefix, $work_dir/prefix: the
# package as another project on this machine gets it.
install_development() {
    prefix=$work_dir/prefix
    echo "== install the Development component into $prefix"
    quietly cmake --install "$build_dir" --prefix "$prefix" --component Development
}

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

# build_against_prefix NAME SOURCE BUILD PREFIX [cmake options...]: configures the project in
# SOURCE into BUILD against the package under PREFIX alone, checks that it found it there (and
# nowhere else on the machine), and builds it. NAME says whose build it was.
build_against_prefix() {
    local name=$1 source=$2 build=$3 prefix=$4 found
    shift 4
    quietly cmake -S "$source" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" "$@"
    found=$(sed -n 's/^RIZErivEva_DIR:PATH=//p' "$build/CMakeCache.txt")
    case $found in
    "$prefix"/*) ;;
    *) fail "$name found the package in '$found', not under $prefix" ;;
    esac
    quietly cmake --build "$build"
}

# build_and_run_consumer PREFIX: the consumer program (tests/consumer), built against the
# package under PREFIX alone and run headless.
build_and_run_consumer() {
    local prefix=$1 source_dir
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    build_against_prefix "the consumer" "$source_dir" "$work_dir/consumer" "$prefix"
    QT_QPA_PLATFORM=offscreen "$work_dir/consumer/consumer"
}
