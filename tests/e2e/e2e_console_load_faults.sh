#!/bin/bash
# Roster files that Kicktalk must refuse, chosen through its real open dialog: each bad file of
# the reader's rules, a file of many megabytes, a file it may not read. Each shows a message
# naming the file, quickly, and the name cells keep what they held.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

files=$out/files
mkdir -p "$files"
lines() { # lines COUNT TEXT: COUNT lines of TEXT, each ended by CR LF
    local i
    for i in $(seq "$1"); do printf '%s%s\r\n' "$2" "$i"; done
}
: >"$files/empty.txt"
lines 24 'v' >"$files/short.txt"
{ lines 2 'v'; printf '"open quote\r\n'; lines 22 'v'; } >"$files/unclosed.txt"
lines 25 '選手' >"$files/utf8.txt" # UTF-8, not Shift_JIS
{ printf 'v1\r\nv\0002\r\n'; lines 23 'v'; } >"$files/nul.txt"
{ lines 24 'v'; printf '\x96'; } >"$files/cut.txt" # the first byte of a two-byte character
# Twenty megabytes without a line break: no 25 values in the first 1 MiB.
head -c 20971520 /dev/zero | tr '\0' 'x' >"$files/huge.txt"

start_kicktalk
kt_type 'Text6(24)' 'Keep FC'
kt_type 'Text6(0)' 'Keeper'
kt_type 'Text6(22)' 'Last Man'
kt_type 'Text6(23)' 'Coach'

expect_cells_kept() {
    kt_expect_cell 'Text6(24)' 'Keep FC'
    kt_expect_cell 'Text6(0)' 'Keeper'
    kt_expect_cell 'Text6(22)' 'Last Man'
    kt_expect_cell 'Text6(23)' 'Coach'
}

# expect_refused FILE: loading FILE into the home side shows a message naming it within a few
# seconds (a freeze fails; a refusal takes well under a second), and changes no cell.
expect_refused() {
    local started
    kt_click Command5
    type_file_name "$kt_pid" "$kt_win" "$1"
    started=$(now_ms)
    accept_dialog "$kt_pid"
    expect_message "$kt_pid" "$kt_win" Kicktalk "$1"
    [ $((message_shown_ms - started)) -lt 5000 ] ||
        fail "the message for $1 took $((message_shown_ms - started)) ms"
    expect_cells_kept
}

for name in empty short unclosed utf8 nul cut huge; do
    note "refusing $name.txt"
    expect_refused "$files/$name.txt"
done
close_kicktalk

note "refusing a file Kicktalk may not read"
locked=$(mktemp -d /tmp/kicktalk-e2e.XXXXXX)
scratch_dirs+=("$locked")
chmod 755 "$locked"
lines 25 'v' >"$locked/locked.txt"
chmod 000 "$locked/locked.txt"
if [ "$(id -u)" -eq 0 ]; then
    # Root reads any file, so this Kicktalk runs as nobody, from a copy it may execute.
    mkdir -p "$locked/home"
    cp "$KICKTALK" "$locked/kicktalk"
    chown 65534:65534 "$locked/home"
    chmod 700 "$locked/home"
    KICKTALK=$locked/kicktalk
    # The leak checker's suppressions too, where nobody can read them.
    if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
        suppressions=${BASH_REMATCH[2]}
        cp "$suppressions" "$locked/lsan.supp"
        export LSAN_OPTIONS=${LSAN_OPTIONS/"$suppressions"/"$locked/lsan.supp"}
    fi
    start_kicktalk setpriv --reuid=65534 --regid=65534 --clear-groups \
        env HOME="$locked/home" XDG_RUNTIME_DIR="$locked/home" XDG_CONFIG_HOME="$locked/home"
else
    start_kicktalk
fi
kt_type 'Text6(24)' 'Keep FC'
kt_type 'Text6(0)' 'Keeper'
kt_type 'Text6(22)' 'Last Man'
kt_type 'Text6(23)' 'Coach'
expect_refused "$locked/locked.txt"
close_kicktalk
note "passed"
