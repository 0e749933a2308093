#!/bin/bash
# Two rosters in a row, as a commentator makes them: the home roster saved, 新規, the away team
# typed and composed, Ctrl+S. The save dialog offers the away team's name, not the home file, so
# Enter saves a new file; choosing the home file by hand asks before replacing it, Enter keeps it,
# and はい replaces it.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/rosterpad.sh"

files=$out/files
mkdir -p "$files"

# expect_offered NAME: the save dialog, just opened, offers NAME in its file name field.
expect_offered() {
    wait_dialog "$rp_pid" "$rp_win"
    focus_window "$dialog"
    mark_selection primary
    xdotool key ctrl+a # selecting the field puts its text in the primary selection
    wait_until "$wait_long" "'$1' offered in the file name field" selection_is primary "$1"
}

# roster_of TEAM: the bytes of a roster holding only the team name.
roster_of() {
    printf '\r\n%.0s' $(seq 24)
    printf '%s\r\n' "$1"
}

note "the home roster, saved as minato.txt"
start_rosterpad
rp_type 'Text1(24)' 'Minato'
rp_click Command1
rp_save "$files/minato"
rp_caption 'Form1 - minato.txt'
roster_of Minato >"$out/minato.txt"
expect_bytes "the home roster" "$files/minato.txt" "$out/minato.txt"

note "新規, the away team: the dialog offers its name, and Enter saves a new file"
focus_window "$rp_win"
xdotool key ctrl+n
rp_type 'Text1(24)' 'Yamabiko'
rp_click Command1
focus_window "$rp_win"
xdotool key ctrl+s
expect_offered Yamabiko.txt
accept_dialog "$rp_pid"
rp_caption 'Form1 - Yamabiko.txt'
roster_of Yamabiko >"$out/yamabiko.txt"
expect_bytes "the away roster" "$files/Yamabiko.txt" "$out/yamabiko.txt"
expect_bytes "the home roster after the away save" "$files/minato.txt" "$out/minato.txt"

note "choosing the home file: Enter keeps it, はい replaces it"
question="$files/minato.txt」はすでにあります。置き換えますか？"
rp_save "$files/minato.txt"
expect_question "$rp_pid" "$rp_win" Rosterpad "$question" Return
rp_caption 'Form1 - Yamabiko.txt'
expect_bytes "the home roster kept" "$files/minato.txt" "$out/minato.txt"
rp_save "$files/minato.txt"
expect_question "$rp_pid" "$rp_win" Rosterpad "$question" Tab space
rp_caption 'Form1 - minato.txt'
expect_bytes "the home roster replaced" "$files/minato.txt" "$out/yamabiko.txt"

close_rosterpad
note "passed"
