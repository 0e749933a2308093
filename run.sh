#!/bin/sh
# Installs what is missing, builds and starts Kicktalk (./run.sh) or Rosterpad (./run.sh rosterpad).
set -eu
cd "$(dirname "$0")"
./scripts/packages.sh --run-only
./scripts/build.sh build >/dev/null
case "${1:-kicktalk}" in
  kicktalk) exec build/console/kicktalk ;;
  rosterpad) exec build/rosterpad/rosterpad ;;
  *) echo "usage: ./run.sh [kicktalk|rosterpad]" >&2; exit 2 ;;
esac
