# shellcheck shell=bash
# Helpers for the tests that run the built programs on a real X display and drive them from
# outside, as a person does: xdotool for the mouse and keys, xclip for the clipboard, ImageMagick
# for screenshots. Sourced by every e2e_*.sh and by docs/screenshots.sh; ctest passes KICKTALK,
# ROSTERPAD, LAYOUT_PLACES and E2E_OUT.
#
# Nothing here sleeps for a fixed time to let something happen: every step waits for a condition
# (a window appearing, the clipboard holding a text, a process ending) up to a deadline, and a
# failure prints what was seen and keeps a screenshot under E2E_OUT.
set -eu

e2e_name=$(basename "$0" .sh)
out=${E2E_OUT:?E2E_OUT names the folder for this test\'s logs and screenshots}/$e2e_name
rm -rf "$out"
mkdir -p "$out"

# Deadlines in seconds: generous, since they only catch a freeze (the sanitizer build is slow).
wait_long=${E2E_WAIT:-20}

# The programs speak the untranslated language and keep their settings inside the test folder.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_RUNTIME_DIR=$out/runtime XDG_CONFIG_HOME=$out/config HOME=$out/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

owned_pids=()
app_logs=()
scratch_dirs=()

note() { printf '%s: %s\n' "$e2e_name" "$*"; }

fail() {
    printf '%s: FAIL: %s\n' "$e2e_name" "$*" >&2
    exit 1
}

screenshot() { import -window root "$out/$1.png" 2>/dev/null || true; }

# screen_colours X Y WIDTH HEIGHT: sets `colours` to the number of colours in that rectangle of
# the screen, 1 where nothing is drawn on a plain background.
screen_colours() {
    colours=$(import -window root -crop "${3}x${4}+${1}+${2}" +repage png:- 2>/dev/null |
        identify -format '%k' - 2>/dev/null) || colours=0
}

finish() {
    local status=$?
    set +e
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        [ -z "${DISPLAY:-}" ] || screenshot failure
        printf '%s: logs and any screenshot in %s\n' "$e2e_name" "$out" >&2
    fi
    for pid in "${owned_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${owned_pids[@]}"; do wait "$pid" 2>/dev/null; done
    [ ${#scratch_dirs[@]} -eq 0 ] || rm -rf "${scratch_dirs[@]}"
    if [ "$status" -eq 0 ] && [ ${#app_logs[@]} -gt 0 ]; then
        # A sanitizer report in a program's output fails the test even when it went on.
        if grep -l -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "${app_logs[@]}" >&2; then
            printf '%s: FAIL: sanitizer report in the log above\n' "$e2e_name" >&2
            status=1
        fi
    fi
    # A script that started with scripts/prelude.sh (docs/screenshots.sh) cleans up that too.
    ! declare -F clean_up >/dev/null || clean_up
    exit "$status"
}
trap finish EXIT

if [ -z "${DISPLAY:-}" ]; then
    if [ -n "${KICKTALK_E2E_REQUIRED:-}" ]; then
        fail "DISPLAY is not set, but these tests drive real windows"
    fi
    note "SKIP: DISPLAY is not set; ./test.sh starts Xvfb for the real-window tests"
    exit 77
fi
for tool in xdotool xclip import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages.sh installs it)"
done
xdotool getmouselocation >/dev/null 2>&1 || fail "cannot reach the X display $DISPLAY"

now_ms() { date +%s%3N; }

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, failing after SECONDS. A
# COMMAND that reads something leaves it in `seen`, which the failure shows.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local end=$(($(now_ms) + limit * 1000))
    seen=""
    until "$@"; do
        [ "$(now_ms)" -lt "$end" ] || fail "no $what after ${limit} s${seen:+ (last seen: '$seen')}"
        sleep 0.05
    done
}

# holds_within SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS; the
# status says whether it did.
holds_within() {
    local end=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# Starts a program in the background and records its pid in the variable named by $1.
spawn() {
    local var=$1
    shift
    "$@" &
    owned_pids+=("$!")
    printf -v "$var" '%s' "$!"
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# wait_exit PID WHAT: waits for the process to end and fails unless it ended with status 0.
wait_exit() {
    wait_until "$wait_long" "end of $2" ended "$1"
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "$2 ended with status $status"
}

# --- windows -------------------------------------------------------------------------------

# The visible top-level windows of a process whose title matches a regular expression.
windows_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true; }

find_window() {
    found=$(windows_of "$1" "$2" | grep -v -x -F -e "${3:-none}" | head -n1)
    [ -n "$found" ]
}

# wait_window PID TITLE [EXCEPT]: sets `found` to a visible window of PID titled TITLE (a
# regular expression), other than the window EXCEPT.
wait_window() { wait_until "$wait_long" "window '$2'" find_window "$1" "$2" "${3:-}"; }

window_gone() { ! windows_of "$1" '.*' | grep -q -x -F "$2"; }

wait_window_gone() { wait_until "$wait_long" "closing of $3" window_gone "$1" "$2"; }

# Sets X, Y, WIDTH and HEIGHT of a window.
window_geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives a window the keyboard; with no window manager the program sets the focus itself.
focus_window() {
    has_focus "$1" || xdotool windowfocus "$1" 2>/dev/null || true
    wait_until "$wait_long" "keyboard focus in window $1" has_focus "$1"
}

click_at() { xdotool mousemove "$1" "$2" click 1; }

# --- clipboard and selection ---------------------------------------------------------------

# Sets `seen` to a selection's text (clipboard or primary), trailing line breaks included.
read_selection() {
    seen=$(xclip -o -selection "$1" -t UTF8_STRING 2>/dev/null; printf x) || seen=x
    seen=${seen%x}
}

selection_is() {
    read_selection "$1"
    [ "$seen" = "$2" ]
}

# Makes xclip own a selection with a text, until another program takes it.
own_selection() {
    local pid
    spawn pid sh -c 'printf "%s" "$1" | exec xclip -i -selection "$2" -quiet >/dev/null 2>&1' \
        own "$2" "$1"
    wait_until "$wait_long" "xclip owning the $1 selection" selection_is "$1" "$2"
}

# replace_typed CLICK CELL TEXT: clicks CELL with the program's CLICK function and replaces its
# text by typing (ASCII only; replace_pasted puts any text in through the clipboard).
replace_typed() {
    "$1" "$2"
    xdotool key ctrl+a
    if [ -n "$3" ]; then xdotool type --delay 2 -- "$3"; else xdotool key BackSpace; fi
}

replace_pasted() {
    own_selection clipboard "$3"
    "$1" "$2"
    xdotool key ctrl+a ctrl+v
}

sentinel_count=0
# Puts a fresh marker text into a selection, so that a later change can be told apart.
mark_selection() {
    sentinel_count=$((sentinel_count + 1))
    sentinel="e2e marker $$ $sentinel_count"
    own_selection "$1" "$sentinel"
}

selection_changed() { ! selection_is "$1" "$sentinel"; }

# expect_text WHAT GOT EXPECTED: compares two texts exactly and shows both when they differ.
expect_text() {
    if [ "$2" != "$3" ]; then
        printf '%s: expected %s:\n' "$e2e_name" "$1" >&2
        printf '%s' "$3" | od -An -c >&2
        printf 'but saw:\n' >&2
        printf '%s' "$2" | od -An -c >&2
        fail "$1 differs"
    fi
}

# clipboard_after WHAT COMMAND...: runs COMMAND and sets `clip` to the text it puts on the
# clipboard, waiting until the clipboard changes.
clipboard_after() {
    local what=$1
    shift
    mark_selection clipboard
    "$@"
    wait_until "$wait_long" "clipboard change after $what" selection_changed clipboard
    clip=$seen
}

# --- dialogs -------------------------------------------------------------------------------

# wait_dialog PID MAIN: sets `dialog` to the window a program opened over its main window.
wait_dialog() {
    wait_window "$1" '.*' "$2"
    dialog=$found
}

# type_file_name PID MAIN PATH: in the file dialog that the program opened, types PATH into the
# file name field and checks that all of it landed there. Sets `dialog`.
type_file_name() {
    wait_dialog "$1" "$2"
    focus_window "$dialog"
    # Qt's dialog puts the name of the file it selects into the field as it lists the folder,
    # over what was typed, when the field is not focused at that moment (a folder whose files
    # another process keeps renaming is listed again and again): the name is typed once more.
    local turn
    for turn in 1 2 3; do
        mark_selection primary
        xdotool key ctrl+a
        xdotool type --delay 2 -- "$3"
        xdotool key ctrl+a # selecting the field puts its text in the primary selection
        holds_within 3 selection_is primary "$3" && return 0
        focus_window "$dialog"
    done
    wait_until "$wait_long" "'$3' in the file name field" selection_is primary "$3"
}

# accept_dialog PID: accepts the file dialog `dialog` with Return.
accept_dialog() {
    focus_window "$dialog"
    xdotool key Return
    wait_window_gone "$1" "$dialog" "the file dialog"
}

# choose_file PID MAIN PATH: chooses PATH in the file dialog that the program opened.
choose_file() {
    type_file_name "$@"
    accept_dialog "$1"
}

# cancel_dialog PID MAIN: cancels the file dialog that the program opened.
cancel_dialog() {
    wait_dialog "$1" "$2"
    focus_window "$dialog"
    xdotool key Escape
    wait_window_gone "$1" "$dialog" "the cancelled file dialog"
}

primary_holds() {
    read_selection primary
    [[ $seen == *"$1"* ]]
}

# expect_message PID MAIN TITLE TEXT: waits for a message box titled TITLE over the main window,
# checks that its text contains TEXT, and answers it with OK (Return). Sets `message`, and
# `message_shown_ms` to when the box appeared.
expect_message() { expect_question "$@" Return; }

# expect_question PID MAIN TITLE TEXT KEY...: the same for a question, answered with the KEYs
# (Return: the default button; Tab space: with two buttons, the other one).
expect_question() {
    wait_window "$1" '.*' "$2"
    dialog=$found
    message_shown_ms=$(now_ms)
    expect_text "title of the message box" "$(xdotool getwindowname "$dialog")" "$3"
    window_geometry "$dialog"
    # The message text is selectable: a triple click selects it all, into the primary selection.
    # The pointer first leaves the box: Qt takes the first click on a box that appeared under a
    # resting pointer for no click, and the other two for a double click (one word selected).
    mark_selection primary
    xdotool mousemove 0 0 sleep 0.1 mousemove $((X + WIDTH / 2)) $((Y + 17)) \
        click --repeat 3 --delay 40 1
    wait_until "$wait_long" "message text holding '$4'" primary_holds "$4"
    message=$seen
    focus_window "$dialog"
    xdotool key "${@:5}"
    wait_window_gone "$1" "$dialog" "the message box"
}
