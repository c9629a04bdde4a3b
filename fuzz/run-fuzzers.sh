#!/usr/bin/env bash
# Runs fuzz targets side by side, each for SECONDS from its seed corpus, and fails when any of them
# finds a crash, a leak, undefined behaviour or a broken property. New inputs go to a work folder,
# so the committed corpus stays as it is; what a target found lands beside it in the build folder.
# Usage: run-fuzzers.sh SECONDS BUILD_FOLDER CORPUS_FOLDER TARGET...
set -euo pipefail
seconds=$1 build=$2 corpus=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

pids=()
for target in "$@"; do
    name=${target#fuzz_}
    mkdir -p "$work/$name"
    "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/$name-" "$work/$name" "$corpus/$name" >"$build/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!pids[@]}"; do
    name=${1#fuzz_}
    shift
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
