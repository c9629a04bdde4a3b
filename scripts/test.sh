#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, starts a private sound
# server and a print server for the tests, runs every test, and stops the servers again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"

"$top/scripts/deps.sh" test

tmp=$(mktemp -d)
pulse_pid=""
cupsd_pid=""
queue_added=""
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
stop_services() {
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    if [ -n "$queue_added" ]; then
        $sudo lpadmin -x QuizTestPDF 2>/dev/null || true
        $sudo lpadmin -x QuizTestRefusing 2>/dev/null || true
    fi
    if [ -n "$cupsd_pid" ]; then
        $sudo kill -TERM "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap stop_services EXIT

mkdir -m 700 "$tmp/xdg" "$tmp/home"
export XDG_RUNTIME_DIR="$tmp/xdg" HOME="$tmp/home" QT_QPA_PLATFORM=offscreen

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# Sound: a PulseAudio server of our own with a null sink, in private folders.
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target="file:$tmp/pulse.log" \
    -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=testsink norewinds=1"
pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
export QUIZ_TEST_SINK=testsink

# Printing: a CUPS server with a PDF queue as the default printer, unless one already runs.
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    # Ask for the password (if any) now, not from a server started in the background.
    [ -n "$sudo" ] && sudo -v
    $sudo /usr/sbin/cupsd -f &
    cupsd_pid=$!
    for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
$sudo lpadmin -p QuizTestPDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
# A second queue that refuses every job, as a queue an administrator has closed.
$sudo lpadmin -p QuizTestRefusing -v file:/dev/null -E 2>/dev/null
$sudo cupsreject QuizTestRefusing
queue_added=1
# The test queue becomes the default printer only on a print server of our own.
[ -n "$cupsd_pid" ] && $sudo lpadmin -d QuizTestPDF
export QUIZ_TEST_PRINTER=QuizTestPDF QUIZ_TEST_REFUSING_PRINTER=QuizTestRefusing

export QUIZ_REQUIRE_SERVICES=1
cd "$build"
ctest --output-on-failure -j "$(nproc)"

# --- Sanitizers and fuzzing -------------------------------------------------------------------
# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: any
# memory error, leak or undefined behaviour fails it. Then every fuzz target (clang, libFuzzer)
# for 30 s side by side from its seed corpus; `cmake --build build-fuzz --target fuzz_long` runs
# them for longer.
asan_build="$top/build-asan"
cmake -S "$top" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZ_WERROR=ON -DQUIZ_SANITIZE=ON >/dev/null
cmake --build "$asan_build" -j "$(nproc)"
(cd "$asan_build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$(nproc)")

fuzz_build="$top/build-fuzz"
cmake -S "$top" -B "$fuzz_build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIZ_WERROR=ON -DQUIZ_FUZZ=ON >/dev/null
cmake --build "$fuzz_build" -j "$(nproc)" --target fuzz_smoke
