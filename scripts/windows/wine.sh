# shellcheck shell=bash
# Sourced by the scripts that run the Windows programs under Wine: make_wine_prefix <folder>
# [<locale>] makes a private Wine prefix there and exports WINEPREFIX and the variables every run
# needs. The prefix is Japanese Windows unless told otherwise: made in the ja_JP.UTF-8 locale, it
# has code page 932 as its ANSI code page, Japanese font names and Qt's Japanese texts; C.UTF-8
# gives English Windows (code page 1252). Wine takes its locale from the environment, and a run
# in another locale than the prefix's resets the font settings below: the prefix's locale is
# exported as KICKTALK_WINE_LOCALE, LC_ALL and LANG, and every Wine run keeps to it.
#
# Wine's own Tahoma metrics leave Qt's line edits without any visible text, so the prefix maps
# Windows' dialog fonts to IPA P Gothic, a proportional Japanese font like the one Japanese
# Windows has; so too ＭＳ Ｐゴシック, which Japanese Windows has and the installer's Japanese
# pages ask for (without it they show no Japanese at all). Wine names a font as its locale
# does ("IPA Pゴシック" in Japanese), and a substitute given by another name is no font to it.
# This is a setting of the test machine only; the programs and the installer set nothing for Wine.
make_wine_prefix() {
  WINEPREFIX=$1
  KICKTALK_WINE_LOCALE=${2:-ja_JP.UTF-8}
  LC_ALL=$KICKTALK_WINE_LOCALE
  LANG=$KICKTALK_WINE_LOCALE
  WINEDEBUG=-all
  # No .NET or Internet Explorer set-up prompts in a new prefix.
  WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX KICKTALK_WINE_LOCALE LC_ALL LANG WINEDEBUG WINEDLLOVERRIDES
  if ! locale -a | grep -qixF "$(printf '%s' "$KICKTALK_WINE_LOCALE" | sed 's/UTF-8$/utf8/I')"; then
    echo "the locale $KICKTALK_WINE_LOCALE is missing (scripts/windows/packages.sh makes it)" >&2
    return 1
  fi
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  local font key name
  font=$(font_name_in_locale IPAPGothic)
  key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  for name in "MS Shell Dlg" "MS Shell Dlg 2" "ＭＳ Ｐゴシック"; do
    wine reg add "$key" /v "$name" /t REG_SZ /d "$font" /f >/dev/null 2>&1
  done
  wineserver --wait
}

# The name of a font family in the language of KICKTALK_WINE_LOCALE, as fontconfig lists the
# font's names: "IPA Pゴシック" for IPAPGothic in Japanese; its English name where the font has
# none in that language.
font_name_in_locale() {
  fc-list -f '%{family}\t%{familylang}\n' "$1" | head -n1 |
    awk -F'\t' -v lang="${KICKTALK_WINE_LOCALE%%[_.]*}" '{
      n = split($1, names, ",")
      split($2, langs, ",")
      english = names[1]
      for (i = 1; i <= n; i++) {
        if (langs[i] == lang) { print names[i]; exit }
        if (langs[i] == "en") english = names[i]
      }
      print english
    }'
}
