#!/usr/bin/env bash
# Times the windows on real X servers (Xvfb) side by side with a bare label, alternating, and prints
# the medians: a key to its painted frame (N: the next question, A: an answer's mark) at the lesson
# font sizes 8, 24 and 60, and a resize to the full screen for every window, at 1920x1080 and at
# 3840x2160 with Qt's scale 2; and the runner's peak memory through a whole run beside a bare label.
#
#   bash bench/windows/run.sh [BUILD_DIR] [ROUNDS] [OTHER_WINDOWHOST]
#
# With OTHER_WINDOWHOST (a windowhost built from another version of the tree) every figure is
# taken of both, alternating, and printed side by side: this build first, then the other.
# Keys are pressed under a window manager (openbox, where installed), which keeps the windows
# maximised as a desktop does; resizes are made on a server without one, which would refuse to
# resize a maximised window. Starts its X servers and stops them afterwards.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build-test}" && pwd)
rounds=${2:-21}
other=${3:-}
watch="$build/bench/windows/framewatch"
host="$build/bench/windows/windowhost"
for f in "$watch" "$host" "$build/bench/windows/runmemory" ${other:+"$other"}; do
    [ -x "$f" ] || { echo "missing $f: build the tree first" >&2; exit 1; }
done

tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -m 700 "$tmp/xdg"
# What the programs and the window manager keep for the user (openbox its log) stays in the folder.
export XDG_RUNTIME_DIR="$tmp/xdg" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR

source "$top/bench/support/xserver.sh"
declare -A display
for screen in 1920x1080 3840x2160; do
    for wm in wm plain; do
        read -r pid name < <(start_x "$screen" "$tmp")
        [ -n "$name" ] || exit 1
        pids+=("$pid")
        display[$screen-$wm]=$name
        if [ "$wm" = wm ] && command -v openbox >/dev/null; then
            DISPLAY=$name openbox >/dev/null 2>&1 &
            pids+=($!)
        fi
    done
done
sleep 0.5

scale_of() { [ "$1" = 3840x2160 ] && echo 2 || echo 1; }
half_of() { [ "$1" = 3840x2160 ] && echo 1920x1080 || echo 1024x768; }

hosts=(now)
[ -n "$other" ] && hosts+=(other)
host_path() { [ "$1" = now ] && echo "$host" || echo "$other"; }
keyed=()
resized=()
for screen in 1920x1080 3840x2160; do
    for which in "${hosts[@]}"; do
        for what in "bare" "question 8" "question 24" "question 60"; do keyed+=("$which $screen $what"); done
        for what in bare question welcome results editor; do resized+=("$which $screen $what"); done
    done
done

: >"$tmp/results"
measure() { # LABEL DISPLAY SCALE FRAMEWATCH-ARGS...
    local label=$1 name=$2 scale=$3
    shift 3
    DISPLAY=$name QT_SCALE_FACTOR=$scale "$watch" "$@" | while read -r line; do
        echo "$label $line" >>"$tmp/results"
    done
}
# Every other round runs the configurations in the reverse order, so that none always runs right
# after another.
in_order() { # ROUND CONFIG...
    local round=$1
    shift
    if [ $((round % 2)) -eq 0 ]; then printf '%s\n' "$@" | tac; else printf '%s\n' "$@"; fi
}
for i in $(seq "$rounds"); do
    while read -r which screen what; do
        measure "$which $screen ${what// /@}" "${display[$screen-wm]}" "$(scale_of "$screen")" \
            --times 3 --keys na "$(host_path "$which")" $what
    done < <(in_order "$i" "${keyed[@]}")
    while read -r which screen what; do
        measure "$which $screen $what" "${display[$screen-plain]}" "$(scale_of "$screen")" \
            --times 3 --keys "" --resize "$(half_of "$screen"):$screen" "$(host_path "$which")" $what
    done < <(in_order "$i" "${resized[@]}")
    # The whole runner through a run of 45 questions, and a bare maximised label, for the peak memory.
    for what in $(in_order "$i" bare run); do
        echo "memory $what $(DISPLAY=${display[1920x1080-wm]} "$build/bench/windows/runmemory" "$what" 45)" >>"$tmp/results"
    done
done

median() { sort -g | awk '{a[NR]=$1} END {if (NR) print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2; else print "-"}'; }
samples() { # HOST SCREEN WHAT ACTION
    awk -v h="$1" -v s="$2" -v w="$3" -v a="action=$4" '$1==h && $2==s && $3==w && $4==a {sub("ms=","",$5); print $5}' "$tmp/results"
}
within() { awk -v limit="$1" '{n++; if ($1 >= 0 && $1 <= limit) k++} END {printf "%d/%d", k, n}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
# One column of figures for each build: the median, its ratio to the same build's bare label.
figures() { # SCREEN WHAT ACTION [16]
    local which m
    for which in "${hosts[@]}"; do
        m=$(samples "$which" "$1" "$2" "$3" | median)
        printf " %8s %5s" "$m" "$(ratio "$m" "$(samples "$which" "$1" bare "$3" | median)")"
        [ -n "${4:-}" ] && printf " %6s" "$(samples "$which" "$1" "$2" "$3" | within "$4")"
    done
    echo
}

printf "%d rounds, medians in ms and their ratio to the bare label; keys under %s, resizes without a\n" "$rounds" \
    "$(command -v openbox >/dev/null && echo openbox || echo 'no window manager')"
echo "window manager; columns: ${hosts[*]}"
for screen in 1920x1080 3840x2160; do
    echo "$screen, scale $(scale_of "$screen")"
    for action in n a; do
        for what in bare question@8 question@24 question@60; do
            printf "  %-3s %-14s" "${action^^}" "${what/@/ }"
            figures "$screen" "$what" "$action"
        done
    done
    for what in bare question welcome results editor; do
        printf "  %-18s" "resize $what"
        figures "$screen" "$what" resize 16
    done
done
echo "peak memory in kB at 1920x1080 (median), after 3 times N and A, or 3 resizes:"
for what in bare question@24 welcome results editor; do
    printf "  %-18s" "${what/@/ }"
    for which in "${hosts[@]}"; do
        kb=$(awk -v h="$which" -v w="$what" '$1==h && $2=="1920x1080" && $3==w && $4 ~ /^peak_kb=/ {sub("peak_kb=","",$4); print $4}' "$tmp/results" | median)
        printf " %10s %5s" "$kb" "$(ratio "$kb" "$(awk -v h="$which" '$1==h && $2=="1920x1080" && $3=="bare" && $4 ~ /^peak_kb=/ {sub("peak_kb=","",$4); print $4}' "$tmp/results" | median)")"
    done
    echo
done
memory() { awk -v w="$1" '$1=="memory" && $2==w {sub("peak_kb=","",$3); print $3}' "$tmp/results" | median; }
printf "peak memory at 1920x1080 (median) through a whole run of 45 questions: %s kB, %sx the bare label's %s kB\n" \
    "$(memory run)" "$(ratio "$(memory run)" "$(memory bare)")" "$(memory bare)"
