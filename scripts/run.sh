#!/usr/bin/env bash
# Builds a program and starts it: quizrunner (the default), quizbuilder, or quizlesson with the
# arguments that follow.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-quizrunner}
case "$program" in
quizrunner) dir=runner ;;
quizbuilder) dir=editor ;;
quizlesson) dir=lessontool ;;
*) echo "usage: $0 [quizrunner|quizbuilder|quizlesson ARGUMENTS...]" >&2; exit 2 ;;
esac

# Build messages go to standard error, so that what the program writes can be piped.
"$top/scripts/deps.sh" >&2
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build" --target "$program" -j "$(nproc)" >&2
exec "$top/build/$dir/$program" "${@:2}"
