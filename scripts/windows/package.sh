#!/bin/sh
# Makes the zip and the installer from the portable folder:
#   scripts/windows/package.sh <cross build folder> <portable folder> <output folder>
# giving <output>/kicktalk-<version>-windows-x64.zip and <output>/kicktalk-<version>-setup.exe.
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
dist=$(cd "$2" && pwd)
out=$(cd "$3" && pwd)
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cached CMAKE_PROJECT_VERSION)

zip=$out/kicktalk-$version-windows-x64.zip
rm -f "$zip"
(cd "$dist/.." && zip -qr -X "$zip" "$(basename "$dist")")

# The installer's list of files, in Windows' separators: each folder's files under SetOutPath
# for the install, and the same files with their folders, deepest first, for the uninstall.
windows_path() {
  printf '%s' "${1#.}" | tr / '\\'
}
files=$build/installer-files.nsh
{
  echo '!ifdef INSTALL_FILES'
  (cd "$dist" && find . -type d | sort) | while read -r folder; do
    printf '  SetOutPath "$INSTDIR%s"\n' "$(windows_path "$folder")"
    (cd "$dist/$folder" && find . -maxdepth 1 -type f | sort) | while read -r file; do
      printf '  File "%s/%s/%s"\n' "$dist" "$folder" "${file#./}"
    done
  done
  echo '!endif'
  echo '!ifdef UNINSTALL_FILES'
  (cd "$dist" && find . -type f | sort) | while read -r file; do
    printf '  Delete "$INSTDIR%s"\n' "$(windows_path "$file")"
  done
  (cd "$dist" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
    printf '  RMDir "$INSTDIR%s"\n' "$(windows_path "$folder")"
  done
  echo '!endif'
} >"$files"

# The picture beside the welcome and finish pages, at NSIS's usual size (the pages stretch it
# to fit their font): both programs' icons on white tiles on a pitch.
wizard=$build/installer-wizard.bmp
for program in kicktalk rosterpad; do
  rsvg-convert -w 88 -h 88 -o "$build/installer-$program.png" "$here/packaging/icons/$program.svg"
done
convert -size 164x314 gradient:'#3d9e56-#1e6530' \
  -fill none -stroke '#63b777' -strokewidth 2 \
  -draw 'line 0,157 164,157' -draw 'circle 82,157 82,197' \
  -draw 'rectangle 30,-2 134,40' -draw 'rectangle 30,274 134,316' \
  -stroke none -fill white \
  -draw 'roundrectangle 30,36 134,140 16,16' -draw 'roundrectangle 30,174 134,278 16,16' \
  "$build/installer-kicktalk.png" -geometry +38+44 -composite \
  "$build/installer-rosterpad.png" -geometry +38+182 -composite \
  -alpha off -type TrueColor "BMP3:$wizard"

size=$(du -sk "$dist" | cut -f1)
setup=$out/kicktalk-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSIZE_KB="$size" \
  -DMAKER="$(cached KICKTALK_MAKER)" -DCOPYRIGHT="$(cached KICKTALK_COPYRIGHT)" \
  -DICON="$build/packaging/windows/kicktalk.ico" -DWIZARD="$wizard" -DFILES="$files" \
  -DOUTFILE="$setup" "$here/packaging/windows/installer.nsi"
ls -l "$zip" "$setup" | awk '{ print $5, $NF }'
