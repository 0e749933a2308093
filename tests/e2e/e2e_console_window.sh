#!/bin/bash
# Kicktalk's window as the desktop shows it: caption, place and size of the client area, the
# controls where the layout puts them, a clock that follows real time and restarts on Kick Off,
# and Ctrl+C ending the program even while a name cell has selected text.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

start_kicktalk

note "Kicktalk runs in the folder that holds it"
expect_text "current folder" "$(readlink "/proc/$kt_pid/cwd")" "$(dirname "$(readlink -f "$KICKTALK")")"

note "one window captioned Kicktalk, client area 660 x 515 at 100, 80"
[ "$(windows_of "$kt_pid" '.*' | wc -l)" -eq 1 ] || fail "more than one window: $(windows_of "$kt_pid" '.*')"
expect_console_window

# Corners of cells at the layout's edges, clicked 2 pixels inside: a shifted client area or
# region misses them. A typed letter lands in the cell only when the click did.
probe_corner() {
    local cell=$1 corner=$2 left top width height x y
    kt_rect "$cell"
    read -r left top width height <<<"$rect"
    case $corner in
    top-left) x=$((left / 15 + 2)) y=$((top / 15 + 2)) ;;
    bottom-right) x=$(((left + width) / 15 - 3)) y=$(((top + height) / 15 - 3)) ;;
    esac
    click_at $((kt_ox + x)) $((kt_oy + y))
    xdotool key ctrl+a type "$3"
    kt_expect_cell "$cell" "$3"
}
probe_corner 'Text6(24)' top-left h
probe_corner 'Text7(24)' bottom-right a
probe_corner 'Text2(0)' top-left 1
probe_corner 'Text5(22)' bottom-right 2
probe_corner 'Text7(23)' bottom-right m
probe_corner Text1 bottom-right r

note "the clock runs with real time"
kt_read_clock
expect_clock_near "$clock_text" "$kt_started_ms" "$kt_shown_ms" "$read_before_ms" "$read_after_ms"
first=$clock_s
clock_moved() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -ge $((first + 3)) ]
}
wait_until "$wait_long" "clock passing $first + 3 s" clock_moved
expect_clock_near "$clock_text" "$kt_started_ms" "$kt_shown_ms" "$read_before_ms" "$read_after_ms"

note "text typed into the clock box is replaced by the clock"
kt_type Text10 'x9'
kt_read_clock
clock_seconds "$clock_text"

note "Kick Off restarts the clock"
kick_ms=$(now_ms)
kt_click Command7
clock_restarted() {
    kt_read_clock
    clock_seconds "$clock_text"
    [ "$clock_s" -le 2 ]
}
wait_until "$wait_long" "clock restarting after Kick Off" clock_restarted
expect_clock_near "$clock_text" "$kick_ms" "$read_before_ms" "$read_before_ms" "$read_after_ms"

note "Ctrl+C in a name cell with selected text closes the program and copies nothing"
kt_type 'Text6(3)' 'Selected Name'
kt_read 'Text6(3)' # leaves the whole name selected
mark_selection clipboard
xdotool key ctrl+c
wait_exit "$kt_pid" "Kicktalk after Ctrl+C in a name cell"
selection_is clipboard "$sentinel" || expect_text "clipboard after Ctrl+C" "$seen" "$sentinel"
note "passed"
