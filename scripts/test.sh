#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test against a
# private sound server and a private print server, runs each benchmark once, checks the Debian
# package, and runs the suite again under the sanitizers and the fuzzers. What it starts and what
# it writes outside the build folders lives in one temporary folder, which goes at the end, also
# when a step fails: the machine's own servers, queues and home folder are left as they were.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"
jobs=$(nproc)

"$top/scripts/deps.sh" test
source "$top/scripts/printserver.sh"

# Formatting first: every C++ file of the tree as the repository's .clang-format lays it out.
find "$top" \( -name '.*' -o -name 'build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format --dry-run --Werror

# ccache, where installed, with the user's own cache, not one in the private home below.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR="${CCACHE_DIR:-$(ccache --get-config cache_dir)}"
fi

tmp=$(mktemp -d)
pulse_pid=""
stop_services() {
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    stop_print_server
    rm -rf "$tmp"
}
trap stop_services EXIT
# Interrupted, the run still stops its servers and removes its folder.
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -m 700 "$tmp/xdg" "$tmp/home" "$tmp/tmp"
export XDG_RUNTIME_DIR="$tmp/xdg" HOME="$tmp/home" TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=offscreen
# What the tests and benchmarks make in the temporary folder or the home folder must go with them:
# after each step the temporary folder is empty again and the home folder holds what the servers
# put there, nothing more.
nothing_left() {
    local left
    left=$( (ls -A "$TMPDIR"; comm -13 "$tmp/home-of-servers" <(cd "$HOME" && find . | sort)) | head -n 20)
    [ -z "$left" ] || { echo "$1 left behind in the temporary or home folder:" >&2; echo "$left" >&2; exit 1; }
}

# Optimised as a user's build, with line tables alone (-g1): every report and profile still names
# its line, and the build tree is a fifth of the size (209 MB against 1.1 GB) and takes less time.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DQUIZ_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

# Sound: a PulseAudio server of our own with a null sink, in private folders.
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target="file:$tmp/pulse.log" \
    -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=testsink norewinds=1"
pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
export QUIZ_TEST_SINK=testsink

# Printing: a CUPS server of our own, with a PDF queue as its default printer and a closed one.
start_print_server "$tmp/print"

(cd "$HOME" && find . | sort) >"$tmp/home-of-servers"

export QUIZ_REQUIRE_SERVICES=1
(cd "$build" && ctest --output-on-failure -j "$jobs")
nothing_left "The tests"
# What the PDF queue took is a real print job, which went all the way through the server.
wait_for_print_jobs || { echo "The test print server still has jobs:" >&2; lpstat -o >&2; exit 1; }
[ "$(head -c 5 "$tmp/print/printed/certificate.pdf" 2>/dev/null)" = "%PDF-" ] \
    || { echo "The test PDF queue printed no PDF" >&2; exit 1; }

# Each benchmark once, for an iteration each: what is built here is run here.
for bench in "$build"/bench/*/*_bench; do
    "$bench" --benchmark_min_time=0 >/dev/null || { echo "Benchmark $bench failed" >&2; exit 1; }
done
bash "$top/bench/startup/run.sh" "$build" 1 >/dev/null
# The windows on X servers of their own, one round: that the measuring works, not its figures.
bash "$top/bench/windows/run.sh" "$build" 1 >/dev/null
nothing_left "The benchmarks"

# ---- Packaging check ----------------------------------------------------------------------
# The user's package build (scripts/package.sh), then the package unpacked and looked at as a
# desktop and the Debian tools see it.
deb=$(bash "$top/scripts/package.sh" "$top/build-package" -DQUIZ_WERROR=ON | tail -n 1)
root="$tmp/package"
dpkg -x "$deb" "$root"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

fail() { echo "Packaging check: $*" >&2; exit 1; }
for program in quizrunner quizbuilder; do
    id=org.quizmaker.$program
    entry="$root/usr/share/applications/$id.desktop"
    for file in "$entry" "$root/usr/share/metainfo/$id.metainfo.xml" \
        "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" "$root/usr/share/man/man1/$program.1.gz"; do
        [ -f "$file" ] || fail "${file#"$root"} is missing"
    done
    for size in 16 22 24 32 48 64 128 256; do
        png="$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
        file "$png" | grep -q "PNG image data, $size x $size," || fail "${png#"$root"} is no $size-pixel PNG"
    done
    # What the menu starts and shows must be in the package under those names, and the window it
    # opens must be known as the entry's (the X window class Qt gives it is the program's name).
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$root/usr/bin/$exec_name" ] || fail "$id.desktop starts $exec_name, which is not in usr/bin"
    [ "$icon_name" = "$id" ] || fail "$id.desktop shows the icon $icon_name"
    grep -qx "StartupWMClass=$program" "$entry" || fail "$id.desktop does not name the window class $program"
done
# Only the runner, which never writes, offers to open any text file.
grep -q '^MimeType=' "$root/usr/share/applications/org.quizmaker.quizbuilder.desktop" \
    && fail "the editor offers itself for a file type"
grep -qx 'MimeType=text/plain;' "$root/usr/share/applications/org.quizmaker.quizrunner.desktop" \
    || fail "the runner does not offer itself for text files"
for lesson in spelling arithmetic antonyms; do
    [ -f "$root/usr/share/quizmaker/lessons/$lesson.txt" ] || fail "sample lesson $lesson is missing"
done
[ -f "$root/usr/share/quizmaker/lessons/spelling/01.wav" ] || fail "the spelling lesson's sounds are missing"
for language in de fr es; do
    [ -f "$root/usr/share/quizmaker/translations/quizmaker_$language.qm" ] || fail "the $language translation is missing"
done
[ -f "$root/usr/share/man/man1/quizlesson.1.gz" ] || fail "the manual page of quizlesson is missing"
for module in quizrunner-sound quizrunner-print; do
    [ -f "$root/usr/lib/$multiarch/quizmaker/$module.so" ] || fail "the runner's module $module is missing"
done

# The validators pass quietly: a warning fails the check as an error does.
report=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1) || fail "$report"
[ -z "$report" ] || fail "$report"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.xml || fail "AppStream metainfo"
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "AppStream metainfo against the desktop entries"
# lintian: no error or warning, and no hardening tag even among the informational ones.
# lintian leaves a file of its own in the temporary folder: it gets one that goes with the run.
mkdir "$tmp/lintian"
report=$(TMPDIR="$tmp/lintian" lintian --fail-on error,warning --display-info "$deb" 2>&1) || fail "lintian: $report"
echo "$report" | grep 'hardening' && fail "lintian finds the hardening incomplete"
# The package's lintian overrides hold only while the calls in those binaries that have a fortified
# form are the ones below: read, pread and realpath fill buffers handed to them as a pointer and a
# length (the file layer's system-call seam, quizlesson's bounded read), and getcwd's buffer is
# known to fit, so glibc calls them unchecked.
fortifiable=$(grep -v '^#' /usr/share/lintian/data/binaries/hardened-functions | grep .)
for elf in usr/bin/quizbuilder usr/bin/quizlesson "usr/lib/$multiarch/quizmaker/quizrunner-sound.so"; do
    for call in $(nm -D --undefined-only "$root/$elf" | awk '{print $2}' | sed 's/@.*//' | grep -xF "$fortifiable"); do
        case $call in
        getcwd | pread | read | realpath) ;;
        *) fail "$elf calls $call unfortified: check desktop/lintian-overrides" ;;
        esac
    done
done
for elf in "$root"/usr/bin/* "$root/usr/lib/$multiarch"/quizmaker/*.so; do
    readelf -d "$elf" | grep -q 'BIND_NOW' || fail "${elf#"$root"} is not linked with -z now"
done

# The unpacked programs start on the system's libraries alone.
version=$(dpkg-deb -f "$deb" Version)
env -u LD_LIBRARY_PATH "$root/usr/bin/quizrunner" --version | grep -qx "quizrunner $version" \
    || fail "quizrunner --version"
env -u LD_LIBRARY_PATH LANGUAGE=en "$root/usr/bin/quizbuilder" --help | grep -q "^Usage: quizbuilder" \
    || fail "quizbuilder --help"
env -u LD_LIBRARY_PATH "$root/usr/bin/quizlesson" check "$root"/usr/share/quizmaker/lessons/*.txt \
    || fail "quizlesson check of the installed sample lessons"
echo "Packaging check passed: $(basename "$deb")"

# --- Sanitizers and fuzzing -------------------------------------------------------------------
# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer and
# without the benchmarks, which it does not run: any memory error, leak or undefined behaviour
# fails it. At -O1 with line tables alone it compiles in about half the time of -O2 -g and still
# names the line of every report. Then every fuzz target (clang, libFuzzer) side by side: its seed
# corpus and the inputs fuzzing found before, then a fixed count of runs from a fixed seed, the same
# every time; `cmake --build build-fuzz --target fuzz_long` fuzzes for longer to find what is new.
asan_build="$top/build-asan"
cmake -S "$top" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DQUIZ_WERROR=ON -DQUIZ_SANITIZE=ON -DQUIZ_BENCHMARKS=OFF >/dev/null
cmake --build "$asan_build" -j "$jobs"
(cd "$asan_build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
nothing_left "The tests under the sanitizers"

fuzz_build="$top/build-fuzz"
cmake -S "$top" -B "$fuzz_build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DQUIZ_WERROR=ON -DQUIZ_FUZZ=ON >/dev/null
cmake --build "$fuzz_build" -j "$jobs" --target fuzz_smoke
