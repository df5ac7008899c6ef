#!/usr/bin/env bash
# random_campaign.sh [--driver demo|face] [--seeds N] [--first-seed S] [--events N] [--build DIR]
#                    [--progress SECONDS]
#
# A long campaign of seeded random events (one process): N seeds from S on, each a session of
# the given number of events, with the invariants checked after every event. The driver is the
# demonstration's (random_events: user events on the demonstration) or the Qt face's
# (face_random_events: host calls and user input on a plain Qt host of the face). Shows
# progress as it goes and reports the events played and the rate; a failure prints its seed
# and the shortest event list that still fails.
set -euo pipefail
cd "$(dirname "$0")/.."

driver=demo
seeds=1000
first_seed=1
events=1000
build=build/normal
progress=30
while [[ $# -gt 0 ]]; do
    case $1 in
        --driver) driver=$2 ;;
        --seeds) seeds=$2 ;;
        --first-seed) first_seed=$2 ;;
        --events) events=$2 ;;
        --build) build=$2 ;;
        --progress) progress=$2 ;;
        *) echo "random_campaign.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done

# A campaign that cannot start says why: the build's own words, then which step failed.
fail() {
    echo "random_campaign.sh: $1" >&2
    exit 1
}
case $driver in
    demo) program=random_events ;;
    face) program=face_random_events ;;
    *) echo "random_campaign.sh: unknown driver $driver (demo or face)" >&2; exit 2 ;;
esac
if [[ ! -f $build/build.ninja ]]; then
    bash scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ||
        fail "could not configure and build $build (its output is above)"
fi
if ! output=$(cmake --build "$build" --target "$program" 2>&1); then
    printf '%s\n' "$output" >&2
    fail "the driver, $program, does not build in $build (the build's output is above)"
fi

last_seed=$((first_seed + seeds - 1))
echo "== random campaign of $program: seeds $first_seed-$last_seed, $events events each, $build"
export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
status=0
"$build/tests/$program" --seeds "$first_seed-$last_seed" --events "$events" \
    --progress "$progress" || status=$?
echo "== finished with status $status after $(( $(date +%s) - start )) s"
exit "$status"
