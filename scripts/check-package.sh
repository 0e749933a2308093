#!/bin/bash
# Builds the Debian package from the Release build in build/, installs it into this machine with
# apt-get, and checks that the installed programs start: each one's window must appear on the X
# display. Uses $DISPLAY when set (./test.sh sets it), else starts its own Xvfb.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build

. "$here/scripts/prelude.sh"
quietly() { # runs a command, showing its output only when it fails
  "$@" >"$work/output" 2>&1 || { cat "$work/output" >&2; return 1; }
}

"$here/scripts/build.sh" "$build" >/dev/null
rm -f "$build"/kicktalk_*.deb
(cd "$build" && quietly cpack -G DEB)
deb=$(ls "$build"/kicktalk_*.deb)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
quietly $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$deb"
echo "Installed $(basename "$deb")"

[ -n "${DISPLAY:-}" ] || start_xvfb

# Each program, with the caption its window opens with.
programs=(kicktalk:Kicktalk rosterpad:Form1)

# Starts a program as the desktop does, by the command of its .desktop file and from elsewhere,
# and waits for its window.
expect_window() { # command, caption the window's title starts with
  (cd "$work" && exec "$1") >"$work/$1.log" 2>&1 &
  local program=$!
  owned_pids+=("$program")
  if ! window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" | head -n1) ||
    [ -z "$window" ]; then
    echo "$1: no window appeared within 30 s" >&2
    cat "$work/$1.log" >&2
    exit 1
  fi
  title=$(xdotool getwindowname "$window")
  case "$title" in
    "$2"*) echo "$1 started: window \"$title\"" ;;
    *) echo "$1: window \"$title\", expected \"$2\"" >&2; exit 1 ;;
  esac
  end_owned
}

for entry in "${programs[@]}"; do
  name=${entry%%:*}
  desktop=/usr/share/applications/$name.desktop
  for file in "/usr/bin/$name" "$desktop" "/usr/share/icons/hicolor/scalable/apps/$name.svg"; do
    dpkg -S "$file" >/dev/null 2>&1 || { echo "not installed by the package: $file" >&2; exit 1; }
  done
  desktop-file-validate "$desktop"
  expect_window "$(sed -n 's/^Exec=//p' "$desktop")" "${entry#*:}"
done
