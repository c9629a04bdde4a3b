#!/usr/bin/env bash
# Start-up to a visible window, side by side with a bare Qt window of the same (maximised) size:
# each program in turn, ROUNDS times, on a private X server with a window manager; a round ends
# when the window manager has mapped the program's window. Prints the median of each and its
# ratio to the bare window.
# usage: bench/windows/startup.sh BUILD_DIR [DISPLAY_NUMBER] [ROUNDS]
set -euo pipefail
build=$(cd "$1" && pwd)
display=${2:-99}
rounds=${3:-15}
tmp=$(mktemp -d)
mkdir -m 700 "$tmp/xdg" "$tmp/home"
export XDG_RUNTIME_DIR="$tmp/xdg" HOME="$tmp/home" DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
sleep 0.5
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

# Milliseconds from the start of the program to its window being visible.
time_to_window() {
    local title=$1
    shift
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A times
for _ in $(seq "$rounds"); do
    times[bare]+="$(time_to_window "Bare window" "$build/bench/windows/bare_window") "
    times[quizrunner]+="$(time_to_window "Multiple Choice Test #1" "$build/runner/quizrunner") "
    times[quizbuilder]+="$(time_to_window "Record Editor" "$build/editor/quizbuilder") "
done
bare=$(tr ' ' '\n' <<<"${times[bare]}" | grep . | median)
for program in bare quizrunner quizbuilder; do
    m=$(tr ' ' '\n' <<<"${times[$program]}" | grep . | median)
    printf '%-12s median %4d ms  (%s x the bare window)\n' "$program" "$m" "$(awk -v a="$m" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')"
done
