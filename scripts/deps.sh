#!/usr/bin/env bash
# Installs the Debian packages a build of the two programs needs; with "test", also what the test
# run needs: the test libraries, the sound and print servers, the packaging checks and the format check.
# Asks apt only when something is missing, so a second run costs nothing.
set -euo pipefail

build_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libqt6svg6 libqt6sql6-sqlite
    libsndfile1-dev libpulse-dev libcups2-dev fonts-liberation)
test_packages=(libgtest-dev libbenchmark-dev
    pulseaudio pulseaudio-utils sox cups cups-bsd printer-driver-cups-pdf poppler-utils
    dpkg-dev file lintian desktop-file-utils appstream clang-14 libclang-rt-14-dev clang-format xvfb dbus
    libxcb-damage0-dev)

wanted=("${build_packages[@]}")
[ "${1:-}" = test ] && wanted+=("${test_packages[@]}")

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
