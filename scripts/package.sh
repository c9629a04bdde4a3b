#!/usr/bin/env bash
# Builds the Debian package: a Release build in build-package (or the folder given) without the
# test libraries, every program and module compiled and linked with Debian's hardening flags, made
# into a .deb by CPack. Further arguments go to CMake. Build messages go to standard error; the
# last line on standard output is the package's path.
#
#   bash scripts/package.sh [BUILD_DIR] [CMAKE_OPTIONS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
"$top/scripts/deps.sh" package >&2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
ldflags=$(dpkg-buildflags --get LDFLAGS)
# GoogleTest and Google Benchmark are turned away, so that a user's build never comes to need them.
cmake -S "$top" -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" "${@:2}" >&2
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB) >&2
ls "$build"/quizmaker_*.deb
