#!/bin/sh
# Installs the Debian packages the Windows build, its tests and its packages need, when any is
# missing, and the deb-src entry that lets qt.sh fetch the source of Debian's own qtbase.
set -eu

packages="cmake ninja-build dpkg-dev xz-utils zip
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  qt6-base-dev-tools qt6-translations-l10n
  wine wine64 nsis icoutils librsvg2-bin
  fonts-ipafont-gothic xvfb xauth xdotool xclip x11-utils imagemagick"

sources=/etc/apt/sources.list.d/kicktalk-qt-source.sources
need_sources=""
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
  ! grep -qs '^deb-src ' /etc/apt/sources.list; then
  need_sources=yes
fi

missing=""
for p in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done
[ -z "$missing" ] && [ -z "$need_sources" ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ -n "$need_sources" ]; then
  # The source entries mirror the binary ones, so that the source matches the host tools.
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && sed 's/^Types: *deb$/Types: deb-src/' "$f" && echo
    done
    [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list
  } | $sudo tee "$sources" >/dev/null
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=900 update
if [ -n "$missing" ]; then
  # shellcheck disable=SC2086
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends $missing
fi
