#!/usr/bin/env bash
# Builds both programs and starts one: quizrunner (the default) or quizbuilder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-quizrunner}
case "$program" in
quizrunner) dir=runner ;;
quizbuilder) dir=editor ;;
*) echo "usage: $0 [quizrunner|quizbuilder]" >&2; exit 2 ;;
esac

"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build" --target "$program" -j "$(nproc)"
exec "$top/build/$dir/$program"
