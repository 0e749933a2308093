#!/bin/bash
# Checks the Windows installer under Wine, in a Wine prefix of its own: a silent install (/S)
# puts both programs, the Start-menu shortcuts and the uninstall entry in place for the user,
# both installed programs open their windows on the X display named by DISPLAY, and a silent
# uninstall removes all of that and leaves a roster the user saved in the programs' folder.
#   scripts/windows/check-installer.sh <installer>
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
: "${DISPLAY:?the installed programs need an X display}"

fail() {
  echo "check-installer: FAIL: $*" >&2
  exit 1
}
note() { echo "check-installer: $*"; }

scratch=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
. "$here/scripts/windows/wine.sh"
make_wine_prefix "$scratch/prefix"

user=$WINEPREFIX/drive_c/users/$(id -un)
folder=$user/AppData/Local/Programs/Kicktalk
menu=$user/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kicktalk'

note "silent install"
wine "$setup" /S || fail "the installer ended with status $?"
wineserver --wait
for file in kicktalk.exe rosterpad.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll \
  translations/qtbase_ja.qm; do
  [ -f "$folder/$file" ] || fail "no $file in $folder"
done
for link in "Kicktalk 実況コンソール.lnk" "Rosterpad メンバー表.lnk"; do
  [ -f "$menu/$link" ] || fail "no Start-menu shortcut $link"
done
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry $key"

# waits until a window titled $2 belongs to the process $1, for up to 30 s.
wait_window() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$1" --name "$2" >/dev/null 2>&1 && return 0
    kill -0 "$1" 2>/dev/null || fail "$3 ended before it opened its window"
    sleep 0.1
  done
  fail "$3 opened no window '$2'"
}
for program in kicktalk:Kicktalk rosterpad:Form1; do
  note "the installed ${program%%:*} starts"
  wine "$folder/${program%%:*}.exe" >"$scratch/${program%%:*}.log" 2>&1 &
  pid=$!
  wait_window "$pid" "^${program#*:}\$" "${program%%:*}"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
wineserver -k 2>/dev/null || true

note "silent uninstall keeps the user's roster"
printf 'user roster\r\n' >"$folder/minato.txt"
wine "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
wineserver --wait # the uninstaller goes on in a copy of itself
left=$(cd "$folder" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./minato.txt " ] || fail "after the uninstall $folder holds: $left"
for link in "Kicktalk 実況コンソール.lnk" "Rosterpad メンバー表.lnk"; do
  [ ! -e "$menu/$link" ] || fail "the shortcut $link is still there"
done
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry $key is still there"
note "passed"
