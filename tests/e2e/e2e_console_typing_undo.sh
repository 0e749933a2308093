#!/bin/bash
# Typing is undone like the operations, in the order it happened: a goal, the goal cell then
# typed over and the report box typed on, and from an option button Ctrl+Z three times and
# Ctrl+Y three times, with the cells read back after each.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
crlf=$'\r\n'

# kt_expect_empty CELL: typed after the end of an empty cell, an "x" stands alone. The x goes
# again, so the visit leaves the cell as it found it.
kt_expect_empty() {
    kt_click "$1"
    xdotool key End
    xdotool type x
    kt_expect_cell "$1" x
    xdotool key BackSpace
}

# undo_key KEY: presses KEY with the focus on an option button, away from the text boxes.
undo_key() {
    kt_click 'Option1(0)'
    xdotool key "$1"
}

start_with_squad 'Home FC' '' 'Text6(6)' 'Saito'
kt_type Text1 'Kick off'

note "a goal, then the goal cell typed over and the report box typed on"
xdotool key alt+1
kt_expect_report "the goal" "1st  @C  Home FC  Saito  ゴ～ル！" kt_click 'Command1(6)'
goal=$clip
kt_type 'Text2(6)' '2'
kt_click Text1
xdotool key ctrl+End
xdotool type ' (PK)'

note "Ctrl+Z three times: the typing in the report box, the goal cell's, the goal"
undo_key ctrl+z
kt_expect_cell Text1 "$goal"
kt_expect_cell 'Text2(6)' '2'
undo_key ctrl+z
kt_expect_cell Text1 "$goal"
kt_expect_cell 'Text2(6)' '1'
undo_key ctrl+z
kt_expect_cell Text1 'Kick off'
kt_expect_empty 'Text2(6)'

note "Ctrl+Y three times: the goal, the 2, the (PK)"
undo_key ctrl+y
kt_expect_cell Text1 "$goal"
kt_expect_cell 'Text2(6)' '1'
undo_key ctrl+y
kt_expect_cell 'Text2(6)' '2'
undo_key ctrl+y
kt_expect_cell Text1 "$goal (PK)"
kt_expect_cell 'Text2(6)' '2'
kt_expect_report "status with the goal back" "1st  @C ${crlf}Home FC 1-0 " kt_click Command3

close_kicktalk
note "passed"
