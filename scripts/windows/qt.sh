#!/bin/sh
# Builds qtbase for 64-bit Windows once and prints the folder it is installed in:
#   scripts/windows/qt.sh <work folder>
# The source is Debian's own qt6-base, of the same version as the host tools (moc, rcc, uic)
# that the cross build runs from /usr, configured with the options of qt-options.txt. The
# install is kept under ~/.cache, named for a hash of this script, the options, the toolchain
# file and the versions of the compilers, the host tools and the source, so that a second run
# finds it and takes seconds.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$1
mkdir -p "$work"
work=$(cd "$work" && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
key=$(
  {
    cat "$here/qt.sh" "$here/qt-options.txt" "$here/toolchain.cmake"
    x86_64-w64-mingw32-gcc-posix --version
    x86_64-w64-mingw32-g++-posix --version
    dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-common
    echo "$version"
  } | sha256sum | cut -c1-16
)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kicktalk
prefix=$cache/qt-$version-windows-x64-$key
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi

# The source of exactly the host tools' version, with Debian's patches applied.
source=$work/qt-source
if [ ! -f "$source/.complete-$version" ]; then
  rm -rf "$source"
  mkdir -p "$source"
  (cd "$source" && apt-get source -q "qt6-base=$version" >&2)
  mv "$source"/qt6-base-*/ "$source/qtbase"
  touch "$source/.complete-$version"
fi

build=$work/qt-build
rm -rf "$build" "$prefix.partial"
# shellcheck disable=SC2046 # one option a word
cmake -S "$source/qtbase" -B "$build" -G Ninja >&2 \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  $(grep -v -e '^#' -e '^$' "$here/qt-options.txt")
cmake --build "$build" -j "$(nproc)" >&2
cmake --install "$build" >&2
mv "$prefix.partial" "$prefix"
rm -rf "$build" "$source"
echo "$prefix"
