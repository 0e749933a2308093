#!/bin/bash
# Checks the Windows installer and the zip under Wine, in a Wine prefix of its own: the
# installer's branding is the programs' own, and it, the programs' version resources, the
# uninstall entry (which names both programs) and the licences name the maker as LICENSE does;
# LICENSE.txt lists the options Qt was configured with; a silent install (/S) puts both
# programs, the readme and licences, the Start-menu shortcuts (starting in the programs' folder)
# and the uninstall entry in place for the user, the same files as the zip holds; both installed
# programs open their windows on the X display named by DISPLAY; a running Kicktalk stops a
# silent install and a running Rosterpad a silent uninstall, which change nothing; a silent
# uninstall removes all of it and leaves a roster the user saved in the programs' folder.
#   scripts/windows/check-installer.sh <installer> <zip>
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
zip=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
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
links=("Kicktalk 実況コンソール.lnk" "Rosterpad メンバー表.lnk")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kicktalk'

hex() { od -An -tx1 -v | tr -d ' \n'; }
u16() { od -An -tu2 -j "$1" -N2 "$2" | tr -d ' '; } # offset, file
u32() { od -An -tu4 -j "$1" -N4 "$2" | tr -d ' '; }

note "the installer's branding"
# NSIS keeps its texts, in UTF-16, in the LZMA stream that follows its 28-byte first header
# (found by its "NullsoftInst" signature, 8 bytes in); the stream lacks only the 8-byte length
# of an .lzma file's header, and starts with the length of the installer's own header.
signature=$(LC_ALL=C grep -obUa NullsoftInst "$setup" | head -n1 | cut -d: -f1)
stream=$((signature - 8 + 28))
{
  tail -c +$((stream + 1)) "$setup" | head -c 5
  printf '\377\377\377\377\377\377\377\377'
  tail -c +$((stream + 6)) "$setup"
} | xz --format=lzma -dc 2>/dev/null | head -c 1000000 >"$scratch/stream" || true
length=$(u32 0 "$scratch/stream")
texts=$(tail -c +5 "$scratch/stream" | head -c "$length" | hex)
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | hex; }
[[ $texts == *"$(utf16 'Kicktalk と Rosterpad ')"* ]] || fail "the installer has not the programs' branding"
[[ $texts != *"$(utf16 'Nullsoft Install System')"* ]] || fail "the installer shows NSIS's branding"

maker=$(sed -n 's/^Copyright (c) [0-9]* //p' "$here/LICENSE" | head -n1)
[ -n "$maker" ] || fail "LICENSE names no maker"
# A version resource holds its texts in UTF-16: the maker's name and no other.
expect_maker_in_version() {
  local version
  version=$(wrestool -x --raw --type=16 "$1" 2>/dev/null | hex)
  [[ $version == *"$(utf16 CompanyName)"*"$(utf16 "$maker")"* ]] ||
    fail "the version resource of $(basename "$1") names another maker than $maker"
}
note "the maker is $maker everywhere"
expect_maker_in_version "$setup"

note "silent install"
wine "$setup" /S || fail "the installer ended with status $?"
wineserver --wait
for file in kicktalk.exe rosterpad.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll \
  translations/qtbase_ja.qm README.txt LICENSE.txt; do
  [ -f "$folder/$file" ] || fail "no $file in $folder"
done
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry $key"
# The entry as a .reg file, in UTF-16 whatever the prefix's code page.
wine reg export "$key" "$(winepath -w "$scratch/entry.reg" 2>/dev/null)" /y >/dev/null 2>&1 ||
  fail "cannot read the uninstall entry $key"
entry=$(iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r')
display_name=$(sed -n 's/^"DisplayName"="\(.*\)"$/\1/p' <<<"$entry")
[[ $display_name == *Kicktalk* && $display_name == *Rosterpad* ]] ||
  fail "the uninstall entry is called '$display_name', not after both programs"
grep -qxF "\"Publisher\"=\"$maker\"" <<<"$entry" ||
  fail "the uninstall entry's publisher is not $maker: $(grep '^"Publisher"' <<<"$entry")"
for program in kicktalk rosterpad; do
  expect_maker_in_version "$folder/$program.exe"
done

# The folder a shortcut starts its program in: the working-folder string of the shell link
# format, after the 76-byte header, the item ID list, the link info and the name and relative
# path strings, each there when its flag says so. Wine counts a NUL at the string's end.
start_folder() {
  local at flags bit
  flags=$(u32 20 "$1")
  at=76
  ((flags & 0x01)) && at=$((at + 2 + $(u16 $at "$1")))
  ((flags & 0x02)) && at=$((at + $(u32 $at "$1")))
  for bit in 0x04 0x08; do
    ((flags & bit)) && at=$((at + 2 + 2 * $(u16 $at "$1")))
  done
  ((flags & 0x10)) || return 0
  tail -c +$((at + 3)) "$1" | head -c $((2 * $(u16 $at "$1"))) | iconv -f UTF-16LE -t UTF-8 |
    tr -d '\0'
}
windows_folder=$(winepath -w "$folder" 2>/dev/null)
for link in "${links[@]}"; do
  [ -f "$menu/$link" ] || fail "no Start-menu shortcut $link"
  started_in=$(start_folder "$menu/$link")
  [ "$started_in" = "$windows_folder" ] || fail "$link starts in '$started_in'"
done

note "README.txt and LICENSE.txt for Notepad, the zip the same files"
for text in README.txt LICENSE.txt; do
  [ "$(head -c 3 "$folder/$text" | hex)" = efbbbf ] || fail "$text starts without a byte order mark"
  ! LC_ALL=C grep -q -v $'\r$' "$folder/$text" || fail "$text has a line not ended by CR LF"
  [ "$(tail -c 2 "$folder/$text" | hex)" = 0d0a ] || fail "$text does not end with CR LF"
  unzip -p "$zip" "Kicktalk/$text" | cmp -s - "$folder/$text" || fail "the zip's $text differs"
done
grep -qF "$(grep -m1 '^Copyright (c) ' "$here/LICENSE")"$'\r' "$folder/LICENSE.txt" ||
  fail "LICENSE.txt lacks the copyright line of LICENSE"
while read -r option; do
  grep -qxF "  $option"$'\r' "$folder/LICENSE.txt" || fail "LICENSE.txt does not list Qt's $option"
done < <(grep -v -e '^#' -e '^$' "$here/scripts/windows/qt-options.txt")
unzip -Z1 "$zip" | grep -v '/$' | sort >"$scratch/zipped"
(cd "$folder/.." && find Kicktalk -type f ! -name uninstall.exe | sort) >"$scratch/installed"
diff "$scratch/zipped" "$scratch/installed" >&2 || fail "the zip and the installer hold other files"

# waits until a window titled $2 belongs to the process $1, for up to 30 s.
wait_window() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$1" --name "$2" >/dev/null 2>&1 && return 0
    kill -0 "$1" 2>/dev/null || fail "$3 ended before it opened its window"
    sleep 0.1
  done
  fail "$3 opened no window '$2'"
}
# runs the installed program $1 until its window titled $2 is open; its process is $pid.
start_program() {
  note "the installed $1 starts"
  wine "$folder/$1.exe" >"$scratch/$1.log" 2>&1 &
  pid=$!
  wait_window "$pid" "^$2\$" "$1"
}
stop_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wineserver --wait
}
changed() { stat -c %z "$folder/kicktalk.exe" "$folder/uninstall.exe"; }

start_program kicktalk Kicktalk
note "a silent install stops while Kicktalk runs"
before=$(changed)
status=0
wine "$setup" /S || status=$?
[ "$status" -ne 0 ] || fail "the installer ended with status 0 while Kicktalk ran"
[ "$(changed)" = "$before" ] || fail "the installer replaced files while Kicktalk ran"
stop_program

start_program rosterpad Form1
note "a silent uninstall stops while Rosterpad runs"
# _?= keeps the uninstaller in place, so that its status is the one wine gives.
status=0
wine "$folder/uninstall.exe" /S "_?=$windows_folder" || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller ended with status 0 while Rosterpad ran"
[ "$(changed)" = "$before" ] || fail "the uninstaller removed files while Rosterpad ran"
stop_program
wineserver -k 2>/dev/null || true

note "silent uninstall keeps the user's roster"
printf 'user roster\r\n' >"$folder/minato.txt"
wine "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
wineserver --wait # the uninstaller goes on in a copy of itself
left=$(cd "$folder" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./minato.txt " ] || fail "after the uninstall $folder holds: $left"
for link in "${links[@]}"; do
  [ ! -e "$menu/$link" ] || fail "the shortcut $link is still there"
done
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry $key is still there"
note "passed"
