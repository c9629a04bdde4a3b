#!/usr/bin/env bash
# Speaks the correct answer of every spelling question into the WAV file the question names,
# small mono files beside the lesson. Needs espeak-ng and sox (Debian packages of those names).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/lessons"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

grep '^question:' "$here/source/spelling.lesson" | while IFS='|' read -r _ word _ _ _ sound; do
    word=$(echo "$word" | sed 's/^ *//; s/ *$//')
    # The lesson names files the Windows way (SPELLING\01.WAV); they are kept in lower case, as
    # the runner finds them without regard to letter case.
    file=$(echo "$sound" | sed 's/^ *//; s/ *$//' | tr '\\' '/' | tr '[:upper:]' '[:lower:]')
    mkdir -p "$out/$(dirname "$file")"
    espeak-ng -s 140 -w "$tmp" "$word"
    sox "$tmp" -r 11025 -c 1 -b 16 "$out/$file" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.1 0.1
done
