#!/bin/sh
# Installs the Debian packages that are missing:
#   scripts/packages.sh --run-only   what building and running the programs needs (./run.sh)
#   scripts/packages.sh              that, and what the tests need (./test.sh, docs/screenshots.sh)
#   scripts/packages.sh --bench      that, and what the benchmarks need (bench/run.sh)
# Quick when everything is there: dpkg is asked first, apt-get only runs for what is missing.
set -eu
. "$(dirname "$0")/apt.sh"

programs="cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
  unicode-data"
tests="pkg-config xvfb xauth x11-utils xdotool xclip imagemagick desktop-file-utils
  clang libclang-rt-14-dev dpkg-dev file procps fonts-noto-cjk"
bench="libxdamage-dev libxfixes-dev libxtst-dev"
case "${1:-}" in
  --run-only) packages=$programs ;;
  "") packages="$programs $tests" ;;
  --bench) packages="$programs $tests $bench" ;;
  *) echo "usage: scripts/packages.sh [--run-only | --bench]" >&2; exit 2 ;;
esac

# shellcheck disable=SC2086
missing=$(missing_packages $packages)
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
apt_get update
# shellcheck disable=SC2086
apt_get install -y --no-install-recommends $missing
