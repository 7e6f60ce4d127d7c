#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The OVRI developers
# SPDX-License-Identifier: Apache-2.0
#
# Inside a cross-build root: builds the build-time programs for this machine, then the
# application for arm64 with them, and makes the arm64 .deb and the archive of its symbols.
# Usage: cross-build.sh SOURCE BUILD_FOLDER JOBS
# Compilations are cached in CCACHE_DIR when it is set (a folder kept beside the root).
set -euo pipefail
src=$1 out=$2 jobs=$3
launcher=()
[ -n "${CCACHE_DIR:-}" ] && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=$src
cmake -S "$src" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRI_HOST_TOOLS_ONLY=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$out/host" --parallel "$jobs"
cmake -S "$src" -B "$out/arm64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" \
  -DOVRI_HOST_TOOLS_DIR="$out/host/tools" "${launcher[@]}" >/dev/null
cmake --build "$out/arm64" --parallel "$jobs"
# dpkg-shlibdeps looks up the arm64 libraries' packages.
cd "$out/arm64" && DEB_HOST_ARCH=arm64 cpack -G DEB >/dev/null
OBJCOPY=aarch64-linux-gnu-objcopy "$src/packaging/symbols.sh" "$out/arm64/symbols.tar.gz" \
  "$out/arm64/app/ovriMobile" "$out/arm64/app/ovri_webguard.so"
ls "$out"/arm64/*.deb
