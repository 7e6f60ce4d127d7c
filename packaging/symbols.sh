#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The OVRI developers
# SPDX-License-Identifier: Apache-2.0
#
# Files the symbols of the build tree's binaries (the package holds them stripped) by build id,
# as a debugger looks them up under /usr/lib/debug, in one archive beside the package:
#   tar -xzf ovri-mobile_<target>.symbols.tar.gz -C /
# Usage: symbols.sh ARCHIVE.tar.gz BINARY...   (OBJCOPY names the target's objcopy)
set -euo pipefail
archive=$1; shift
objcopy=${OBJCOPY:-objcopy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for binary in "$@"; do
  id=$(LC_ALL=C readelf -n "$binary" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  [ -n "$id" ] || { echo "$binary has no build id" >&2; exit 1; }
  dir="$work/usr/lib/debug/.build-id/${id:0:2}"
  mkdir -p "$dir"
  "$objcopy" --only-keep-debug "$binary" "$dir/${id:2}.debug"
done
find "$work/usr" -type d -exec chmod 0755 {} +
find "$work/usr" -type f -exec chmod 0644 {} +
tar -C "$work" --owner=0 --group=0 -czf "$archive" usr
