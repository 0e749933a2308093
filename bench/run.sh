#!/bin/bash
# Prints the benchmark figures of the Release build:
#   - start-up to the window on screen and resident memory with the window shown, for Kicktalk
#     and Rosterpad against the floor program, measured in alternating turns on one Xvfb display;
#   - one player event, click to new clipboard text, on the real window, also with a long match
#     log; restoring a full match;
#   - Rosterpad's message for a preview of 20,000 lines that code page 932 cannot hold;
#   - the match clock against the monotonic clock, with the machine idle and with every core
#     busy.
#
#   bench/run.sh [--turns N] [--clock-minutes M]     (defaults: 21 turns, 0.5 minutes)
#   bench/run.sh --clock-minutes 10                  the figure the README quotes
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
turns=21
clock_minutes=0.5
while [ $# -gt 0 ]; do
  case "$1" in
    --turns) turns=$2; shift 2 ;;
    --clock-minutes) clock_minutes=$2; shift 2 ;;
    *) echo "usage: bench/run.sh [--turns N] [--clock-minutes M]" >&2; exit 2 ;;
  esac
done

"$here/scripts/packages.sh" --bench
"$here/scripts/build.sh" "$here/build" -DKICKTALK_BENCH=ON >/dev/null
bin=$here/build

. "$here/scripts/prelude.sh"
# One private display for every measurement, no window manager.
start_xvfb
XDG_RUNTIME_DIR=$work
# As a Japanese desktop runs the programs: under a Japanese locale they load Qt's translations.
LANG=ja_JP.UTF-8
export DISPLAY XDG_RUNTIME_DIR LANG

# The floor first: the ratios below are to it.
names=(floor kicktalk rosterpad)
programs=("$bin/bench/floor_window" "$bin/console/kicktalk" "$bin/rosterpad/rosterpad")

# Turn k starts with the k-th program, so that no program always comes first or last. One
# uncounted turn first fills the page cache for all.
count=${#names[@]}
for turn in $(seq 0 "$turns"); do
  for i in $(seq 0 $((count - 1))); do
    k=$(((turn + i) % count))
    if ! line=$("$bin/bench/startup_probe" "${programs[k]}" 2>"$work/probe.log"); then
      cat "$work/probe.log" >&2
      exit 1
    fi
    [ "$turn" -eq 0 ] || echo "$line" >>"$work/${names[k]}"
  done
done

median() { # field name, file
  sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up and memory: median of $turns turns on Xvfb ($(nproc) cores)"
printf '  %-10s %14s %14s %10s\n' program "mapped (ms)" "painted (ms)" "RSS (MiB)"
for name in "${names[@]}"; do
  mapped=$(median mapped_ms "$work/$name")
  painted=$(median painted_ms "$work/$name")
  rss=$(median rss_kib "$work/$name")
  echo "$name $mapped $painted $rss" >>"$work/medians"
  awk -v n="$name" -v m="$mapped" -v p="$painted" -v r="$rss" \
    'BEGIN { printf "  %-10s %14.1f %14.1f %10.1f\n", n, m, p, r / 1024 }'
done
echo "Ratio to the floor (goals: start-up 1.15, memory 1.2)"
awk 'NR == 1 { m = $2; p = $3; r = $4; next }
     { printf "  %-10s start-up %.2f painted, %.2f mapped; memory %.2f\n", $1, $3 / p, $2 / m, $4 / r }' \
  "$work/medians"

# Prints a Qt Test benchmark's results, one line each.
results() {
  awk -F'"' '/^RESULT/ { kind = $2; next }
             kind != "" { sub(/^ +/, ""); printf "  %-24s %s\n", kind ":", $0; kind = "" }' "$1"
}

echo "One player event, click to new clipboard text and recovery file, on the real window"
"$bin/bench/bench_click" >"$work/click"
results "$work/click"

echo "Restoring a full match from its recovery file"
"$bin/bench/bench_restore" >"$work/restore"
results "$work/restore"

echo "Rosterpad's refusal of 20,000 lines that Shift_JIS cannot hold"
"$bin/bench/bench_unwritable" >"$work/unwritable"
awk '/^RESULT/ { getline; sub(/^ +/, ""); print "  " $0 }' "$work/unwritable"

echo "Match clock over $clock_minutes minutes, machine idle"
printf '  '
"$bin/bench/clock_accuracy" "$clock_minutes" 2>&1

cores=$(nproc)
echo "Match clock over $clock_minutes minutes, all $cores cores busy"
# The stress loops end by themselves a little after the run, should this script be killed.
limit=$(awk -v m="$clock_minutes" 'BEGIN { print int(m * 60 + 120) }')
for _ in $(seq "$cores"); do
  timeout "$limit" sh -c 'while :; do :; done' &
  owned_pids+=("$!")
done
printf '  '
"$bin/bench/clock_accuracy" "$clock_minutes" 2>&1
end_owned
