#!/usr/bin/env bash
# Time from start to a visible window, side by side in one run: an empty Qt window, then both
# programs from the build tree and, when installed, from the system. Median of N starts each.
#   bash bench/startup/startup.sh BUILD_DIR [DISPLAY_NUMBER] [N]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
display=":${2:-99}"
runs=${3:-15}

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Milliseconds until a window with this title is mapped.
time_to_window() {
    local title=$1 start pid
    shift
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended without a window" >&2; exit 1; }
    done
    echo $((($(date +%s%N) - start) / 1000000))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
    local name=$1 title=$2
    shift 2
    local times
    times=$(for _ in $(seq "$runs"); do time_to_window "$title" "$@"; done | median)
    printf '%-28s %5s ms\n' "$name" "$times"
}

cd "$(mktemp -d)"
measure "bare Qt window" "Bare Qt window" "$build/bench/startup/bare_window"
measure "quizrunner (build tree)" "Multiple Choice Test #1" "$build/runner/quizrunner"
measure "quizbuilder (build tree)" "Record Editor" "$build/editor/quizbuilder"
if [ -x /usr/bin/quizrunner ]; then
    measure "quizrunner (installed)" "Multiple Choice Test #1" /usr/bin/quizrunner
    measure "quizbuilder (installed)" "Record Editor" /usr/bin/quizbuilder
fi
