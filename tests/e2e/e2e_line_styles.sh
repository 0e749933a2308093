#!/bin/bash
# The 速報 style on the real window: "文面の設定…" chosen from the menu, 速報 picked in its
# dialog with the keyboard; a goal at a clock set to 23:41 reads 前半24分 on the clipboard; a
# right click on an away player's button and "オウンゴール" raise the home score; the menu key
# on a focused button opens the same menu. The style is kept in the settings file.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

start_with_squad 'Home FC' 'Away' 'Text6(0)' 'Tanaka' 'Text7(2)' 'Ito'

# Opens the "コントロール" menu and chooses the item of an access letter.
kt_menu_item() {
    focus_window "$kt_win"
    click_at $((kt_ox + 30)) $((kt_oy - 8))
    wait_window "$kt_pid" '.*' "$kt_win" # the open menu
    xdotool key "$1"
    wait_window_gone "$kt_pid" "$found" "the menu"
}

note "速報 chosen in the style dialog"
kt_menu_item w
wait_window "$kt_pid" '^文面の設定$' "$kt_win"
style_dialog=$found
focus_window "$style_dialog"
xdotool key alt+s Down Return
wait_window_gone "$kt_pid" "$style_dialog" "the style dialog"
grep -q -x 'lineStyle=report' "$XDG_CONFIG_HOME/Kicktalk/Kicktalk.ini" ||
    fail "the settings file does not keep the 速報 style: $(cat "$XDG_CONFIG_HOME/Kicktalk/Kicktalk.ini")"

note "a goal at 23:41 is in the 24th minute"
focus_window "$kt_win"
xdotool key ctrl+t
wait_dialog "$kt_pid" "$kt_win"
focus_window "$dialog"
xdotool type --delay 2 -- '23:41'
xdotool key Return
wait_window_gone "$kt_pid" "$dialog" "the clock dialog"
kt_click 'Option1(0)'
kt_expect_report "goal in the 速報 style" "前半24分  Home FC  Tanaka  ゴール！（1-0）" kt_click 'Command1(0)'

# Opens a player button's context menu with the KEYS given (a right click when none) and
# chooses its item `item` (1: the first).
kt_player_menu() {
    local button=$1 item=$2
    shift 2
    if [ $# -eq 0 ]; then
        kt_point "$button"
        xdotool mousemove "$px" "$py" click 3
    else
        xdotool key "$@"
    fi
    wait_window "$kt_pid" '.*' "$kt_win" # the open menu
    local menu=$found
    xdotool key --repeat "$item" Down
    xdotool key Return
    wait_window_gone "$kt_pid" "$menu" "the player menu"
}

note "a right-click own goal counts for the other side"
kt_expect_report "own goal" "前半24分  Away  Ito  オウンゴール（2-0）" kt_player_menu 'Command2(2)' 1
kt_expect_report "status" "前半24分  Home FC 2-0 Away" kt_click Command3

note "the menu key on a focused player button"
kt_click 'Option1(8)'
kt_click 'Command1(0)' # ＜なし＞: the click copies again and leaves the focus on the button
kt_expect_report "penalty missed" "前半24分  Home FC  Tanaka  PK失敗" \
    kt_player_menu 'Command1(0)' 3 Menu

close_kicktalk
note "passed"
