#!/bin/sh
# Installs what is missing, builds, and runs every test four ways: the suite on the normal
# build (then a check of the Debian package made from it), the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan), a bounded fuzzing run (build-fuzz), and the
# Windows build under Wine (build-windows: its Qt tests, its real-window tests and a check of
# its installer). The suites share one private X display, stopped however the tests end. Every part runs even when an
# earlier one failed; the exit status says if any did.
set -eu
cd "$(dirname "$0")"
here=$(pwd)
./scripts/packages.sh

./scripts/build.sh build
./scripts/build.sh build-asan -DKICKTALK_SANITIZE=ON
./scripts/build-fuzz.sh
./scripts/windows/build.sh

xvfb=""
display_file=$(mktemp)
wine_folder=$(mktemp -d)
stop_xvfb() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
  fi
  rm -rf "$display_file" "$wine_folder"
}
trap stop_xvfb EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
. "$here/scripts/xvfb.sh"
start_xvfb "$display_file"
# The real-window tests fail rather than skip when they find no display.
KICKTALK_E2E_REQUIRED=1
export DISPLAY KICKTALK_E2E_REQUIRED

failed=""
ctest --test-dir build --output-on-failure -j "$(nproc)" || failed="$failed build"

# The Debian package: built, installed into this machine, its programs started.
./scripts/check-package.sh || failed="$failed package"

ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || failed="$failed build-asan"

./scripts/fuzz.sh build-fuzz 60 || failed="$failed fuzzing"

# The Windows programs under Wine, in a Wine prefix of this run's own.
. "$here/scripts/windows/wine.sh"
make_wine_prefix "$wine_folder/prefix"
ctest --test-dir build-windows/build --output-on-failure -j "$(nproc)" || failed="$failed windows"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/build/CMakeCache.txt)
./scripts/windows/check-installer.sh "build-windows/kicktalk-$version-setup.exe" ||
  failed="$failed windows-installer"

if [ -n "$failed" ]; then
  echo "FAILED:$failed" >&2
  exit 1
fi
echo "All suites passed: build, package, build-asan, fuzzing, windows, windows-installer"
