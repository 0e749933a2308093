#!/bin/bash
# The clock set by hand and the half-time post on the real window: Ctrl+T sets the clock to
# 44:50; a goal recorded once the clock has passed 45:00 reads 前半45+1分 in the half-time post
# that Ctrl+H puts on the clipboard; and a red card taken back with Ctrl+Z is left out of what
# the log window copies.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
. "$here/match_log.sh"
crlf=$'\r\n'

start_with_squad 'Home FC' 'Away' 'Text6(0)' 'Tanaka' 'Text7(2)' 'Ito'

note "Ctrl+T in a name cell sets the clock to 44:50"
xdotool key ctrl+t
wait_dialog "$kt_pid" "$kt_win"
focus_window "$dialog"
xdotool type --delay 2 -- '44:50'
set_from_ms=$(now_ms)
xdotool key Return
wait_window_gone "$kt_pid" "$dialog" "the clock dialog"
set_to_ms=$(now_ms)
# From here the clock counts as if it had been restarted 44:50 before the set.
kt_clock_from_ms=$((set_from_ms - (44 * 60 + 50) * 1000))
kt_clock_to_ms=$((set_to_ms - (44 * 60 + 50) * 1000))
kt_read_clock
expect_clock_near "$clock_text" "$kt_clock_from_ms" "$kt_clock_to_ms" "$read_before_ms" \
    "$read_after_ms"

note "a goal in added time"
clock_past_45() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -ge $((45 * 60 + 1)) ]
}
wait_until "$wait_long" "clock past 45:00" clock_past_45
kt_click 'Option1(0)'
kt_expect_report "goal after 45:00" "1st  @C  Home FC  Tanaka  ゴ～ル！" kt_click 'Command1(0)'
goal_line=$clip
[[ $line_clock == 45:* ]] || fail "the goal was recorded at $line_clock, not in the 46th minute"

note "Ctrl+H puts the half-time post on the clipboard"
clipboard_after "Ctrl+H" xdotool key ctrl+h
post=$clip
expect_text "half-time post" "$post" "前半終了  Home FC 1-0 Away${crlf}得点  Home FC：Tanaka（前半45+1分）"

note "a red card taken back is left out of the log's copy"
kt_click 'Option1(1)'
kt_expect_report "red card" "1st  @C  Away  Ito  レッドカードで一発退場!!" kt_click 'Command2(2)'
xdotool key ctrl+z # the focus is on the red card option, where the button went
kt_sync
open_log
clipboard_after "Ctrl+A Ctrl+C in the log window" xdotool key ctrl+a ctrl+c
expect_text "entries copied from the log" "$clip" "$goal_line$crlf$post$crlf"

close_kicktalk
note "passed"
