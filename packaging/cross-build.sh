#!/usr/bin/env bash
# Inside a cross-build root: builds the build-time programs for this machine, then the
# application for arm64 with them, and makes the arm64 .deb.
# Usage: cross-build.sh SOURCE BUILD_FOLDER JOBS
set -euo pipefail
src=$1 out=$2 jobs=$3
cmake -S "$src/tools" -B "$out/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/host-tools" --parallel "$jobs"
cmake -S "$src" -B "$out/arm64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" \
  -DOVRI_HOST_TOOLS_DIR="$out/host-tools" >/dev/null
cmake --build "$out/arm64" --parallel "$jobs"
# dpkg-shlibdeps looks up the arm64 libraries' packages.
cd "$out/arm64" && DEB_HOST_ARCH=arm64 cpack -G DEB >/dev/null
ls "$out"/arm64/*.deb
