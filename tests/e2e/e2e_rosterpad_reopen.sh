#!/bin/bash
# Last week's roster corrected, as a commentator does it: a roster made and saved in Rosterpad,
# Rosterpad closed and started again, the roster opened (its dialog starts in the roster folder,
# so the bare file name finds it), one name changed, closing refused while the change is
# unsaved, the save's question to compose first answered with はい, the save dialog's proposed
# name taken, and the corrected roster loaded in Kicktalk from the same folder.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
. "$here/rosterpad.sh"

files=$out/files
mkdir -p "$files"

note "making and saving a roster"
start_rosterpad
rp_type 'Text1(0)' 'First Player'
rp_type 'Text1(2)' 'Typo Nmae'
rp_type 'Text1(24)' 'Minato'
rp_click Command1
rp_save "$files/week"
wait_until "$wait_long" "the saved file $files/week.txt" test -f "$files/week.txt"
rp_caption 'Form1 - week.txt'
close_rosterpad

note "opening it again by its bare name"
start_rosterpad
focus_window "$rp_win"
xdotool key ctrl+o
choose_file "$rp_pid" "$rp_win" week.txt
rp_caption 'Form1 - week.txt'

note "correcting one name; closing asks and Escape keeps the window"
rp_type 'Text1(2)' 'Right Name'
rp_caption 'Form1 - week.txt*'
rp_choose_end
answer_question Rosterpad Escape
find_window "$rp_pid" '^Form1' || fail "Rosterpad closed although the question was cancelled"

note "saving: compose first (はい), then the proposed file"
focus_window "$rp_win"
xdotool key ctrl+s
answer_question Rosterpad Return
wait_dialog "$rp_pid" "$rp_win"
accept_dialog "$rp_pid"
{
    printf 'First Player\r\n\r\nRight Name\r\n'
    printf '\r\n%.0s' $(seq 21) # players 4 to 23, the manager
    printf 'Minato\r\n'
} >"$out/expected.txt"
has_expected() { cmp -s "$files/week.txt" "$out/expected.txt"; }
wait_until "$wait_long" "the corrected roster in $files/week.txt" has_expected
expect_bytes "the corrected roster" "$files/week.txt" "$out/expected.txt"
rp_caption 'Form1 - week.txt'
close_rosterpad

note "loading the corrected roster in Kicktalk from the same folder"
start_kicktalk
kt_click Command5
choose_file "$kt_pid" "$kt_win" week.txt
kt_click 'Option1(6)'
kt_expect_report "home row 2" "1st  @C  Minato  Right Name  コーナーキック" kt_click 'Command1(2)'
close_kicktalk
note "passed"
