#!/bin/bash
# A roster typed in Rosterpad reaches Kicktalk through the real dialogs: boxes filled (Japanese
# text pasted in), composed, saved by typing a path into the save dialog, the file's bytes
# checked, then loaded into both sides of Kicktalk through its open dialogs and the names read
# back through reports on the clipboard. The load's "please choose a file" path is taken too.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
. "$here/rosterpad.sh"

roster=$out/files/derby
mkdir -p "$out/files"

note "filling, composing and saving in Rosterpad"
start_rosterpad
# The caption the desktop shows (_NET_WM_NAME), which Qt may lengthen by the program's name.
expect_text "Rosterpad's caption" "$(xdotool getwindowname "$rp_win")" Form1
rp_paste 'Text1(0)' '山田　太郎'
rp_type 'Text1(1)' 'Suzuki Ichiro'
rp_type 'Text1(2)' 'Smith, John'
rp_paste 'Text1(3)' 'ｱｲｳｴｵ'
rp_paste 'Text1(4)' '波～線－①㈱'
rp_type 'Text1(5)' ' Lead and trail '
rp_type 'Text1(7)' 'Player8'
rp_type 'Text1(21)' 'Tanaka'
rp_type 'Text1(22)' 'Last Player'
rp_paste 'Text1(23)' '監督　一郎'
rp_paste 'Text1(24)' '東京ＦＣ'
rp_click Command1
rp_save "$roster"
wait_until "$wait_long" "the saved file $roster.txt" test -f "$roster.txt"

# The bytes as code page 932 writes them, by hand: 25 lines, each ended by CR LF, the value
# with a comma inside double quotes, empty boxes as empty lines.
{
    printf '\x8e\x52\x93\x63\x81\x40\x91\xbe\x98\x59\r\n' # 山田　太郎 (U+3000 is 81 40)
    printf 'Suzuki Ichiro\r\n'
    printf '"Smith, John"\r\n'
    printf '\xb1\xb2\xb3\xb4\xb5\r\n'                     # ｱｲｳｴｵ
    printf '\x94\x67\x81\x60\x90\xfc\x81\x7c\x87\x40\x87\x8a\r\n' # 波～線－①㈱
    printf ' Lead and trail \r\n\r\n'
    printf 'Player8\r\n'
    printf '\r\n%.0s' $(seq 13) # players 9 to 21
    printf 'Tanaka\r\nLast Player\r\n'
    printf '\x8a\xc4\x93\xc2\x81\x40\x88\xea\x98\x59\r\n' # 監督　一郎
    printf '\x93\x8c\x8b\x9e\x82\x65\x82\x62\r\n'         # 東京ＦＣ
} >"$out/expected.txt"
expect_bytes "the saved roster" "$roster.txt" "$out/expected.txt"
close_rosterpad

note "loading it into the home side"
start_kicktalk
team='東京ＦＣ'
kt_click Command5
choose_file "$kt_pid" "$kt_win" "$roster.txt"
kt_click 'Option1(6)'
expect_home_names() {
    kt_expect_report "home row 0" "1st  @C  $team  山田　太郎  コーナーキック" kt_click 'Command1(0)'
    kt_expect_report "home row 2" "1st  @C  $team  Smith, John  コーナーキック" kt_click 'Command1(2)'
    kt_expect_report "home row 4" "1st  @C  $team  波～線－①㈱  コーナーキック" kt_click 'Command1(4)'
    kt_expect_report "home row 5" "1st  @C  $team   Lead and trail   コーナーキック" \
        kt_click 'Command1(5)'
    kt_expect_report "home row 22" "1st  @C  $team  Last Player  コーナーキック" kt_click 'Command1(22)'
    kt_expect_cell 'Text6(23)' '監督　一郎'
}
expect_home_names

note "loading the away side after a first empty choice"
kt_click Command6
cancel_dialog "$kt_pid" "$kt_win"
expect_message "$kt_pid" "$kt_win" Kicktalk 'ファイルを選んでください'
expect_text "the message" "$message" 'ファイルを選んでください'
choose_file "$kt_pid" "$kt_win" "$roster.txt"
kt_expect_report "away row 3" "1st  @C  $team  ｱｲｳｴｵ  コーナーキック" kt_click 'Command2(3)'
kt_expect_report "status with both team names" $'1st  @C \r\n'"$team 0-0 $team" kt_click Command3

note "a home load whose first choice is empty asks again and loads the second choice"
{
    printf 'Second\r\n'
    printf '\r\n%.0s' $(seq 22)
    printf 'Coach\r\nRivals\r\n'
} >"$out/files/second.txt"
kt_click Command5
cancel_dialog "$kt_pid" "$kt_win"
expect_message "$kt_pid" "$kt_win" Kicktalk 'ファイルを選んでください'
choose_file "$kt_pid" "$kt_win" "$out/files/second.txt"
kt_expect_report "home row 0 of the second roster" "1st  @C  Rivals  Second  コーナーキック" \
    kt_click 'Command1(0)'

note "a second empty choice does nothing"
kt_click Command6
cancel_dialog "$kt_pid" "$kt_win"
expect_message "$kt_pid" "$kt_win" Kicktalk 'ファイルを選んでください'
cancel_dialog "$kt_pid" "$kt_win"
# No third dialog: the window takes clicks again, and the away names are still there.
kt_expect_report "status after two empty choices" $'1st  @C \r\n'"Rivals 0-0 $team" kt_click Command3

close_kicktalk
note "passed"
