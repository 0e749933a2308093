#!/bin/bash
# The match clock keeps counting while a file dialog or the "please choose a file" message box
# is open: the clock box is seen changing on screen behind them, and after them it shows the
# time since the start.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

start_kicktalk

# The clock box's pixels as raw RGB, in a file.
clock_region() {
    local left top width height
    kt_rect Text10
    read -r left top width height <<<"$rect"
    import -window root -crop "$((width / 15))x$((height / 15))+$((kt_ox + left / 15))+$((kt_oy + top / 15))" \
        -depth 8 "rgb:$1"
}

region_changed() {
    clock_region "$out/clock-now.rgb"
    ! cmp -s "$out/clock-now.rgb" "$out/clock-last.rgb" || return 1
    mv "$out/clock-now.rgb" "$out/clock-last.rgb"
}

# expect_ticks_behind WHAT: moves the window `dialog` off the console and sees the clock box
# change three times (one change may be the box being drawn again where the window was).
expect_ticks_behind() {
    local i
    xdotool windowmove "$dialog" 0 620
    moved() {
        window_geometry "$dialog"
        [ "$Y" -eq 620 ]
    }
    wait_until "$wait_long" "$1 moved off the console" moved
    clock_region "$out/clock-last.rgb"
    for i in 1 2 3; do
        wait_until "$wait_long" "clock change $i on screen while $1 is open" region_changed
    done
}

note "behind the open dialog"
kt_click Command5
wait_dialog "$kt_pid" "$kt_win"
expect_ticks_behind "the file dialog"
cancel_dialog "$kt_pid" "$kt_win"

note "behind the message box"
wait_dialog "$kt_pid" "$kt_win"
expect_ticks_behind "the message box"
focus_window "$dialog"
xdotool key Return
wait_window_gone "$kt_pid" "$dialog" "the message box"
cancel_dialog "$kt_pid" "$kt_win"

note "afterwards the clock shows the time since the start"
kt_read_clock
expect_clock_near "$clock_text" "$kt_started_ms" "$kt_shown_ms" "$read_before_ms" "$read_after_ms"
close_kicktalk
note "passed"
