#!/bin/sh
# Configures and builds into a folder: scripts/build.sh <folder> [cmake options...]
# The build type is Release unless the options name another; a folder configured with another
# type than the one asked for is configured again.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
shift
type=Release
for option in "$@"; do
  case "$option" in
    -DCMAKE_BUILD_TYPE=*) type=${option#*=} ;;
  esac
done
if [ ! -f "$folder/build.ninja" ] ||
  ! grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$folder/CMakeCache.txt"; then
  cmake -S "$here" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
fi
cmake --build "$folder" -j "$(nproc)"
