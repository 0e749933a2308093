# shellcheck shell=bash
# The Windows programs of the portable folder under Wine, driven by the same helpers as the
# Linux programs: sourced after lib.sh, it sources console.sh and rosterpad.sh and replaces the
# few helpers that differ on Windows. ctest passes WINDOWS_DIST, the suite WINEPREFIX
# (scripts/windows/wine.sh).
: "${WINDOWS_DIST:?WINDOWS_DIST names the portable folder to test}"
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix made by scripts/windows/wine.sh}"
command -v wine >/dev/null || fail "wine is missing (scripts/windows/packages.sh installs it)"

# One command per program, as the helpers start it.
for program in kicktalk rosterpad; do
    printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$WINDOWS_DIST/$program.exe" >"$out/$program"
    chmod +x "$out/$program"
done
KICKTALK=$out/kicktalk
ROSTERPAD=$out/rosterpad
e2e=$(dirname "${BASH_SOURCE[0]}")/../e2e
. "$e2e/console.sh"
. "$e2e/rosterpad.sh"

# A path as the Windows programs see it.
windows_path() { winepath -w "$1" 2>/dev/null; }

# Qt on Windows has no primary selection: a cell's text is read through its context menu's copy
# (the keyboard's Ctrl+C closes Kicktalk), into the clipboard that Wine shares with X.
read_cell_through_menu() {
    mark_selection clipboard
    "$1" "$2"
    xdotool key ctrl+a Menu
    wait_window "$3" '.*' "$4" # the context menu
    xdotool key c
    wait_until "$wait_long" "text of $2 on the clipboard" selection_changed clipboard
    cell=$seen
}
kt_read() { read_cell_through_menu kt_click "$1" "$kt_pid" "$kt_win"; }

# The Windows file dialog starts in its file name field: PATH is typed there as a Windows path.
type_file_name() {
    wait_dialog "$1" "$2"
    focus_window "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 2 -- "$(windows_path "$3")"
}
