#!/bin/bash
# The Windows programs under Wine, as a commentator uses them: Kicktalk opens with its layout and
# draws the texts of its boxes, Rosterpad saves a roster through the Windows save dialog with the
# bytes the Linux build writes (under the name typed where it has an extension of its own),
# Kicktalk loads it through the Windows open dialog into all 25 cells, and a goal line lands on
# the clipboard code point for code point.
here=$(dirname "$0")
. "$here/../e2e/lib.sh"
. "$here/wine_programs.sh"

mkdir -p "$out/files"
roster=$out/files/derby

note "Rosterpad saves 髙, ㈱, Ⅸ, ～ and a quoted comma"
start_rosterpad
expect_text "Rosterpad's caption" "$(xdotool getwindowname "$rp_win")" Form1
names=('髙橋　一' '㈱ユナイテッド' 'Ⅸ世' '波～線' 'Smith, John')
for row in $(seq 0 22); do
    name=${names[row]:-Player$((row + 1))}
    case $name in
    Player*) rp_type "Text1($row)" "$name" ;;
    *) rp_paste "Text1($row)" "$name" ;;
    esac
done
rp_paste 'Text1(23)' '監督　二郎'
rp_paste 'Text1(24)' '東京ＦＣ'
rp_click Command1
# No extension typed: the dialog adds ".txt".
rp_save "$roster"
wait_until "$wait_long" "the saved file $roster.txt" test -f "$roster.txt"
{
    printf '\xfb\xfc\x8b\xb4\x81\x40\x88\xea\r\n'     # 髙橋　一 (髙 as Windows writes it)
    printf '\x87\x8a\x83\x86\x83\x69\x83\x43\x83\x65\x83\x62\x83\x68\r\n' # ㈱ユナイテッド
    printf '\x87\x5c\x90\xa2\r\n'                     # Ⅸ世
    printf '\x94\x67\x81\x60\x90\xfc\r\n'             # 波～線
    printf '"Smith, John"\r\n'
    for k in $(seq 6 23); do printf 'Player%d\r\n' "$k"; done
    printf '\x8a\xc4\x93\xc2\x81\x40\x93\xf1\x98\x59\r\n' # 監督　二郎
    printf '\x93\x8c\x8b\x9e\x82\x65\x82\x62\r\n'         # 東京ＦＣ
} >"$out/expected.txt"
expect_bytes "the saved roster" "$roster.txt" "$out/expected.txt"
# A name typed with an extension of its own is saved as typed.
rp_save "$out/files/away.csv"
wait_until "$wait_long" "the saved file away.csv" test -f "$out/files/away.csv"
expect_bytes "the roster saved as away.csv" "$out/files/away.csv" "$out/expected.txt"
[ ! -e "$out/files/away.csv.txt" ] || fail "the roster was saved as away.csv.txt"
close_rosterpad

note "Kicktalk: one window captioned Kicktalk, client area 660 x 515 at 100, 80"
start_kicktalk
expect_console_window
kt_expect_drawn Combo1 Text10

note "loading the roster into the home side through the Windows open dialog"
kt_click Command5
choose_file "$kt_pid" "$kt_win" "$roster.txt"
for row in $(seq 0 22); do
    kt_expect_cell "Text6($row)" "${names[row]:-Player$((row + 1))}"
done
kt_expect_cell 'Text6(23)' '監督　二郎'
kt_expect_cell 'Text6(24)' '東京ＦＣ'

note "a goal line on the clipboard"
kt_click 'Option1(0)'
kt_expect_report "goal of row 0" "1st  @C  東京ＦＣ  髙橋　一  ゴ～ル！" kt_click 'Command1(0)'
kt_expect_cell 'Text2(0)' 1

close_kicktalk
note "passed"
