#!/bin/sh
# Installs the Debian packages the build and the tests need, when any is missing.
# Quick when everything is there: dpkg is asked first, apt-get only runs for what is missing.
set -eu

packages="cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n
  fonts-ipafont-gothic xvfb xauth x11-utils xdotool xclip imagemagick
  libxdamage-dev desktop-file-utils
  clang libclang-rt-14-dev dpkg-dev file procps"
if [ "${1:-}" = "--run-only" ]; then
  packages="cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
    libxdamage-dev"
fi

missing=""
for p in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=900 update
# shellcheck disable=SC2086
$sudo apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends $missing
