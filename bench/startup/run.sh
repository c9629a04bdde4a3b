#!/usr/bin/env bash
# Times both programs and two bare Qt windows of the same size (a label that shows a line of text:
# the floor for a program that shows text; and a plain widget, which draws no text and loads no
# font) from fork to their first window being mapped, first drawn and done drawing (settled: its
# last paint), side by side in one run, alternating, and prints the medians and the ratios to the
# bare windows; and both
# programs again with the German translation loaded, against themselves in English. Given another
# build, its programs run in the same rounds (runner_o, editor_o), to compare two trees.
#
#   bash bench/startup/run.sh [BUILD_DIR] [ROUNDS] [OTHER_BUILD_DIR]
#
# Needs Xvfb and dbus-daemon; starts an X server and a session bus of its own and stops them
# afterwards.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build-test}" && pwd)
rounds=${2:-21}
other=${3:+$(cd "$3" && pwd)}
watch="$build/bench/startup/mapwatch"
bare="$build/bench/startup/barewindow"
runner="$build/runner/quizrunner"
editor="$build/editor/quizbuilder"
for f in "$watch" "$bare" "$runner" "$editor" ${other:+"$other/runner/quizrunner" "$other/editor/quizbuilder"}; do
    [ -x "$f" ] || { echo "missing $f: build the tree first" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb_pid=""
bus_pid=""
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/xdg"
# What the programs keep for the user (the runner its history) stays in the folder.
export XDG_RUNTIME_DIR="$tmp/xdg" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

source "$top/bench/support/xserver.sh"
read -r xvfb_pid display < <(start_x 1920x1080 "$tmp")
[ -n "$display" ] || exit 1
export DISPLAY="$display"
# A session bus, as every desktop has: without one each Qt program would start a bus of its own.
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
    read -r address
    read -r pid
    printf 'export DBUS_SESSION_BUS_ADDRESS=%q; bus_pid=%q\n' "$address" "$pid"
})"

field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
size_of() { local line; line=$("$watch" --settle 0 "$@"); echo "$(field width <<<"$line") $(field height <<<"$line")"; }

read -r runner_w runner_h < <(size_of "$runner")
read -r editor_w editor_h < <(size_of "$editor")

# A warm-up round so that the first figures do not carry the cold page cache.
for cmd in "$bare $runner_w $runner_h" "$bare $runner_w $runner_h --text" "$runner" "$bare $editor_w $editor_h" \
    "$bare $editor_w $editor_h --text" "$editor"; do
    $watch $cmd >/dev/null
done

: >"$tmp/results"
for i in $(seq "$rounds"); do
    # Alternate the order so that neither side always runs right after the other.
    if [ $((i % 2)) -eq 0 ]; then order=(bare_r text_r runner ${other:+runner_o} runner_de bare_e text_e editor ${other:+editor_o} editor_de); else
        order=(runner_de ${other:+runner_o} runner text_r bare_r editor_de ${other:+editor_o} editor text_e bare_e)
    fi
    for name in "${order[@]}"; do
        case $name in
        bare_r) line=$("$watch" "$bare" "$runner_w" "$runner_h") ;;
        text_r) line=$("$watch" "$bare" "$runner_w" "$runner_h" --text) ;;
        runner) line=$("$watch" "$runner") ;;
        bare_e) line=$("$watch" "$bare" "$editor_w" "$editor_h") ;;
        text_e) line=$("$watch" "$bare" "$editor_w" "$editor_h" --text) ;;
        editor) line=$("$watch" "$editor") ;;
        runner_de) line=$(LANGUAGE=de "$watch" "$runner") ;;
        editor_de) line=$(LANGUAGE=de "$watch" "$editor") ;;
        runner_o) line=$("$watch" "$other/runner/quizrunner") ;;
        editor_o) line=$("$watch" "$other/editor/quizbuilder") ;;
        esac
        echo "$name $(field map_ms <<<"$line") $(field draw_ms <<<"$line") $(field settled_ms <<<"$line") $(field peak_kb <<<"$line")" >>"$tmp/results"
    done
done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
col() { awk -v n="$1" -v c="$2" '$1==n {print $c}' "$tmp/results" | median; }

printf "%d rounds on Xvfb %s, runner window %sx%s, editor window %sx%s\n" \
    "$rounds" "$display" "$runner_w" "$runner_h" "$editor_w" "$editor_h"
printf "%-10s %10s %10s %10s %10s\n" "" "map ms" "drawn ms" "settled ms" "peak kB"
for name in bare_r text_r runner runner_de ${other:+runner_o} bare_e text_e editor editor_de ${other:+editor_o}; do
    printf "%-10s %10s %10s %10s %10s\n" "$name" "$(col $name 2)" "$(col $name 3)" "$(col $name 4)" "$(col $name 5)"
done
echo "text_r, text_e: a label showing a line of text of the runner's and of the editor's size; bare_r, bare_e: a plain"
echo "Qt widget of those sizes; _de: in German${other:+; _o: $other}"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
for pair in "runner text_r" "editor text_e" "runner bare_r" "editor bare_e" "runner_de runner" "editor_de editor" \
    ${other:+"runner_o text_r" "editor_o text_e" "runner runner_o" "editor editor_o"}; do
    set -- $pair
    printf "%s / %s: map %sx, first drawn %sx, settled %sx, peak memory %sx\n" "$1" "$2" \
        "$(ratio "$(col "$1" 2)" "$(col "$2" 2)")" "$(ratio "$(col "$1" 3)" "$(col "$2" 3)")" \
        "$(ratio "$(col "$1" 4)" "$(col "$2" 4)")" "$(ratio "$(col "$1" 5)" "$(col "$2" 5)")"
done
