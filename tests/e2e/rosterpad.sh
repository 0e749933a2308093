# shellcheck shell=bash
# Driving Rosterpad: its layout, starting and closing it, filling its boxes, saving, its caption
# and its questions.
# Sourced after lib.sh.
: "${ROSTERPAD:?ROSTERPAD names the rosterpad program to test}"

# The window's control places, in twips, as the build printed them from the layout table.
. "${LAYOUT_PLACES:?LAYOUT_PLACES names the layout_places.sh of the build}"
rp_client_height=$((${rp_client#* } / 15))

# Sets `rect` to a control's place in twips: left, top, width, height within the client area.
rp_rect() {
    rect=${rp_place[$1]:-}
    [ -n "$rect" ] || fail "Rosterpad has no control $1"
}

rp_click() {
    local left top width height
    rp_rect "$1"
    read -r left top width height <<<"$rect"
    click_at $((rp_ox + (left + width / 2) / 15)) $((rp_oy + (top + height / 2) / 15))
}

# start_rosterpad [COMMAND PREFIX...]: starts Rosterpad (through the prefix, e.g. to give it
# another locale), waits for its window Form1 and sets rp_pid, rp_win and the client area's
# screen origin rp_ox, rp_oy.
start_rosterpad() {
    local log=$out/rosterpad.log
    [ ! -e "$log" ] || log=$out/rosterpad-$(now_ms).log
    app_logs+=("$log")
    spawn rp_pid "$@" "$ROSTERPAD" >"$log" 2>&1
    wait_window "$rp_pid" '^Form1$'
    rp_win=$found
    window_geometry "$rp_win"
    rp_ox=$X
    rp_oy=$((Y + HEIGHT - rp_client_height))
    focus_window "$rp_win"
}

# rp_type BOX TEXT: replaces a box's text by typing (ASCII); rp_paste puts any text in through
# the clipboard.
rp_type() { replace_typed rp_click "$1" "$2"; }
rp_paste() { replace_pasted rp_click "$1" "$2"; }

# rp_save PATH: saves through Ctrl+S and the real save dialog, typing PATH there.
rp_save() {
    focus_window "$rp_win"
    xdotool key ctrl+s
    choose_file "$rp_pid" "$rp_win" "$1"
}

# Chooses コントロール > 終了, the last of its four items.
rp_choose_end() {
    focus_window "$rp_win"
    click_at $((rp_ox + 20)) $((rp_oy - 8))
    wait_window "$rp_pid" '.*' "$rp_win" # the open menu
    xdotool key Down Down Down Down Return
}

# Closes Rosterpad through its menu コントロール > 終了 and checks that it ended cleanly.
close_rosterpad() {
    rp_choose_end
    wait_exit "$rp_pid" "Rosterpad after 終了"
}

# rp_caption EXPECTED: the caption the desktop shows must become EXPECTED.
rp_caption_is() {
    seen=$(xdotool getwindowname "$rp_win")
    [ "$seen" = "$1" ]
}
rp_caption() { wait_until "$wait_long" "caption '$1'" rp_caption_is "$1"; }

# answer_question TITLE KEY: waits for Rosterpad's question box, checks its title and answers it
# with KEY (Return is the default button, Escape the cancel button).
answer_question() {
    wait_dialog "$rp_pid" "$rp_win"
    expect_text "title of the question" "$(xdotool getwindowname "$dialog")" "$1"
    focus_window "$dialog"
    xdotool key "$2"
    wait_window_gone "$rp_pid" "$dialog" "the question box"
}

# expect_bytes WHAT FILE EXPECTED_FILE: the two files must hold the same bytes.
expect_bytes() {
    if ! cmp -s "$2" "$3"; then
        printf '%s: %s: expected the bytes\n' "$e2e_name" "$1" >&2
        od -An -tx1 -c "$3" >&2
        printf 'but %s holds\n' "$2" >&2
        od -An -tx1 -c "$2" >&2 || true
        fail "$1: wrong bytes in $2"
    fi
}
