# Sourced by the scripts that run the Windows programs under Wine: make_wine_prefix <folder>
# makes a private Wine prefix there and exports WINEPREFIX and the variables every run needs.
#
# Wine's own Tahoma metrics leave Qt's line edits without any visible text, so the prefix maps
# Windows' dialog fonts to IPA P Gothic, a proportional Japanese font like the one Japanese
# Windows has. This is a setting of the test machine only; the programs set nothing for Wine.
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
  for font in "MS Shell Dlg" "MS Shell Dlg 2"; do
    wine reg add "$key" /v "$font" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
  done
  wineserver --wait
}
