#!/bin/sh
# Installs the Debian packages the Windows build, its tests and its packages need, when any is
# missing, the deb-src entry that lets qt.sh fetch the source of Debian's own qtbase, and the
# Japanese locale that the Wine tests run in (scripts/windows/wine.sh).
set -eu
. "$(dirname "$0")/../apt.sh"

packages="cmake ninja-build dpkg-dev xz-utils zip unzip
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  qt6-base-dev-tools qt6-translations-l10n unicode-data
  wine wine64 nsis icoutils librsvg2-bin locales fontconfig
  fonts-ipafont-gothic fonts-noto-cjk xvfb xauth xdotool xclip x11-utils imagemagick"

sources=/etc/apt/sources.list.d/kicktalk-qt-source.sources
need_sources=""
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
  ! grep -qs '^deb-src ' /etc/apt/sources.list; then
  need_sources=yes
fi

# shellcheck disable=SC2086
missing=$(missing_packages $packages)
if [ -n "$missing" ] || [ -n "$need_sources" ]; then
  if [ -n "$need_sources" ]; then
    # The source entries mirror the binary ones, so that the source matches the host tools.
    {
      for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types: *deb$/Types: deb-src/' "$f" && echo
      done
      [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list
    } | as_root tee "$sources" >/dev/null
  fi
  echo "Installing:$missing"
  apt_get update
  if [ -n "$missing" ]; then
    # shellcheck disable=SC2086
    apt_get install -y --no-install-recommends $missing
  fi
fi

# Japanese Windows for the Wine tests: a prefix made in this locale has code page 932.
if ! locale -a | grep -qix 'ja_JP\.utf8'; then
  echo "Making the ja_JP.UTF-8 locale"
  as_root localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
