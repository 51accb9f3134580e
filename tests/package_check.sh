#!/usr/bin/env bash
# The Debian package names each package it needs once, and suggests what the
# program asks for when there is no display.
# Usage: tests/package_check.sh BUILD_DIR
set -euo pipefail
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB -B "$out" --config "$1/CPackConfig.cmake" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
deb=("$out"/*.deb)
field() { dpkg-deb -f "${deb[0]}" "$1"; }
echo "Depends: $(field Depends)"
echo "Suggests: $(field Suggests)"
twice="$(field Depends | tr ',|' '\n\n' | awk '{print $1}' | sort | uniq -d)"
[ -z "$twice" ] || { echo "named twice in Depends: $twice"; exit 1; }
field Suggests | grep -qw xvfb || { echo "xvfb is not suggested"; exit 1; }
