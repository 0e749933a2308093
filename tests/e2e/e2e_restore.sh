#!/bin/bash
# A match killed with SIGKILL comes back whole: events recorded and a name typed, the program
# killed at once, started again and "前回の試合を復元" chosen from the menu. The cells, the
# mark, the withdrawn button, the report box and the log are as they were, and the clock counts
# from the kick-off of the killed run.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"
. "$here/match_log.sh"
crlf=$'\r\n'
matches=$HOME/.local/share/Kicktalk/matches

# Opens the log window beside the console and sets `log_text` to all its entries, copied with
# Ctrl+A and Ctrl+C.
read_log() {
    open_log
    clipboard_after "copying the log" xdotool key ctrl+a ctrl+c
    log_text=$clip
    focus_window "$kt_win"
}

# Sets `pixel` to the colour ("#RRGGBB") a control shows a few pixels inside its right edge,
# clear of the text.
pixel_of() {
    local left top width height
    kt_rect "$1"
    read -r left top width height <<<"$rect"
    pixel=$(import -window root -crop "1x1+$((kt_ox + (left + width) / 15 - 5))+$((kt_oy + (top + height / 2) / 15))" \
        -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
}

clock_at_least() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -ge "$1" ]
}

recorded_in_file() { grep -q -F "$1" "$matches"/*/*.record 2>/dev/null; }

start_kicktalk

note "a match: names, a kick-off, a goal, a red card, a yellow card, the status"
kt_type 'Text6(24)' 'Minato FC'
kt_paste 'Text7(24)' 'やまびこSC'
kt_paste 'Text6(5)' '斉藤　陸'
kt_type 'Text6(7)' 'Kimura'
kt_type 'Text7(2)' 'Eguchi'
kt_type Combo1 '2nd'
kick_from=$(now_ms)
kt_click Command7
kt_sync
kick_to=$(now_ms)
kt_click 'Option1(0)'
kt_expect_report "goal" "2nd  @C  Minato FC  斉藤　陸  ゴ～ル！" kt_click 'Command1(5)'
kt_click 'Option1(1)'
kt_expect_report "red card" "2nd  @C  やまびこSC  Eguchi  レッドカードで一発退場!!" kt_click 'Command2(2)'
kt_click 'Option1(2)'
kt_expect_report "yellow card" "2nd  @C  Minato FC  Kimura  イエローカード" kt_click 'Command1(7)'
kt_expect_report "status" "2nd  @C ${crlf}Minato FC 1-0 やまびこSC" kt_click Command3
kt_click 'Option1(0)'
kt_expect_report "second goal" "2nd  @C  Minato FC  斉藤　陸  ゴ～ル！" kt_click 'Command1(5)'
report=$clip
read_log
log_before=$log_text

note "a name typed, on disk within a second"
kt_type 'Text6(0)' 'Late Typing'
wait_until 2 "the typed name in the recovery file" recorded_in_file 'Late Typing'

# Time enough since the kick-off that a clock counting from the restart would be seen short.
wait_until "$wait_long" "the clock at 0:08" clock_at_least 8

note "killed with SIGKILL"
kill -9 "$kt_pid"
wait "$kt_pid" 2>/dev/null || true

start_kicktalk
note "the fresh start is empty; the menu restores the killed match"
kt_expect_no_copy "an away button with no name" kt_click 'Command2(5)'
click_at $((kt_ox + 30)) $((kt_oy - 8))
wait_window "$kt_pid" '.*' "$kt_win" # the open menu
xdotool key r
wait_window_gone "$kt_pid" "$found" "the menu"

note "cells, mark, withdrawn button, report box and log as they were"
kt_expect_cell 'Text6(24)' 'Minato FC'
kt_expect_cell 'Text7(24)' 'やまびこSC'
kt_expect_cell 'Text6(5)' '斉藤　陸'
kt_expect_cell 'Text6(0)' 'Late Typing'
kt_expect_cell 'Text2(5)' ' 2'
kt_expect_cell 'Text3(7)' '1'
kt_expect_cell Combo1 '2nd'
kt_expect_cell Text1 "${report//$crlf/$'\n'}"
pixel_of 'Text7(2)'
expect_text "mark of the sent-off player" "$pixel" "#FF8080"
pixel_of 'Text6(5)'
expect_text "an unmarked name cell" "$pixel" "#FFFFFF"
read_log
expect_text "the match log" "$log_text" "$log_before"

note "the clock counts from the killed run's kick-off"
kt_read_clock
expect_clock_near "$clock_text" "$kick_from" "$kick_to" "$read_before_ms" "$read_after_ms"
kt_clock_from_ms=$kick_from
kt_clock_to_ms=$kick_to

note "the withdrawn button stays withdrawn; the score is back"
kt_expect_no_copy "the sent-off player's place" kt_click 'Command2(2)'
kt_expect_report "status after restoring" "2nd  @C ${crlf}Minato FC 2-0 やまびこSC" kt_click Command3
close_kicktalk
