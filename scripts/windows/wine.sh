# Sourced by the scripts that run the Windows programs under Wine: make_wine_prefix <folder>
# makes a private Wine prefix there and exports WINEPREFIX and the variables every run needs.
#
# Wine's own Tahoma metrics leave Qt's line edits without any visible text, so the prefix maps
# Windows' dialog fonts to IPA P Gothic, a proportional Japanese font like the one Japanese
# Windows has; so too ＭＳ Ｐゴシック, which Japanese Windows has and the installer's Japanese
# pages ask for (without it they show no Japanese at all). This is a setting of the test
# machine only; the programs and the installer set nothing for Wine.
make_wine_prefix() {
  WINEPREFIX=$1
  WINEDEBUG=-all
  # No .NET or Internet Explorer set-up prompts in a new prefix.
  WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  for font in "MS Shell Dlg" "MS Shell Dlg 2" "ＭＳ Ｐゴシック"; do
    # A UTF-8 locale, whatever the caller's, passes the full-width name through unchanged.
    LC_ALL=C.UTF-8 wine reg add "$key" /v "$font" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
  done
  wineserver --wait
}
