#!/bin/sh
# Configures build-fuzz with clang, libFuzzer and the sanitizers, and builds only the fuzz targets.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
folder=$here/build-fuzz
if [ ! -f "$folder/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKICKTALK_FUZZ=ON -DKICKTALK_SANITIZE=ON
fi
cmake --build "$folder" -j "$(nproc)" --target fuzz_targets
