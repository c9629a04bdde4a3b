#!/usr/bin/env bash
# Installs the Debian packages a build of the programs needs; with "package", also what making the
# Debian package needs; with "test", also what the test run needs: the test libraries, the sound and
# print servers, the accessibility bus, the packaging checks and the format check.
# Asks apt only when something is missing, so a second run costs nothing.
set -euo pipefail

build_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libqt6svg6 libqt6sql6-sqlite libsqlite3-dev
    libsndfile1-dev libpulse-dev libcups2-dev libespeak-ng-dev libhunspell-dev fonts-liberation librsvg2-bin
    qt6-l10n-tools)
package_packages=(dpkg-dev file)
test_packages=(libgtest-dev libbenchmark-dev
    pulseaudio pulseaudio-utils sox cups-daemon cups-client cups-filters-core-drivers poppler-utils
    lintian desktop-file-utils appstream clang-14 libclang-rt-14-dev clang-format xvfb dbus
    libxcb-damage0-dev x11-utils espeak-ng qt6-translations-l10n
    at-spi2-core)
# The window manager the window benchmarks press their keys under: it maximises the windows, as a
# desktop does.
test_packages+=(openbox)
# The dictionaries quizlesson spelling checks its wrong spellings against (its tests bring their own).
test_packages+=(hunspell-en-us hunspell-de-de hunspell-fr hunspell-es)
# gziptoany, the filter through which the test print server's Letter queue keeps a PDF as sent.
test_packages+=(cups-core-drivers)

wanted=("${build_packages[@]}")
case "${1:-}" in
package) wanted+=("${package_packages[@]}") ;;
test) wanted+=("${package_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
