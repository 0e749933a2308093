#!/bin/bash
# A full-time post too long for X, in the 速報 style: 試合終了 (Ctrl+F) copies its first part,
# 続きを写す (Ctrl+N) the second, each ending in its mark and within X's 280 as X counts it; the
# two in order are the whole post, split at a line break; a third Ctrl+N copies nothing. Then
# three substitutions one side makes together, their line too long for X: the last IN copies
# its first part, Ctrl+N the second, cut after the 「、」 before the third substitution.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/console.sh"

team='北浜ユナイテッド'
players=('山田　太郎左衛門' '佐々木　小次郎丸' '長谷川　一之進' '宇都宮　健之助' '小野寺　龍之介'
    '五十嵐　源三郎')
mkdir -p "$out/files"
write_roster "$out/files/home.txt" "$team" '坂口　康弘' "${players[@]}"

start_in_style report
kt_type 'Text7(24)' 'Shiraishi'
kt_load Command5 "$out/files/home.txt"

note "each player scores and is cautioned"
for kind in 0 2; do
    kt_click "Option1($kind)"
    for row in "${!players[@]}"; do
        clipboard_after "event $kind of row $row" kt_click "Command1($row)"
    done
done

# two_parts WHAT COMMAND...: COMMAND copies the first of two parts, 続きを写す (Ctrl+N) the
# second; sets `first` and `second`, each within X's 280 as X counts it and ending in its mark.
two_parts() {
    local what=$1 part
    shift
    clipboard_after "$what" "$@"
    first=$clip
    focus_window "$kt_win"
    clipboard_after "続きを写す after $what" xdotool key ctrl+n
    second=$clip
    for part in "$first" "$second"; do
        x_length "$part"
        [ "$x_len" -le 280 ] || fail "a part weighs $x_len as X counts it: $part"
    done
    [[ $first == *'（1/2）' ]] || expect_text "the first part's mark" "$first" "…（1/2）"
    [[ $second == *'（2/2）' ]] || expect_text "the second part's mark" "$second" "…（2/2）"
}

note "試合終了 in two parts"
focus_window "$kt_win"
two_parts "試合終了" xdotool key ctrl+f

# The whole post, a minute standing for any minute of the first half.
entries=""
for player in "${players[@]}"; do entries+="${entries:+、}$player（前半[0-9]+分）"; done
whole="${first%（1/2）}"$'\r\n'"${second%（2/2）}"
post="^試合終了  $team 6-0 Shiraishi"$'\r\n'"得点  $team：$entries"$'\r\n'"警告  $team：$entries\$"
[[ $whole =~ $post ]] || expect_text "the two parts in order" "$whole" "$post"
[[ $second == 警告* ]] || fail "the second part does not start at the line of the cautions"

note "no third part"
kt_expect_no_copy "a third Ctrl+N" xdotool key ctrl+n

note "three substitutions together, in two parts"
away=('DF 5 ヴラディミール・コンスタンティノフ・ペトロフ' 'MF 8 クリスティアーノ・エヴェルトン・ロドリゲス'
    'FW 11 フェルナンド・アウグスト・ダ・シルヴァ・サントス' 'FW 22 アレクサンドル・ミハイロヴィチ・コワレンコ'
    'MF 24 ジョナサン・アレクサンダー・マクドナルド' 'DF 20 マクシミリアン・フォン・ローゼンベルク')
write_roster "$out/files/away.txt" '白石シティ' '監督' "${away[@]}"
kt_load Command6 "$out/files/away.txt"
for pair in '2 3' '1 4' '0'; do
    read -r off on <<<"$pair"
    kt_click 'Option1(4)'
    clipboard_after "OUT of row $off" kt_click "Command2($off)"
    kt_click 'Option1(3)'
    [ -z "$on" ] || clipboard_after "IN of row $on" kt_click "Command2($on)"
done
two_parts "the last IN" kt_click "Command2(5)"
substitutions="OUT ${away[2]}→IN ${away[3]}、OUT ${away[1]}→IN ${away[4]}、"
lead="^前半[0-9]+分  白石シティ  交代  "
[[ $first =~ $lead"$substitutions（1/2）"$ ]] ||
    expect_text "the first part" "$first" "…交代  $substitutions（1/2）"
expect_text "the second part" "$second" "OUT ${away[0]}→IN ${away[5]}（2/2）"

close_kicktalk
note "passed"
