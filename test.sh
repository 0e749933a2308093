#!/bin/bash
# Installs what is missing, builds, and runs every test four ways: the suite on the normal
# build (then a check of the Debian package made from it), the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan), a bounded fuzzing run (build-fuzz), and the
# Windows build under Wine (build-windows: its Qt tests, its real-window tests, then a check of
# its installer and its zip). The suites share one private X display, stopped however the tests end. Every
# part runs even when an earlier one failed; the exit status says if any did.
set -eu
cd "$(dirname "$0")"
here=$(pwd)
./scripts/packages.sh --bench

# The benchmarks are compiled too, so that a change to the window cannot break them unseen.
./scripts/build.sh build -DBUILD_TESTING=ON -DKICKTALK_BENCH=ON
./scripts/build.sh build-asan -DKICKTALK_SANITIZE=ON
./scripts/build-fuzz.sh
./scripts/windows/build.sh

. "$here/scripts/prelude.sh"
start_xvfb
# The real-window tests fail rather than skip when they find no display.
KICKTALK_E2E_REQUIRED=1
export KICKTALK_E2E_REQUIRED

failed=()
ctest --test-dir build --output-on-failure -j "$(nproc)" || failed+=(build)

# The Debian package: built, installed into this machine, its programs started.
./scripts/check-package.sh || failed+=(package)

ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || failed+=(build-asan)

./scripts/fuzz.sh build-fuzz 60 || failed+=(fuzzing)

# The Windows programs under Wine as on Japanese Windows (code page 932, Japanese font names,
# Qt's Japanese texts), in a Wine prefix of this run's own (under the scratch folder that the
# prelude removes).
. "$here/scripts/windows/wine.sh"
make_wine_prefix "$work/wine-japanese" || failed+=(windows)
ctest --test-dir build-windows/build --output-on-failure -j "$(nproc)" -LE e2e || failed+=(windows)
# xdotool's clicks and menus reach a Wine window through Wine's own X11 driver, which now and
# then drops one (seen: a goal recorded on screen whose copy never reached the X clipboard); the
# real-window test gets up to three runs, and a fault of the programs fails all of them.
ctest --test-dir build-windows/build --output-on-failure -L e2e --repeat until-pass:3 ||
  failed+=(windows)
wineserver -k 2>/dev/null || true
# Once more as on English Windows (code page 1252), where a roster still has to be written and
# read in code page 932: the Qt tests but those of Japanese Windows, and the real-window tests
# labelled "english".
make_wine_prefix "$work/wine-english" C.UTF-8 || failed+=(windows)
ctest --test-dir build-windows/build --output-on-failure -j "$(nproc)" -LE 'e2e|japanese' ||
  failed+=(windows)
ctest --test-dir build-windows/build --output-on-failure -L english --repeat until-pass:3 ||
  failed+=(windows)
wineserver -k 2>/dev/null || true
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/build/CMakeCache.txt)
./scripts/windows/check-installer.sh "build-windows/kicktalk-$version-setup.exe" \
  "build-windows/kicktalk-$version-windows-x64.zip" || failed+=(windows-installer)

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "All suites passed: build, package, build-asan, fuzzing, windows, windows-installer"
