#!/bin/sh
# Runs every libFuzzer target of a fuzz build over its seed corpus for a bounded time:
#   scripts/fuzz.sh <build folder> <seconds in all, shared out among the targets>
# Fails on any crash, hang, sanitizer report or target that was not built. New inputs the
# fuzzer finds go to <build folder>/fuzz-work/, never into the repository's corpus; a failing
# input is kept in <build folder>/fuzz-artifacts/.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
total=$2

# A report ends the run with a non-zero status (libFuzzer counts it as a crash).
ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_OPTIONS UBSAN_OPTIONS

work=$build/fuzz-work
artifacts=$build/fuzz-artifacts
mkdir -p "$work" "$artifacts"

count=0
for source in "$here"/fuzz/fuzz_*.cpp; do
  [ -e "$source" ] && count=$((count + 1))
done
if [ "$count" -eq 0 ]; then
  echo "no fuzz targets in $here/fuzz"
  exit 0
fi
seconds=$((total / count))
[ "$seconds" -ge 1 ] || seconds=1

failed=0
inputs=0
for source in "$here"/fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  target=$build/fuzz/$name
  if [ ! -x "$target" ]; then
    echo "$name: not built in $build" >&2
    failed=1
    continue
  fi
  mkdir -p "$work/$name"
  log=$work/$name.log
  set -- "$work/$name"
  [ -d "$here/fuzz/corpus/$name" ] && set -- "$@" "$here/fuzz/corpus/$name"
  # -timeout: one input taking longer is a hang; the corpus in the repository is only read.
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
      "$@" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    echo "$name: ${runs:-?} inputs in $seconds s, no failure"
    inputs=$((inputs + ${runs:-0}))
  else
    echo "$name: FAILED (log $log, inputs kept in $artifacts)" >&2
    tail -n 40 "$log" >&2
    failed=1
  fi
done
echo "fuzzing: $inputs inputs in all"
exit "$failed"
