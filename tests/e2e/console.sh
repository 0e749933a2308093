# shellcheck shell=bash
# Driving Kicktalk: its layout, starting and closing it, typing into its cells and reading them.
# Sourced after lib.sh.
: "${KICKTALK:?KICKTALK names the kicktalk program to test}"

# The window's control places, in twips, as the build printed them from the layout table.
. "${LAYOUT_PLACES:?LAYOUT_PLACES names the layout_places.sh of the build}"
kt_client_width=$((${kt_client% *} / 15))
kt_client_height=$((${kt_client#* } / 15))

# Sets `rect` to a control's place in twips: left, top, width, height within the client area.
kt_rect() {
    rect=${kt_place[$1]:-}
    [ -n "$rect" ] || fail "Kicktalk has no control $1"
}

# Screen pixels from twips of the client area, at the window's zoom and the display's scaling,
# as the client area's width on the screen shows them (15 twips a pixel at 100 %).
kt_screen_x() { echo $((kt_ox + $1 * kt_shown_width / ${kt_client% *})); }
kt_screen_y() { echo $((kt_oy + $1 * kt_shown_width / ${kt_client% *})); }

# Sets `sx`, `sy`, `sright` and `sbottom` to the edges of a control on the screen.
kt_screen_rect() {
    kt_rect "$1"
    local left top width height
    read -r left top width height <<<"$rect"
    sx=$(kt_screen_x "$left")
    sy=$(kt_screen_y "$top")
    sright=$(kt_screen_x $((left + width)))
    sbottom=$(kt_screen_y $((top + height)))
}

# Sets `px` and `py` to the screen point where a control is clicked: its middle, or for an
# option button its round mark (a click beside the caption does not select it), or for the
# period box the left of its edit field, away from the arrow.
kt_point() {
    kt_rect "$1"
    local left top width height x
    read -r left top width height <<<"$rect"
    case $1 in
    Option1*) x=$((left + 105)) ;;
    Combo1) x=$((left + 180)) ;;
    *) x=$((left + width / 2)) ;;
    esac
    px=$(kt_screen_x "$x")
    py=$(kt_screen_y $((top + height / 2)))
}

# kt_expect_drawn CONTROL...: each box shows its text on the screen. A font that draws nothing
# leaves the inside of the box, within its frame (for the period box, left of its arrow), in its
# one background colour.
kt_expect_drawn() {
    local name
    for name in "$@"; do
        wait_until "$wait_long" "text drawn in $name" kt_drawn "$name"
    done
}
kt_drawn() {
    local inset=3 right
    kt_screen_rect "$1"
    right=$sright
    [ "$1" != Combo1 ] || right=$(((sx + sright) / 2))
    screen_colours $((sx + inset)) $((sy + inset)) $((right - sx - 2 * inset)) \
        $((sbottom - sy - 2 * inset))
    seen="$colours colours"
    [ "$colours" -gt 1 ]
}

kt_click() {
    kt_point "$1"
    click_at "$px" "$py"
}

# Clicks each control named, in turn.
kt_clicks() {
    local name
    for name in "$@"; do kt_click "$name"; done
}

# start_kicktalk [COMMAND PREFIX...]: starts Kicktalk (through the prefix, e.g. to run it as
# another user), waits for its window and sets kt_pid, kt_win, the client area's screen origin
# kt_ox, kt_oy and its width on the screen kt_shown_width.
start_kicktalk() {
    local log=$out/kicktalk.log
    [ ! -e "$log" ] || log=$out/kicktalk-$(now_ms).log
    app_logs+=("$log")
    kt_started_ms=$(now_ms)
    spawn kt_pid "$@" "$KICKTALK" >"$log" 2>&1
    wait_window "$kt_pid" '^Kicktalk$'
    kt_win=$found
    kt_shown_ms=$(now_ms)
    # The clock started between these two moments.
    kt_clock_from_ms=$kt_started_ms
    kt_clock_to_ms=$kt_shown_ms
    window_geometry "$kt_win"
    kt_client_on_screen "$X" "$Y" "$WIDTH" "$HEIGHT"
    xdotool mousemove $((kt_ox + 5)) $((kt_oy + 5))
    focus_window "$kt_win"
}

# kt_client_on_screen X Y WIDTH HEIGHT: the window's client area (its menu bar and the layout's
# area below it) stands there on the screen; sets kt_ox, kt_oy and kt_shown_width.
kt_client_on_screen() {
    kt_ox=$1
    kt_shown_width=$3
    kt_oy=$(($2 + $4 - (${kt_client#* } * $3 + ${kt_client% *} / 2) / ${kt_client% *}))
}

# Checks that Kicktalk's window is captioned Kicktalk and holds, below a menu bar, a client
# area of the layout's size at 100, 80 on the screen.
expect_console_window() {
    expect_text "caption" "$(xdotool getwindowname "$kt_win")" "Kicktalk"
    window_geometry "$kt_win"
    local menu_height=$((HEIGHT - kt_client_height))
    if [ "$X" -ne 100 ] || [ $((Y + menu_height)) -ne 80 ] || [ "$WIDTH" -ne "$kt_client_width" ] ||
        [ "$menu_height" -lt 10 ] || [ "$menu_height" -gt 60 ]; then
        fail "window at $X, $Y size $WIDTH x $HEIGHT:" \
            "no $kt_client_width x $kt_client_height client area at 100, 80 below a menu bar"
    fi
}

# Closes Kicktalk with its Ctrl+C shortcut and checks that it ended cleanly.
close_kicktalk() {
    focus_window "$kt_win"
    xdotool key ctrl+c
    wait_exit "$kt_pid" "Kicktalk after Ctrl+C"
}

# kt_type CELL TEXT and kt_paste CELL TEXT: replace a cell's text by typing (ASCII) or through
# the clipboard, as Japanese text is put in.
kt_type() { replace_typed kt_click "$1" "$2"; }
kt_paste() { replace_pasted kt_click "$1" "$2"; }

# start_with_squad HOME AWAY [CELL NAME]...: starts Kicktalk and types the squad a test plays
# with: the team names HOME and AWAY (an empty one left as it is), then each NAME into its name
# cell CELL ('Text6(0)' for home row 0, 'Text7(2)' for away row 2).
start_with_squad() {
    start_kicktalk
    kt_type 'Text6(24)' "$1"
    [ -z "$2" ] || kt_type 'Text7(24)' "$2"
    shift 2
    while [ $# -gt 0 ]; do
        kt_type "$1" "$2"
        shift 2
    done
}

# kt_read CELL: sets `cell` to the text of a non-empty cell, read by selecting it all, which puts
# it in the primary selection.
kt_read() {
    mark_selection primary
    kt_click "$1"
    xdotool key ctrl+a
    wait_until "$wait_long" "text selected in $1" selection_changed primary
    cell=$seen
}

kt_expect_cell() {
    kt_read "$1"
    expect_text "$1" "$cell" "$2"
}

# --- the clock -----------------------------------------------------------------------------

clock_pattern='^([0-9]+):([0-5][0-9])$'

# Sets `clock_s` to the seconds shown by a clock text, failing on any other text.
clock_seconds() {
    [[ $1 =~ $clock_pattern ]] || fail "clock box shows '$1', not minutes:seconds"
    clock_s=$((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}))
}

# expect_clock_near SHOWN EARLIEST_MS LATEST_MS BEFORE_MS AFTER_MS: the clock text SHOWN, read
# between BEFORE_MS and AFTER_MS, must fit a clock restarted between EARLIEST_MS and LATEST_MS.
# The clock may be up to two seconds behind (a tick on its way on a busy machine) and one ahead
# (rounding), never more.
expect_clock_near() {
    clock_seconds "$1"
    local low=$((($4 - $3) / 1000 - 2)) high=$((($5 - $2) / 1000 + 1))
    [ "$low" -ge 0 ] || low=0
    if [ "$clock_s" -lt "$low" ] || [ "$clock_s" -gt "$high" ]; then
        fail "clock shows $1 ($clock_s s), expected between $low and $high s"
    fi
}

# Sets `clock_text` to the clock box's text, read at the current moment (read_before_ms and
# read_after_ms bracket the reading).
kt_read_clock() {
    read_before_ms=$(now_ms)
    kt_read Text10
    read_after_ms=$(now_ms)
    clock_text=$cell
}

# line_matches GOT TEMPLATE: GOT equals TEMPLATE, where the one "@C" in TEMPLATE stands for a
# clock text; sets `line_clock` to the clock text found there.
line_matches() {
    local before=${2%%@C*} after=${2#*@C}
    [[ $1 =~ ^"$before"([0-9]+:[0-5][0-9])"$after"$ ]] || return 1
    line_clock=${BASH_REMATCH[1]}
}

expect_line() { line_matches "$2" "$3" || expect_text "$1" "$2" "$3"; }

# kt_expect_report WHAT TEMPLATE COMMAND...: COMMAND (clicks) must put a line matching TEMPLATE
# on the clipboard, with a clock that fits the time of the clicks.
kt_expect_report() {
    local what=$1 template=$2 before after
    shift 2
    before=$(now_ms)
    clipboard_after "$what" "$@"
    after=$(now_ms)
    expect_line "$what" "$clip" "$template"
    case $template in
    *@C*) expect_clock_near "$line_clock" "$kt_clock_from_ms" "$kt_clock_to_ms" "$before" "$after" ;;
    esac
}

# Waits until Kicktalk has handled every input sent so far: reading a cell goes through the same
# queue of events, so after it an earlier click has had its effect, or never will.
kt_sync() { kt_read "${1:-Text10}"; }

# kt_expect_no_copy WHAT COMMAND...: COMMAND must leave the clipboard as it was.
kt_expect_no_copy() {
    local what=$1 mark
    shift
    mark_selection clipboard
    mark=$sentinel
    "$@"
    kt_sync
    selection_is clipboard "$mark" || expect_text "clipboard after $what" "$seen" "$mark"
}

# --- rosters and posts ---------------------------------------------------------------------

# write_roster PATH TEAM MANAGER PLAYER...: writes a roster file in code page 932, CR LF after
# each value: the players from row 0 on (the rows after them empty), the manager and the team.
write_roster() {
    local path=$1 team=$2 manager=$3 row
    shift 3
    {
        for ((row = 0; row < 23; row++)); do
            printf '%s\r\n' "${1:-}"
            [ $# -eq 0 ] || shift
        done
        printf '%s\r\n%s\r\n' "$manager" "$team"
    } | iconv -f UTF-8 -t CP932 >"$path" || fail "cannot write the roster $path in code page 932"
}

# kt_load BUTTON PATH: loads a roster with 入力 (Command5 for home, Command6 for away).
kt_load() {
    kt_click "$1"
    choose_file "$kt_pid" "$kt_win" "$2"
}

# Starts Kicktalk with the lines in the style STYLE of the settings file (report: 速報).
start_in_style() {
    mkdir -p "$XDG_CONFIG_HOME/Kicktalk"
    printf 'lineStyle=%s\n' "$1" >"$XDG_CONFIG_HOME/Kicktalk/Kicktalk.ini"
    start_kicktalk
}

# crlf_lines LINE...: sets `lines` to the lines joined by CR LF, as the posts join them.
crlf_lines() {
    printf -v lines '%s\r\n' "$@"
    lines=${lines%$'\r\n'}
}

# x_length TEXT: sets `x_len` to TEXT's length as X counts it, for a text without links or
# emoji: a line break 1, a code point in U+0000-U+10FF, U+2000-U+200D, U+2010-U+201F or
# U+2032-U+2037 1, any other 2.
x_length() {
    local text=${1//$'\r\n'/$'\n'} i code
    x_len=0
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        if ((code <= 0x10FF || (code >= 0x2000 && code <= 0x200D) ||
            (code >= 0x2010 && code <= 0x201F) || (code >= 0x2032 && code <= 0x2037))); then
            x_len=$((x_len + 1))
        else
            x_len=$((x_len + 2))
        fi
    done
}
