#!/bin/bash
# The line-up posts of two rosters loaded with numbers and positions in their values (half- and
# full-width): スタメン (Ctrl+S) copies the home side's, 続きを写す (Ctrl+N) the away side's. The
# home side has positions, a bench and a manager; the away side no position, bench or manager.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

mkdir -p "$out/files"
write_roster "$out/files/home.txt" '北浜ユナイテッド' '坂口　康弘' \
    'GK 1 大森　健吾' 'DF 2 松井　大輝' 'ＤＦ　３　髙崎　蓮' 'DF 4 小林　拓海' 'DF 5 中村　颯太' \
    'MF 6 山口　陽向' 'MF 7 森田　悠真' 'ＭＦ　８　渡邉　健太' 'FW 9 斉藤　陸' 'MF 10 ケビン ムーア' \
    'FW 11 石川　湊' '12 岡本　樹' '１３　藤田　蒼空' '14 西村　翼'
write_roster "$out/files/away.txt" '白石シティ' '' '1 江口　拓' '' '２ 近藤　遼' '小野寺　ジェイソン'

start_kicktalk
kt_load Command5 "$out/files/home.txt"
kt_load Command6 "$out/files/away.txt"

note "スタメン, home first"
focus_window "$kt_win"
clipboard_after "スタメン" xdotool key ctrl+s
crlf_lines 'スタメン  北浜ユナイテッド' 'GK  1 大森　健吾' \
    'DF  2 松井　大輝、3 髙崎　蓮、4 小林　拓海、5 中村　颯太' \
    'MF  6 山口　陽向、7 森田　悠真、8 渡邉　健太、10 ケビン ムーア' 'FW  9 斉藤　陸、11 石川　湊' \
    '控え  12 岡本　樹、13 藤田　蒼空、14 西村　翼' '監督  坂口　康弘'
expect_text "the home line-up" "$clip" "$lines"
clipboard_after "続きを写す" xdotool key ctrl+n
crlf_lines 'スタメン  白石シティ' '先発  1 江口　拓、2 近藤　遼、小野寺　ジェイソン'
expect_text "the away line-up" "$clip" "$lines"

close_kicktalk
note "passed"
