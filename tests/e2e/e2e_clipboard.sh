#!/bin/bash
# Kicktalk owns the system clipboard the way other programs see it: a line it copies can be read
# by another program while Kicktalk runs, a second copy replaces the first, and after another
# program took the clipboard, the next copy takes it back.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

start_with_squad 'Home FC' '' 'Text6(0)' 'Tanaka' 'Text6(1)' 'Sato'
kt_click 'Option1(6)'
first="1st  @C  Home FC  Tanaka  コーナーキック"
second="1st  @C  Home FC  Sato  コーナーキック"

note "another program reads the copied line while Kicktalk runs"
kt_expect_report "first copy" "$first" kt_click 'Command1(0)'
ended "$kt_pid" && fail "Kicktalk is no longer running"
targets=$(xclip -o -selection clipboard -t TARGETS)
grep -q -x UTF8_STRING <<<"$targets" || fail "clipboard offers no UTF8_STRING, only: $targets"
read_selection clipboard
expect_line "first copy, read again" "$seen" "$first"

note "a second copy replaces the first"
clipboard_holds() {
    read_selection clipboard
    line_matches "$seen" "$1"
}
kt_click 'Command1(1)'
wait_until "$wait_long" "the second line on the clipboard" clipboard_holds "$second"

note "after another program took the clipboard, Kicktalk's next copy takes it back"
own_selection clipboard "another program's text"
kt_click 'Command1(0)'
wait_until "$wait_long" "Kicktalk's line back on the clipboard" clipboard_holds "$first"

close_kicktalk
note "passed"
