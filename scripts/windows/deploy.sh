#!/bin/sh
# Makes the portable folder of both Windows programs: everything they load, stripped, their
# readme and licences, and a check that every DLL any of its files imports is either in the
# folder or part of Windows.
#   scripts/windows/deploy.sh <cross build folder> <Qt for Windows> <portable folder>
# qtbase 6.4 has no windeployqt; this is the list it would make for these two programs.
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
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

# Writes a text of packaging/windows as Notepad reads Japanese: UTF-8 with a byte order mark and
# CR LF line ends. A line "@INSERT <file>@" stands for that file (named from the source root unless
# absolute), a line "@LINES <file>@" for its lines but its comments and blank lines, each indented
# by two blanks, and @…_VERSION@ for the version of the Debian source package that the files come
# from.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version=$(source_version qt6-base-dev-tools)
# gcc-mingw-w64's binaries are versioned <gcc-12's version>+<its own version>.
gcc_mingw_version=$(source_version gcc-mingw-w64-x86-64-posix-runtime)
gcc_version=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)
gcc_version=${gcc_version%%+"$gcc_mingw_version"*}
windows_text() { # source, target
  awk -v root="$here" -v qt="$qt_version" -v qt_upstream="${qt_version%%[+-]*}" \
    -v translations="$(source_version qt6-translations-l10n)" \
    -v gcc="$gcc_version" -v gcc_mingw="$gcc_mingw_version" \
    -v mingw="$(source_version mingw-w64-x86-64-dev)" '
    function put(line) {
      sub(/\r$/, "", line)
      printf "%s\r\n", line
    }
    BEGIN { printf "\357\273\277" }
    function insert(path, indent, skip_comments) {
      if (path !~ /^\//) path = root "/" path
      while ((status = (getline line < path)) > 0) {
        if (skip_comments && (line ~ /^#/ || line ~ /^[[:space:]]*$/)) continue
        put(indent line)
      }
      if (status < 0) { print "cannot read " path > "/dev/stderr"; exit 1 }
      close(path)
    }
    /^@INSERT .*@$/ { insert(substr($0, 9, length($0) - 9), "", 0); next }
    /^@LINES .*@$/ { insert(substr($0, 8, length($0) - 8), "  ", 1); next }
    {
      gsub(/@QT_VERSION@/, qt)
      gsub(/@QT_UPSTREAM_VERSION@/, qt_upstream)
      gsub(/@QT_TRANSLATIONS_VERSION@/, translations)
      gsub(/@GCC_VERSION@/, gcc)
      gsub(/@GCC_MINGW_VERSION@/, gcc_mingw)
      gsub(/@MINGW_VERSION@/, mingw)
      if (/@[A-Z_]+@/) { print "no value for " $0 > "/dev/stderr"; exit 1 }
      put($0)
    }' "$1" >"$2"
}
windows_text "$here/packaging/windows/README.txt" "$dist/README.txt"
windows_text "$here/packaging/windows/LICENSE.txt.in" "$dist/LICENSE.txt"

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
