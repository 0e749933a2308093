# shellcheck shell=bash
# The Windows programs of the portable folder under Wine, driven by the same helpers as the
# Linux programs: sourced after lib.sh, it sources console.sh and rosterpad.sh and replaces the
# few helpers that differ on Windows. ctest passes WINDOWS_DIST, the suite WINEPREFIX and
# KICKTALK_WINE_LOCALE (scripts/windows/wine.sh).
: "${WINDOWS_DIST:?WINDOWS_DIST names the portable folder to test}"
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix made by scripts/windows/wine.sh}"
: "${KICKTALK_WINE_LOCALE:?KICKTALK_WINE_LOCALE names the locale the Wine prefix was made in}"
command -v wine >/dev/null || fail "wine is missing (scripts/windows/packages.sh installs it)"
# Wine runs in the prefix's locale, which is the Windows programs' language, not lib.sh's.
export LC_ALL=$KICKTALK_WINE_LOCALE LANG=$KICKTALK_WINE_LOCALE

# Files the programs keep for the user start empty, as lib.sh's XDG folders do on Linux.
rm -rf "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Kicktalk" \
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Rosterpad"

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
    local try
    mark_selection clipboard
    "$1" "$2"
    # Under Wine the menu key is now and then lost: a menu that has not opened after a few
    # seconds is asked for again.
    for try in 1 2 3; do
        xdotool key ctrl+a Menu
        find_menu "$3" "$4" && break
        [ "$try" -lt 3 ] || fail "no context menu in $2"
        xdotool key Escape
        "$1" "$2"
    done
    xdotool key c
    wait_until "$wait_long" "text of $2 on the clipboard" selection_changed clipboard
    cell=$seen
}
find_menu() {
    local end=$(($(now_ms) + 5000))
    until find_window "$1" '.*' "$2"; do
        [ "$(now_ms)" -lt "$end" ] || return 1
        sleep 0.05
    done
}
kt_read() { read_cell_through_menu kt_click "$1" "$kt_pid" "$kt_win"; }

# The Windows file dialog starts in its file name field: PATH is typed there as a Windows path,
# in place of the name the dialog offers. Wine's field takes no Ctrl+A: the name is selected
# from its end to its start.
type_file_name() {
    wait_dialog "$1" "$2"
    focus_window "$dialog"
    xdotool key End shift+Home BackSpace
    xdotool type --delay 2 -- "$(windows_path "$3")"
}
