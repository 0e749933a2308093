#!/bin/bash
# Takes the user guide's pictures of both windows, docs/rosterpad.png and docs/kicktalk.png, by
# driving the built programs under Xvfb as a commentator does: two rosters typed into Rosterpad
# and saved, loaded into Kicktalk, the kick-off and a few events recorded. Run it again when the
# windows change:
#   docs/screenshots.sh
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
"$here/scripts/packages.sh"
"$here/scripts/build.sh" "$build" >/dev/null

. "$here/scripts/prelude.sh"
fail() {
  echo "screenshots: $*" >&2
  cat "$work"/*.log >&2 2>/dev/null || true
  import -window root "$build/screenshots-failure.png" &&
    echo "the screen at the failure: $build/screenshots-failure.png" >&2
  exit 1
}

start_xvfb
XDG_RUNTIME_DIR=$work
# The roster folder both programs remember stays in the scratch folder too.
XDG_CONFIG_HOME=$work/config
export DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME

# Waits up to $1 seconds for a command to succeed.
within() {
  deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
gone() { ! kill -0 "$1" 2>/dev/null; }
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
has_windows() { [ "$(windows_of "$1")" -ge "$2" ]; }

# Starts a program under a Japanese locale and sets $pid and $window.
start() {
  LANG=ja_JP.UTF-8 "$build/$1" >"$work/$(basename "$1").log" 2>&1 &
  pid=$!
  owned_pids+=("$pid")
  within 20 has_windows "$pid" 1 || fail "$1 showed no window"
  window=$(xdotool search --onlyvisible --pid "$pid" | head -n1)
  xdotool windowfocus --sync "$window"
}

# Pastes a text into the box that has the keyboard focus, through the clipboard as a user of an
# input method might; returns once the program has taken the text. The clipboard owner serves two
# requests: the one that shows it owns the clipboard, then the program's paste.
paste() {
  printf '%s' "$1" | xclip -selection clipboard -quiet -loops 2 2>/dev/null &
  clip=$!
  within 5 clipboard_is "$1" || fail "the clipboard did not take \"$1\""
  xdotool key --clearmodifiers ctrl+v
  within 5 gone "$clip" || fail "the program did not paste \"$1\""
}

# Waits until two grabs of the window, a moment apart, are the same picture, then keeps it.
grab() { import -window "$window" -strip "png:$1"; }
settled() {
  grab "$work/a.png"
  sleep 0.2
  grab "$work/b.png"
  cmp -s "$work/a.png" "$work/b.png"
}
keep_picture() {
  within 10 settled || fail "the window did not settle for $1"
  cp "$work/b.png" "$here/docs/$1"
}

# Answers the file dialog that the program has just opened by typing the path into it. The
# dialog's completion list, which the dialog fills while it reads the folder, is waited for and
# closed before Return: a list left open would stay on the screen after the dialog.
answer_dialog() {
  within 10 has_windows "$pid" 2 || fail "no file dialog appeared"
  dialog=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$window" | tail -n1)
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 5 "$(dirname "$1")/"
  if [ -n "$(ls -A "$(dirname "$1")")" ]; then
    within 10 has_popup "$pid" || fail "the file dialog listed no files"
  fi
  xdotool type --delay 5 "$(basename "$1")"
  if [ -e "$1" ]; then
    within 10 has_popup "$pid" || fail "the file dialog did not list $(basename "$1")"
    xdotool key Escape
  fi
  within 10 has_no_popup "$pid" || fail "the file dialog's completion list stayed open"
  xdotool key Return
  within 10 has_windows_only "$pid" || fail "the file dialog did not close"
  xdotool windowfocus --sync "$window"
}
has_windows_only() { [ "$(windows_of "$1")" -eq 1 ]; }
has_no_popup() { ! has_popup "$1"; }
has_popup() {
  for id in $(xdotool search --onlyvisible --pid "$1"); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

# Types a roster (a file of 25 lines, players 1 to 23, the manager, the team name) into
# Rosterpad in the order of its Tab key, composes and saves it, and checks the saved file.
make_roster() { # lines, saved file, picture or ""
  start rosterpad/rosterpad
  while IFS= read -r value; do
    [ -z "$value" ] || paste "$value"
    xdotool key Tab
  done <"$1"
  xdotool key Tab space # past the preview to Command1, which composes
  xdotool key ctrl+s
  answer_dialog "$2"
  within 10 test -s "$2" || fail "Rosterpad saved no $2"
  # A name with a comma is saved inside double quotes.
  sed 's/^\(.*,.*\)$/"\1"/' "$1" >"$work/expected"
  iconv -f CP932 -t UTF-8 "$2" | tr -d '\r' | cmp -s - "$work/expected" ||
    fail "the saved roster $2 differs from what was typed"
  [ -z "$3" ] || keep_picture "$3"
  kill "$pid"
}

cat >"$work/home.lines" <<'ROSTER'
青木　颯太
石井　蓮
上田　大和
遠藤　湊
大野　陽翔
加藤　悠真
木下　蒼
小松　樹
斉藤　陸
佐野　湊斗
ダ・シルバ, Jr.
高田　翔
千葉　海斗
土屋　奏
中島　律
野口　新
浜田　快
平野　晴





村上　修
みなとFC
ROSTER
cat >"$work/away.lines" <<'ROSTER'
朝倉　誠
井川　航
内田　光
江口　拓
岡本　匠
川口　聡
菊池　隼
久保　翼
黒田　純
近藤　輝
坂本　亮
島田　渉
杉山　望
関　俊
高野　歩
辻　健
戸田　仁
永井　誠二





西村　剛
やまびこSC
ROSTER
rosters=$work/rosters
mkdir "$rosters"
make_roster "$work/home.lines" "$rosters/minato.txt" rosterpad.png
make_roster "$work/away.lines" "$rosters/yamabiko.txt" ""

# Kicktalk: both rosters loaded, the kick-off, a goal each, a yellow card, a substitution and the
# status line. Places are the layout's twips / 15, below the menu bar.
start console/kicktalk
menu=$(($(xwininfo -id "$window" | sed -n 's/^ *Height: //p') - 515))
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu)) click 1; }
copied() { # clicks, then waits for the clipboard to change
  before=$(xclip -selection clipboard -o 2>/dev/null || true)
  click "$1" "$2"
  within 5 clipboard_changed || fail "nothing new on the clipboard after a click at $1, $2"
}
clipboard_changed() { [ "$(xclip -selection clipboard -o 2>/dev/null || true)" != "$before" ]; }
kind() { click 314 "$1"; } # the option button whose top is given
home_player() { copied 117 $((64 + 16 * $1)); }
away_player() { copied 541 $((64 + 16 * $1)); }

click 64 40 # 入力, home
answer_dialog "$rosters/minato.txt"
click 592 40 # 入力, away
answer_dialog "$rosters/yamabiko.txt"
click 328 64 # Kick Off
kind 88      # 得点
home_player 8
kind 136 # 黄紙
away_player 3
kind 160 # OUT
home_player 6
kind 184 # IN
home_player 11
kind 88 # 得点
away_player 10
copied 328 352 # 現状出力
status=$(xclip -selection clipboard -o | tr -d '\r' | tail -n1)
[ "$status" = "みなとFC 1-1 やまびこSC" ] || fail "the status line reads \"$status\""
keep_picture kicktalk.png
echo "docs/rosterpad.png and docs/kicktalk.png taken"
