#!/bin/bash
# Kicktalk on a common laptop: a 1366 x 768 screen at 150 % scaling (LogPixels 144). The whole
# window, the report box included, is on the screen, made smaller than 100 % where it must be,
# and a goal recorded there reaches the clipboard. The test has a display of that size and a
# Wine prefix of its own, so that the other tests keep theirs as they are.
here=$(dirname "$0")
. "$here/../../scripts/prelude.sh"
start_xvfb 1366x768
. "$here/../../scripts/windows/wine.sh"
make_wine_prefix "$work/wine-prefix"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
. "$here/../e2e/lib.sh"
. "$here/wine_programs.sh"
# This prefix's Wine ends with the test, before its folder goes.
trap 'status=$?; wineserver -k 2>/dev/null; (exit $status); finish' EXIT

note "Kicktalk at 150 % scaling on a 1366 x 768 screen"
start_kicktalk
window_geometry "$kt_win"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1366 ] || [ $((Y + HEIGHT)) -gt 768 ]; then
    fail "window at $X, $Y size $WIDTH x $HEIGHT: not inside the 1366 x 768 screen"
fi
[ "$WIDTH" -lt $((kt_client_width * 3 / 2)) ] ||
    fail "client area $WIDTH pixels wide: not made smaller than 100 % at 150 % scaling"
kt_rect Text1
read -r left top width height <<<"$rect"
report_right=$((kt_ox + (left + width) * kt_shown_width / ${kt_client% *}))
report_bottom=$((kt_oy + (top + height) * kt_shown_width / ${kt_client% *}))
[ "$report_right" -le 1366 ] && [ "$report_bottom" -le 768 ] ||
    fail "the report box ends at $report_right, $report_bottom, off the screen"

note "a goal line on the clipboard and in the report box"
kt_paste 'Text6(24)' '東京ＦＣ'
kt_paste 'Text6(0)' '小野寺　ジェイソン　龍之介'
kt_click 'Option1(0)'
kt_expect_report "goal of row 0" "1st  @C  東京ＦＣ  小野寺　ジェイソン　龍之介  ゴ～ル！" \
    kt_click 'Command1(0)'
kt_read Text1
expect_line "the report box" "$cell" "1st  @C  東京ＦＣ  小野寺　ジェイソン　龍之介  ゴ～ル！"

close_kicktalk
note "passed"
