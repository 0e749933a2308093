#!/bin/bash
# Loads that must never freeze the window: a roster path that another process swaps between a
# roster and a pipe as fast as it can, and a pipe whose writer never writes. Each load answers
# at once, with the roster in the cells or a message that the file is not an ordinary one.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

files=$out/files
mkdir -p "$files"
roster=$files/roster.txt
for i in $(seq 25); do printf 'r%s\r\n' "$i"; done >"$files/roster.src"
cp "$files/roster.src" "$roster"

# The swapper: rename() puts a copy of the roster or a new pipe in the path's place, again and
# again, until the test ends.
swap() {
    while :; do
        cp "$files/roster.src" "$files/roster.tmp" && mv -f "$files/roster.tmp" "$roster" || true
        mkfifo "$files/pipe.tmp" && mv -f "$files/pipe.tmp" "$roster" || true
    done
}
spawn swapper swap

# A pipe held open for writing by this shell, which never writes into it.
mkfifo "$files/silent.txt"
exec 3<>"$files/silent.txt"

not_ordinary='普通のファイルではありません'

start_kicktalk

# load_answered: a message box over the window, or the roster's first value in Text6(0).
load_answered() {
    if find_window "$kt_pid" '.*' "$kt_win"; then
        answer=message
        return 0
    fi
    mark_selection primary
    kt_click 'Text6(0)'
    xdotool key ctrl+a
    selection_is primary r1 && answer=loaded
}

for turn in $(seq 6); do
    kt_type 'Text6(0)' 'before'
    kt_click Command5
    type_file_name "$kt_pid" "$kt_win" "$roster"
    accept_dialog "$kt_pid"
    answer=""
    wait_until 10 "answer to load $turn" load_answered
    note "load $turn: $answer"
    if [ "$answer" = message ]; then
        expect_message "$kt_pid" "$kt_win" Kicktalk "$not_ordinary"
        expect_text "message of load $turn" "$message" "「$roster」を読み込めません。$not_ordinary。"
    fi
done

note "a pipe whose writer never writes"
kt_click Command5
choose_file "$kt_pid" "$kt_win" "$files/silent.txt"
expect_message "$kt_pid" "$kt_win" Kicktalk "$not_ordinary"
exec 3>&-

close_kicktalk
note "passed"
