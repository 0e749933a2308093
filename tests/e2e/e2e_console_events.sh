#!/bin/bash
# A match recorded with the mouse on the real window: names typed and pasted in, event kinds
# chosen, player buttons clicked, and every commentary line read back from the system clipboard
# exactly, with a clock that fits the moment of the click.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

# Writes the characters of a list of code points (hexadecimal) into the variable named by $1.
from_code_points() {
    local var=$1 cp text=""
    shift
    for cp in "$@"; do text+=$(printf "\\U$cp"); done
    printf -v "$var" '%s' "$text"
}
from_code_points cheer_art FF77 FF80 2501 2501 2501 0028 FF9F 2200 FF9F 0029 2501 0028 0020 FF9F \
    2200 0029 2501 0028 0020 3000 FF9F 0029 2501 0028 3000 3000 0029 2501 0028 3000 3000 0029 2501 \
    0028 FF9F 0020 3000 0029 2501 0028 2200 FF9F 0020 0029 2501 0028 FF9F 2200 FF9F 0029 2501 2501 \
    2501 0021 0021 0021 0021 0021 0020
from_code_points near_miss_art FF7C FF6E FF8E FF9E 2501 2501 0028 FF40 FF65 03C9 FF65 00B4 0029 \
    2501 0028 0020 FF40 FF65 03C9 0029 2501 0028 0020 3000 FF40 FF65 0029 2501 0028 3000 3000 3000 \
    3000 0029 2501 0028 FF65 0060 3000 0020 0029 2501 0028 03C9 FF65 0060 0020 0029 2501 0028 00B4 \
    FF65 03C9 FF65 0060 0029 2501 2501 FF9D 2026
crlf=$'\r\n'
goal_kind='Option1(0)' yellow_kind='Option1(2)' in_kind='Option1(3)' out_kind='Option1(4)'
penalty_kind='Option1(7)'

start_kicktalk

note "typing and pasting the names"
home='Home FC'
away='アウェイ東京'
kt_type 'Text6(24)' "$home"
kt_paste 'Text7(24)' "$away"
kt_type 'Text6(0)' 'Tanaka'
kt_type 'Text6(1)' 'Sato'
kt_type 'Text6(12)' 'Suzuki'
kt_type 'Text6(23)' 'Boss'
kt_paste 'Text7(3)' '山田　太郎'
kt_type 'Text7(5)' 'Ito'

note "goals: one line each, the kind staying selected, goal cells and scores counting"
kt_click "$goal_kind"
kt_expect_report "home goal" "1st  @C  $home  Tanaka  ゴ～ル！" kt_click 'Command1(0)'
kt_expect_report "second home goal" "1st  @C  $home  Tanaka  ゴ～ル！" kt_click 'Command1(0)'
kt_expect_cell 'Text2(0)' ' 2'
kt_expect_report "away goal" "1st  @C  $away  山田　太郎  ゴ～ル!!" kt_click 'Command2(3)'
kt_expect_cell 'Text4(3)' '1'
kt_expect_no_copy "the home manager's button" kt_click 'Command1(23)'

note "the period as typed, a first and a second yellow card"
kt_type Combo1 '2nd'
kt_click "$yellow_kind"
kt_expect_report "first yellow" "2nd  @C  $away  Ito  イエローカード" kt_click 'Command2(5)'
kt_expect_report "second yellow" "2nd  @C  $away  Ito  イエロー２枚で退場!!" kt_click 'Command2(5)'
kt_expect_cell 'Text5(5)' '2'
kt_expect_no_copy "the withdrawn button of a sent-off player" kt_click 'Command2(5)'

note "a substitution in two clicks"
kt_click "$out_kind"
kt_expect_report "substitution out" "2nd  @C  $home  Out  Sato" kt_click 'Command1(1)'
out_line=$clip
kt_click "$in_kind"
clipboard_after "substitution in" kt_click 'Command1(12)'
expect_text "substitution in" "$clip" "$out_line  In  Suzuki"

note "status and Time Up with the score"
kt_expect_report "status" "2nd  @C $crlf$home 2-1 $away" kt_click Command3
kt_expect_report "Time Up" "Time Up$crlf$home  2 - 1  $away" kt_click Command9

note "the cheer and near-miss lines"
kt_click "$goal_kind"
kt_expect_report "cheer for a goal" "ｺﾞｰﾙ$cheer_art" kt_click Command4
kt_click "$in_kind"
kt_expect_report "cheer with IN selected, the report box unchanged" "ｺﾞｰﾙ$cheer_art" \
    kt_click Command4
kt_expect_no_copy "the near-miss line" kt_clicks "$goal_kind" Command8
kt_click "$penalty_kind"
kt_expect_report "a penalty-kick click copying the near-miss line" "ｺﾞｰﾙ$near_miss_art" \
    kt_click 'Command1(0)'

close_kicktalk
note "passed"
