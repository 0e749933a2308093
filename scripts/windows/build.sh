#!/bin/sh
# Builds both programs and their tests for 64-bit Windows on this Linux machine, into
# build-windows/: installs the Debian packages it needs, builds Qt for Windows once (qt.sh),
# cross-builds with MinGW-w64 (build-windows/build), and makes the portable folder
# build-windows/dist/Kicktalk, its zip and the installer (deploy.sh, package.sh).
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
out=$here/build-windows
windows=$here/scripts/windows

"$windows/packages.sh"
qt=$("$windows/qt.sh" "$out")

# The files that build-time programs write come from a native build of those programs only:
# the cross build cannot run what it builds.
native=$out/native
cmake -S "$here" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$native" --target layout_places_file
layout_places=$native/layout_places.sh

build=$out/build
# A build folder made with another Qt (the toolchain file names it) starts afresh.
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] &&
  [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$toolchain" ]; then
  rm -rf "$build"
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows/toolchain.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DKICKTALK_LAYOUT_PLACES="$layout_places"
cmake --build "$build" -j "$(nproc)"

"$windows/deploy.sh" "$build" "$qt" "$out/dist/Kicktalk"
"$windows/package.sh" "$build" "$out/dist/Kicktalk" "$out"
