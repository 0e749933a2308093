#!/bin/sh
# Configures and builds into a folder: scripts/build.sh <folder> [cmake options...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
shift
if [ ! -f "$folder/build.ninja" ]; then
  cmake -S "$here" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
cmake --build "$folder" -j "$(nproc)"
