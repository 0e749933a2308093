#!/bin/sh
# Installs what is missing, builds the two programs and starts Kicktalk (./run.sh) or Rosterpad
# (./run.sh rosterpad). Only the programs are built: no tests, no benchmarks.
set -eu
cd "$(dirname "$0")"
case "${1:-kicktalk}" in
  kicktalk) program=build/console/kicktalk ;;
  rosterpad) program=build/rosterpad/rosterpad ;;
  *) echo "usage: ./run.sh [kicktalk|rosterpad]" >&2; exit 2 ;;
esac
./scripts/packages.sh --run-only
echo "Building Kicktalk and Rosterpad in build/ (the first build takes a few minutes):"
./scripts/build.sh build -DBUILD_TESTING=OFF -DKICKTALK_BENCH=OFF
exec "$program"
