#!/bin/bash
# Takes the user guide's picture of the Windows installer, docs/installer.png: its first page,
# under Wine in a prefix like the tests' (scripts/windows/wine.sh). Run it again when the
# installer changes:
#   docs/installer-screenshot.sh
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/windows/build.sh" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$here/build-windows/build/CMakeCache.txt")

. "$here/scripts/prelude.sh"
start_xvfb
. "$here/scripts/windows/wine.sh"
make_wine_prefix "$work/prefix"
trap 'wineserver -k 2>/dev/null || true; clean_up' EXIT
wine "$here/build-windows/kicktalk-$version-setup.exe" >/dev/null 2>&1 &
owned_pids+=("$!")

window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "^Kicktalk $version " 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the installer opened no window" >&2; exit 1; }
# The page once two grabs of it, a moment apart, are the same.
grab() { import -window "$window" -strip "png:$1"; }
for _ in $(seq 50); do
  grab "$work/a.png"
  sleep 0.2
  grab "$work/b.png"
  if cmp -s "$work/a.png" "$work/b.png"; then
    cp "$work/b.png" "$here/docs/installer.png"
    exit 0
  fi
done
echo "the installer's page did not settle" >&2
exit 1
