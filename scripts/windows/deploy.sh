#!/bin/sh
# Makes the portable folder of both Windows programs: everything they load, stripped, and a
# check that every DLL any of its files imports is either in the folder or part of Windows.
#   scripts/windows/deploy.sh <cross build folder> <Qt for Windows> <portable folder>
# qtbase 6.4 has no windeployqt; this is the list it would make for these two programs.
set -eu
build=$1
qt=$2
dist=$3

rm -rf "$dist"
mkdir -p "$dist/platforms" "$dist/styles" "$dist/translations"
cp "$build/console/kicktalk.exe" "$build/rosterpad/rosterpad.exe" "$dist/"
for library in Qt6Core Qt6Gui Qt6Widgets; do
  cp "$qt/bin/$library.dll" "$dist/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")" "$dist/"
done
# Qt's Japanese texts for the buttons of the file dialogs and message boxes; the programs look
# for them in translations/ beside themselves.
cp /usr/share/qt6/translations/qtbase_ja.qm "$dist/translations/"
find "$dist" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Every import must be in the folder (a plug-in's imports are loaded from the programs' folder)
# or a DLL of Windows itself: Wine's set of built-in DLLs stands for those here, and the
# api-ms-win-* names are API sets that Windows 10 and later resolve themselves.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
missing=""
for file in $(find "$dist" -name '*.exe' -o -name '*.dll'); do
  for import in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    lower=$(echo "$import" | tr 'A-Z' 'a-z')
    [ -n "$(find "$dist" -maxdepth 1 -iname "$import")" ] && continue
    [ -f "$system_dlls/$lower" ] && continue
    case "$lower" in api-ms-win-*) continue ;; esac
    missing="$missing ${file#"$dist"/}:$import"
  done
done
if [ -n "$missing" ]; then
  echo "Imported but neither in $dist nor part of Windows:$missing" >&2
  exit 1
fi
echo "$dist: $(find "$dist" -type f | wc -l) files, $(du -sh "$dist" | cut -f1)"
