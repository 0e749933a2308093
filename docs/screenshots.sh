#!/bin/bash
# Takes the user guide's pictures of both windows, docs/rosterpad.png and docs/kicktalk.png, by
# driving the built programs under Xvfb as a commentator does: two rosters typed into Rosterpad
# and saved, loaded into Kicktalk, the kick-off and a few events recorded. Run it again when the
# windows change:
#   docs/screenshots.sh
# On a failure the logs and a picture of the screen are kept in build/screenshots/.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
"$here/scripts/packages.sh"
"$here/scripts/build.sh" "$build" >/dev/null

. "$here/scripts/prelude.sh"
start_xvfb
E2E_OUT=$build KICKTALK=$build/console/kicktalk ROSTERPAD=$build/rosterpad/rosterpad
LAYOUT_PLACES=$build/layout_places.sh
. "$here/tests/e2e/lib.sh"
. "$here/tests/e2e/console.sh"
. "$here/tests/e2e/rosterpad.sh"

# The programs speak Japanese in the pictures.
japanese=(env -u LC_ALL LANG=ja_JP.UTF-8)

# Keeps a picture of a window once two grabs of it, a moment apart, are the same.
grab() { import -window "$1" -strip "png:$2"; }
settled() {
  grab "$1" "$out/a.png"
  sleep 0.2
  grab "$1" "$out/b.png"
  cmp -s "$out/a.png" "$out/b.png"
}
keep_picture() { # window, picture
  focus_window "$1"
  xdotool mousemove 1279 1023 # off the windows: no control drawn as hovered
  wait_until 10 "a settled picture for $2" settled "$1"
  cp "$out/b.png" "$here/docs/$2"
}

# Types a roster (a file of 25 lines, players 1 to 23, the manager, the team name) into
# Rosterpad's boxes Text1(0..24), composes and saves it, and checks the saved file.
make_roster() { # lines, saved file, picture or ""
  start_rosterpad "${japanese[@]}"
  local row=0 value
  while IFS= read -r value; do
    [ -z "$value" ] || rp_paste "Text1($row)" "$value"
    row=$((row + 1))
  done <"$1"
  # From the team name past the preview to Command1, which composes; reached by the keyboard,
  # the button shows its focus frame.
  xdotool key Tab Tab space
  rp_save "$2"
  wait_until 10 "a saved $2" test -s "$2"
  # A name with a comma is saved inside double quotes.
  sed 's/^\(.*,.*\)$/"\1"/' "$1" >"$out/expected"
  iconv -f CP932 -t UTF-8 "$2" | tr -d '\r' | cmp -s - "$out/expected" ||
    fail "the saved roster $2 differs from what was typed"
  [ -z "$3" ] || keep_picture "$rp_win" "$3"
  close_rosterpad
}

cat >"$out/home.lines" <<'ROSTER'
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
cat >"$out/away.lines" <<'ROSTER'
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
rosters=$out/rosters
mkdir "$rosters"
make_roster "$out/home.lines" "$rosters/minato.txt" rosterpad.png
make_roster "$out/away.lines" "$rosters/yamabiko.txt" ""

# Kicktalk: both rosters loaded, the kick-off, a goal each, a yellow card, a substitution and the
# status line.
start_kicktalk "${japanese[@]}"
kt_click Command5
choose_file "$kt_pid" "$kt_win" "$rosters/minato.txt"
kt_click Command6
choose_file "$kt_pid" "$kt_win" "$rosters/yamabiko.txt"
kt_click Command7
record() { # event kind, player button
  kt_click "Option1($1)"
  clipboard_after "the event at $2" kt_click "$2"
}
record 0 'Command1(8)' # 得点
record 2 'Command2(3)' # 黄紙
record 4 'Command1(6)' # OUT
record 3 'Command1(11)' # IN
record 0 'Command2(10)' # 得点
clipboard_after "現状出力" kt_click Command3
status=$(printf '%s' "$clip" | tr -d '\r' | tail -n1)
[ "$status" = "みなとFC 1-1 やまびこSC" ] || fail "the status line reads \"$status\""
keep_picture "$kt_win" kicktalk.png
close_kicktalk
echo "docs/rosterpad.png and docs/kicktalk.png taken"
