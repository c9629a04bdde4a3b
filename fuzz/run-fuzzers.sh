#!/usr/bin/env bash
# Runs fuzz targets side by side and fails when any of them finds a crash, a leak, undefined
# behaviour or a broken property. Each starts from its inputs: the seed corpus (corpus/NAME) and
# what fuzzing found before (regressions/NAME), which are all run first.
#   smoke: then COUNT runs from the fixed seed 1, the same every time.
#   long: then fuzzing for COUNT seconds from a seed of the clock, to find what is new.
# New inputs go to a work folder, so the committed folders stay as they are; what a target found
# lands in the build folder as NAME-crash-... and the like: add it to regressions/NAME with the
# fix (regressions/README.md).
# Usage: run-fuzzers.sh smoke|long BUILD_FOLDER FUZZ_SOURCE_FOLDER TARGET:COUNT...
set -euo pipefail
mode=$1 build=$2 source=$3
shift 3
[ "$mode" = smoke ] || [ "$mode" = long ] || { echo "run-fuzzers.sh: smoke or long, not $mode" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What a target leaves in the temporary folder, also when a fault stops it, goes with the work
# folder.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The smoke run is the same every time only when the targets are: Qt's hashes get a fixed seed, and
# addresses (which the fuzzer sees in comparisons) stay the same with address randomisation off and
# an environment of the same size whoever starts it.
same_runs=()
if [ "$mode" = smoke ]; then
    same_runs=(env -i PATH=/usr/bin:/bin TMPDIR="$TMPDIR" ASAN_OPTIONS="$ASAN_OPTIONS"
        UBSAN_OPTIONS="$UBSAN_OPTIONS" QT_HASH_SEED=0)
    setarch "$(uname -m)" -R true 2>/dev/null && same_runs+=(setarch "$(uname -m)" -R)
fi

names=()
pids=()
for entry in "$@"; do
    target=${entry%%:*} count=${entry##*:}
    name=${target#fuzz_}
    if [ "$mode" = smoke ]; then bound=(-runs="$count" -seed=1 -reload=0); else bound=(-max_total_time="$count"); fi
    mkdir -p "$work/$name"
    inputs=("$source/corpus/$name")
    [ -d "$source/regressions/$name" ] && inputs+=("$source/regressions/$name")
    "${same_runs[@]}" "$build/$target" "${bound[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/$name-" "$work/$name" "${inputs[@]}" >"$build/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done

failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$' || echo "?")
        echo "fuzz $name: $runs runs, nothing found"
    else
        failed=1
        echo "fuzz $name FAILED (input saved as $build/$name-*):"
        tail -n 40 "$build/$name.log"
    fi
done
exit $failed
