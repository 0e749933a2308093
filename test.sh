#!/bin/sh
# Installs what is missing, builds, and runs every test three ways: the suite on the normal
# build (then a check of the Debian package made from it), the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan), and a bounded fuzzing run (build-fuzz). The suites share one private X display, stopped however the
# tests end. Every part runs even when an earlier one failed; the exit status says if any did.
set -eu
cd "$(dirname "$0")"
here=$(pwd)
./scripts/packages.sh

./scripts/build.sh build
./scripts/build.sh build-asan -DKICKTALK_SANITIZE=ON
./scripts/build-fuzz.sh

xvfb_pid=""
display_file=$(mktemp)
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$display_file"
}
trap stop_xvfb EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# -displayfd picks a free display number and writes it once the server accepts clients;
# -noreset keeps the server from resetting, and refusing clients meanwhile, whenever the last
# client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=:$(head -n1 "$display_file")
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

if [ -n "$failed" ]; then
  echo "FAILED:$failed" >&2
  exit 1
fi
echo "All suites passed: build, package, build-asan, fuzzing"
