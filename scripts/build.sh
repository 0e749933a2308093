#!/bin/bash
# Configures and builds into a folder:
#   scripts/build.sh <folder> [-DNAME=VALUE...] [--target NAME...]
# The build type is Release unless the options name another. A folder is configured again when
# its cache holds any of the given options (the build type included) with another value, so that
# ./run.sh (programs only) and ./test.sh (programs and tests) can share one folder. With targets
# named, only those are built (and what they need); without, everything.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
shift
given=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = --target ]; then
    targets+=(--target "$2")
    shift 2
  else
    given+=("$1")
    shift
  fi
done
options=(-DCMAKE_BUILD_TYPE=Release "${given[@]}") # a later -DCMAKE_BUILD_TYPE wins
for option in "${given[@]}"; do
  [[ $option != -DCMAKE_BUILD_TYPE=* ]] || options=("${given[@]}")
done

in_cache() { # -DNAME=VALUE or -DNAME:TYPE=VALUE
  local setting=${1#-D}
  local name=${setting%%=*}
  awk -v name="${name%%:*}" -v value="${setting#*=}" '
    index($0, name ":") == 1 || index($0, name "=") == 1 {
      sub(/^[^=]*=/, ""); found = ($0 == value)
    }
    END { exit !found }' "$folder/CMakeCache.txt"
}

configured() {
  [ -f "$folder/build.ninja" ] || return 1
  local option
  for option in "${options[@]}"; do
    in_cache "$option" || return 1
  done
}

configured || cmake -S "$here" -B "$folder" -G Ninja "${options[@]}"
cmake --build "$folder" -j "$(nproc)" "${targets[@]}"
