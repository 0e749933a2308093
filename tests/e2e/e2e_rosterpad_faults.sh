#!/bin/bash
# Saves that fail on a real file system, through Rosterpad's real save dialog: a read-only
# folder, a folder removed while the dialog is open, a full disk. Each shows a message naming the
# file and the cause, an earlier roster there keeps its bytes (replacing it was agreed to), and
# Rosterpad goes on to save elsewhere.
# Read-only and full file systems are small tmpfs mounts in a mount namespace of this test's own,
# so they vanish with it whatever happens; that needs root (CI runs as root).
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/rosterpad.sh"

if [ "$(id -u)" -ne 0 ]; then
    note "SKIP: mounting the read-only and full file systems needs root"
    exit 77
fi
if [ -z "${E2E_OWN_MOUNTS:-}" ]; then
    trap - EXIT
    E2E_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0"
fi

files=$out/files
mkdir -p "$files"
printf 'old roster\r\n' >"$out/old.txt"

start_rosterpad
rp_type 'Text1(0)' 'New Player'
rp_type 'Text1(24)' 'New Team'
rp_click Command1
{
    printf 'New Player\r\n'
    printf '\r\n%.0s' $(seq 23)
    printf 'New Team\r\n'
} >"$out/new.txt"

# expect_failed_save PATH CAUSE: the save to PATH (already chosen) shows a message naming the
# file and the cause.
expect_failed_save() {
    expect_message "$rp_pid" "$rp_win" Rosterpad "$1」に保存できません。$2"
    find_window "$rp_pid" '^Form1' || fail "Rosterpad's window is gone after the failed save"
}

# agree_to_replace PATH: the question before replacing PATH, another roster than the form's own,
# answered with はい.
agree_to_replace() {
    expect_question "$rp_pid" "$rp_win" Rosterpad "$1」はすでにあります。置き換えますか？" Tab space
}

note "a read-only folder"
readonly_dir=$out/readonly
mkdir -p "$readonly_dir"
mount -t tmpfs -o size=1m tmpfs "$readonly_dir"
cp "$out/old.txt" "$readonly_dir/roster.txt"
mount -o remount,ro "$readonly_dir"
rp_save "$readonly_dir/roster"
agree_to_replace "$readonly_dir/roster.txt"
expect_failed_save "$readonly_dir/roster.txt" 保存先のドライブは読み取り専用です。
expect_bytes "the roster in the read-only folder" "$readonly_dir/roster.txt" "$out/old.txt"

note "a folder removed while the save dialog is open"
focus_window "$rp_win"
mkdir -p "$files/gone"
xdotool key ctrl+s
type_file_name "$rp_pid" "$rp_win" "$files/gone/roster"
rmdir "$files/gone"
accept_dialog "$rp_pid"
expect_failed_save "$files/gone/roster.txt" 保存先のフォルダーがありません。
[ ! -e "$files/gone" ] || fail "the save made the removed folder again"

note "a full disk"
full_dir=$out/full
mkdir -p "$full_dir"
mount -t tmpfs -o size=64k tmpfs "$full_dir"
cp "$out/old.txt" "$full_dir/roster.txt"
dd if=/dev/zero of="$full_dir/filler" bs=4k 2>/dev/null || true # until the disk is full
rp_save "$full_dir/roster"
agree_to_replace "$full_dir/roster.txt"
expect_failed_save "$full_dir/roster.txt" ディスクがいっぱいです。
expect_bytes "the roster on the full disk" "$full_dir/roster.txt" "$out/old.txt"
left=$(cd "$full_dir" && echo *)
[ "$left" = "filler roster.txt" ] || fail "the failed save left files behind: $left"

note "Rosterpad goes on: the same roster saves to a good folder"
rp_save "$files/good"
wait_until "$wait_long" "the saved file $files/good.txt" test -f "$files/good.txt"
expect_bytes "the roster saved after the failures" "$files/good.txt" "$out/new.txt"

close_rosterpad
note "passed"
