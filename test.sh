#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
cd "$(dirname "$0")"
./scripts/packages.sh
./scripts/build.sh build

# A private X display for the tests that drive the real windows; stopped however the tests end.
exec 3>/tmp/kicktalk-xvfb.$$
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f /tmp/kicktalk-xvfb.$$' EXIT INT TERM
for _ in $(seq 100); do
  [ -s /tmp/kicktalk-xvfb.$$ ] && break
  sleep 0.1
done
DISPLAY=:$(head -n1 /tmp/kicktalk-xvfb.$$)
export DISPLAY

ctest --test-dir build --output-on-failure -j "$(nproc)"

# The Debian package: built, installed into this machine, its programs started.
./scripts/check-package.sh
