#!/bin/bash
# Both programs on a common laptop: a 1366 x 768 screen at 150 % scaling (LogPixels 144) below a
# taskbar as tall as Windows 10's there (a work area of 1366 x 708) or Windows 11's (1366 x 696).
# Both windows, their frames included, lie inside the work area, made smaller than 100 % where
# they must be; Kicktalk's boxes draw their texts, a goal recorded there reaches the clipboard
# and the report box at the window's bottom, and 文面の設定 opens inside the work area too (that
# its samples and fields are whole, with nothing to scroll aside for, tst_line_style_dialog
# checks on a screen of this size: Windows cannot see inside a Qt window). The programs run on
# Wine's virtual desktop, of the screen's size, where Wine draws the windows' frames as Windows
# does. The test has a display of that size and a Wine prefix of its own, so that the other
# tests keep theirs.
here=$(dirname "$0")
. "$here/../../scripts/prelude.sh"
start_xvfb 1366x768
. "$here/../../scripts/windows/wine.sh"
make_wine_prefix "$work/wine-prefix" || exit 1
settings() { wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1; }
settings 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD 144
settings 'HKCU\Software\Wine\Explorer' Desktop REG_SZ laptop
settings 'HKCU\Software\Wine\Explorer\Desktops' laptop REG_SZ 1366x768
. "$here/../e2e/lib.sh"
. "$here/wine_programs.sh"
: "${DESKTOP_PROBE:?DESKTOP_PROBE names the desktop_probe.exe of the cross build}"
# This prefix's Wine ends with the test, before its folder goes.
trap 'status=$?; wineserver -k 2>/dev/null; (exit $status); finish' EXIT

# The probe's lines end in CR LF, as a Windows program's do.
probe() { wine "$DESKTOP_PROBE" "$@" | tr -d '\r'; }

# place_of TITLE: sets the edges of the window titled TITLE, as Windows tells them: its frame
# (frame_left, frame_top, frame_right, frame_bottom) and its client area (client_*).
place_of() {
    local place
    place=$(probe window "$1" 2>/dev/null) && [ -n "$place" ] || fail "Windows shows no window $1"
    read -r _ frame_left frame_top frame_right frame_bottom \
        _ client_left client_top client_right client_bottom <<<"$place"
}

# expect_inside WHAT: the frame place_of found lies inside the work area.
expect_inside() {
    if [ "$frame_left" -lt 0 ] || [ "$frame_top" -lt 0 ] || [ "$frame_right" -gt 1366 ] ||
        [ "$frame_bottom" -gt "$work_bottom" ]; then
        fail "$1's frame at $frame_left, $frame_top to $frame_right, $frame_bottom:" \
            "not inside the work area of 1366 x $work_bottom"
    fi
}

for taskbar in 60 72; do
    work_bottom=$((768 - taskbar))
    note "below a taskbar of $taskbar pixels: a work area of 1366 x $work_bottom"
    spawn taskbar_pid wine "$DESKTOP_PROBE" taskbar "$taskbar" >"$out/taskbar-$taskbar.txt"
    wait_until "$wait_long" "a work area of 1366 x $work_bottom" \
        grep -q "^work area 0 0 1366 $work_bottom\s*$" "$out/taskbar-$taskbar.txt"

    note "Kicktalk inside the work area"
    start_kicktalk
    place_of Kicktalk
    expect_inside Kicktalk
    kt_client_on_screen "$client_left" "$client_top" $((client_right - client_left)) \
        $((client_bottom - client_top))
    [ "$kt_shown_width" -lt $((kt_client_width * 3 / 2)) ] ||
        fail "client area $kt_shown_width pixels wide: not made smaller than 100 % at 150 %"
    kt_expect_drawn Combo1 Text10

    note "a goal line on the clipboard and in the report box"
    kt_paste 'Text6(24)' '東京ＦＣ'
    kt_paste 'Text6(0)' '小野寺　ジェイソン　龍之介'
    kt_click 'Option1(0)'
    kt_expect_report "goal of row 0" "1st  @C  東京ＦＣ  小野寺　ジェイソン　龍之介  ゴ～ル！" \
        kt_click 'Command1(0)'
    kt_read Text1
    expect_line "the report box" "$cell" "1st  @C  東京ＦＣ  小野寺　ジェイソン　龍之介  ゴ～ル！"

    note "文面の設定 inside the work area"
    focus_window "$kt_win"
    click_at $((kt_ox + 30)) $((kt_oy - 8)) # the menu コントロール
    wait_window "$kt_pid" '.*' "$kt_win"    # the open menu
    xdotool key w
    wait_window "$kt_pid" '^文面の設定$' "$kt_win"
    style_dialog=$found
    place_of 文面の設定
    expect_inside 文面の設定
    focus_window "$style_dialog"
    xdotool key Escape
    wait_window_gone "$kt_pid" "$style_dialog" "the style dialog"
    close_kicktalk

    note "Rosterpad inside the work area"
    start_rosterpad
    place_of Form1
    expect_inside Rosterpad
    kill "$rp_pid" "$taskbar_pid"
    wait "$rp_pid" "$taskbar_pid" 2>/dev/null || true
done
note "passed"
