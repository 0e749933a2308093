#!/bin/bash
# Mistakes put right from the keyboard on the real window: a mis-clicked red card, a double goal
# (its line taken off the clipboard, another program's text left there) and a stray Kick Off,
# each taken back with Ctrl+Z without touching a cell; the event kinds
# chosen with Alt+number; and Ctrl+Y in a name cell redoing the typing there, not an operation
# (on X11 Qt's text boxes let Ctrl+Y through unless the window claims it for them).
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
crlf=$'\r\n'

start_with_squad 'Home FC' 'Away' 'Text6(0)' 'Tanaka' 'Text7(2)' 'Ito'

note "a red card by mistake, taken back: the button returns and records a goal"
xdotool key alt+2
kt_expect_report "red card chosen with Alt+2" "1st  @C  Away  Ito  レッドカードで一発退場!!" \
    kt_click 'Command2(2)'
kt_expect_no_copy "the withdrawn button" kt_click 'Command2(2)'
kt_click 'Option1(1)' # reading the clock put the focus in the clock box
xdotool key ctrl+z
xdotool key alt+1
kt_expect_report "goal on the button brought back" "1st  @C  Away  Ito  ゴ～ル!!" \
    kt_click 'Command2(2)'
kt_expect_cell 'Text4(2)' '1'

note "a goal recorded twice, the second taken back, and its line off the clipboard"
kt_clicks 'Command1(0)' 'Command1(0)'
xdotool key ctrl+z # the focus stays on the clicked button
kt_expect_cell 'Text2(0)' '1'
wait_until "$wait_long" "the undone goal's line off the clipboard" selection_is clipboard ''
kt_expect_report "status after the undone goal" "1st  @C $crlf""Home FC 1-1 Away" kt_click Command3
own_selection clipboard 'copied elsewhere'
xdotool key ctrl+z # the status report
kt_expect_cell 'Text2(0)' '1'
selection_is clipboard 'copied elsewhere' || fail "undo took another program's text: '$seen'"

note "a stray Kick Off, taken back: the clock counts on from the real kick-off"
clock_past_six() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -ge 6 ]
}
wait_until "$wait_long" "clock passing 6 s" clock_past_six
kick_from_ms=$(now_ms)
kt_click Command7
kt_sync
kick_to_ms=$(now_ms)
clock_restarted() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -le 2 ]
}
wait_until "$wait_long" "clock restarting after Kick Off" clock_restarted
kt_click 'Option1(8)' # away from the text boxes, so Ctrl+Z acts on the operations
xdotool key ctrl+z
clock_back() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -ge 6 ]
}
wait_until "$wait_long" "clock back on the first kick-off" clock_back
expect_clock_near "$clock_text" "$kt_clock_from_ms" "$kt_clock_to_ms" "$read_before_ms" \
    "$read_after_ms"

note "Ctrl+Y outside the text boxes redoes the Kick Off"
kt_click 'Option1(8)'
xdotool key ctrl+y
clock_from_kick() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -le $(((read_after_ms - kick_from_ms) / 1000 + 1)) ]
}
wait_until "$wait_long" "clock counting from the stray Kick Off again" clock_from_kick
expect_clock_near "$clock_text" "$kick_from_ms" "$kick_to_ms" "$read_before_ms" "$read_after_ms"

note "Ctrl+Z and Ctrl+Y in a name cell act on the typing there"
# The Kick Off undone once more: a Ctrl+Y let through from the name cell would show on the clock.
kt_click 'Option1(8)'
xdotool key ctrl+z
wait_until "$wait_long" "clock back on the first kick-off" clock_back
kt_type 'Text6(1)' 'Sato'
kt_type 'Text6(1)' 'Suzuki'
xdotool key ctrl+z
kt_expect_cell 'Text6(1)' 'Sato'
xdotool key ctrl+y
kt_expect_cell 'Text6(1)' 'Suzuki'
# The undone Kick Off stayed undone.
kt_read_clock
expect_clock_near "$clock_text" "$kt_clock_from_ms" "$kt_clock_to_ms" "$read_before_ms" \
    "$read_after_ms"

close_kicktalk
note "passed"
