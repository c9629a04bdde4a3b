#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, starts a private sound
# server and a print server for the tests, runs every test, and stops the servers again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"

"$top/scripts/deps.sh" test

# Formatting first: every C++ file of the tree as the repository's .clang-format lays it out.
find "$top" \( -name '.*' -o -name 'build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format --dry-run --Werror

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

# ---- Packaging check ----------------------------------------------------------------------
# A user's build, without the test libraries, made into a Debian package with Debian's hardening
# flags; then unpacked and looked at as a desktop and the Debian tools see it.
package_build="$top/build-package"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$package_build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DQUIZ_WERROR=ON \
    -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$package_build" -j "$(nproc)"
rm -f "$package_build"/*.deb
(cd "$package_build" && cpack -G DEB >/dev/null)
deb=$(echo "$package_build"/quizmaker_*.deb)
root="$tmp/package"
dpkg -x "$deb" "$root"

fail() { echo "Packaging check: $*" >&2; exit 1; }
for program in quizrunner quizbuilder; do
    id=org.quizmaker.$program
    entry="$root/usr/share/applications/$id.desktop"
    for file in "$entry" "$root/usr/share/metainfo/$id.metainfo.xml" \
        "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" "$root/usr/share/man/man1/$program.1.gz"; do
        [ -f "$file" ] || fail "${file#"$root"} is missing"
    done
    # What the menu starts and shows must be in the package under those names.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$root/usr/bin/$exec_name" ] || fail "$id.desktop starts $exec_name, which is not in usr/bin"
    [ "$icon_name" = "$id" ] || fail "$id.desktop shows the icon $icon_name"
done
for lesson in spelling arithmetic antonyms; do
    [ -f "$root/usr/share/quizmaker/lessons/$lesson.txt" ] || fail "sample lesson $lesson is missing"
done
[ -f "$root/usr/share/quizmaker/lessons/spelling/01.wav" ] || fail "the spelling lesson's sounds are missing"
[ -f "$root/usr/share/man/man1/quizlesson.1.gz" ] || fail "the manual page of quizlesson is missing"
for module in quizrunner-sound quizrunner-print; do
    [ -f "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quizmaker/$module.so" ] \
        || fail "the runner's module $module is missing"
done

# The validators pass quietly: a warning fails the check as an error does.
report=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1) || fail "$report"
[ -z "$report" ] || fail "$report"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.xml || fail "AppStream metainfo"
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "AppStream metainfo against the desktop entries"
lintian --fail-on error,warning "$deb" || fail "lintian"

# The unpacked programs start on the system's libraries alone.
version=$(dpkg-deb -f "$deb" Version)
env -u LD_LIBRARY_PATH "$root/usr/bin/quizrunner" --version | grep -qx "quizrunner $version" \
    || fail "quizrunner --version"
env -u LD_LIBRARY_PATH "$root/usr/bin/quizbuilder" --help | grep -q "^Usage: quizbuilder" \
    || fail "quizbuilder --help"
env -u LD_LIBRARY_PATH "$root/usr/bin/quizlesson" check "$root"/usr/share/quizmaker/lessons/*.txt \
    || fail "quizlesson check of the installed sample lessons"
echo "Packaging check passed: $(basename "$deb")"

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
