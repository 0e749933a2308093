#!/bin/bash
# The match log window on the real display: Ctrl+L opens it beside the console, Ctrl+A and
# Ctrl+C there copy every entry (CR LF after each) and leave the console open, and Ctrl+C in
# the console still ends the program at once while the log window is open.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
. "$here/match_log.sh"
crlf=$'\r\n'

start_with_squad 'Home FC' '' 'Text6(3)' 'Tanaka'

note "two lines copied"
kt_click 'Option1(0)'
kt_expect_report "goal" "1st  @C  Home FC  Tanaka  ゴ～ル！" kt_click 'Command1(3)'
goal_line=$clip
kt_expect_report "status" "1st  @C ${crlf}Home FC 1-0 " kt_click Command3
status_line=$clip

note "Ctrl+L opens the log window"
open_log

note "Ctrl+A and Ctrl+C in the log window copy every entry, and the console stays"
clipboard_after "Ctrl+A Ctrl+C in the log window" xdotool key ctrl+a ctrl+c
expect_text "entries copied from the log" "$clip" "$goal_line$crlf$status_line$crlf"
kt_sync
ended "$kt_pid" && fail "Ctrl+C in the log window ended Kicktalk"
find_window "$kt_pid" '^Kicktalk$' || fail "the console window went away after Ctrl+C in the log window"
find_window "$kt_pid" '^実況ログ$' || fail "the log window went away after its own Ctrl+C"

note "Ctrl+C in the console ends the program with the log window open"
close_kicktalk
