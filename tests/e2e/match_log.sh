# shellcheck shell=bash
# Kicktalk's match log window. Sourced after console.sh.

# Opens the log window with Ctrl+L, moves it beside the console (with no window manager it
# would cover it) and gives it the keyboard. Sets `log_win`.
open_log() {
    focus_window "$kt_win"
    xdotool key ctrl+l
    wait_window "$kt_pid" '^実況ログ$' "$kt_win"
    log_win=$found
    xdotool windowmove "$log_win" 780 80
    log_moved() {
        window_geometry "$log_win"
        [ "$X" -eq 780 ]
    }
    wait_until "$wait_long" "the log window beside the console" log_moved
    focus_window "$log_win"
}
