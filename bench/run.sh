#!/bin/bash
# Prints the benchmark figures of the Release build:
#   - start-up to the window on screen and resident memory with the window shown, for Kicktalk
#     and Rosterpad against two floors, measured in alternating turns on one Xvfb display: the
#     least Qt Widgets program (floor_window.cpp) and the console's controls alone in their
#     layout (layout_floor.cpp);
#   - one player event, click to new clipboard text, on the real window, also with a long match
#     log or many steps on the undo stack; undo and redo; restoring a full match; the full-time
#     post of a match with a long story (goal: under a second with 100,000 entries);
#   - Rosterpad's message for a preview of 20,000 lines that code page 932 cannot hold;
#   - the match clock against the monotonic clock, with no load added and with a busy loop on
#     every core.
# It first installs the Debian packages it lacks and builds what it runs into build/. From a
# fresh clone the whole run takes under 5 minutes on 2 cores, also on a busy machine.
#
#   bench/run.sh [--turns N] [--clock-minutes M]     (defaults: 15 turns, 0.33 minutes)
#   bench/run.sh --clock-minutes 10                  the clock over a longer run
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
turns=15
clock_minutes=0.33
while [ $# -gt 0 ]; do
  case "$1" in
    --turns) turns=$2; shift 2 ;;
    --clock-minutes) clock_minutes=$2; shift 2 ;;
    *) echo "usage: bench/run.sh [--turns N] [--clock-minutes M]" >&2; exit 2 ;;
  esac
done

"$here/scripts/packages.sh" --bench
# Only what runs below: the tests, if the folder builds them, are left for ./test.sh.
targets=()
for target in kicktalk rosterpad floor_window layout_floor startup_probe bench_click bench_restore \
  bench_posts bench_unwritable clock_accuracy; do
  targets+=(--target "$target")
done
"$here/scripts/build.sh" "$here/build" -DKICKTALK_BENCH=ON "${targets[@]}" >/dev/null
bin=$here/build

. "$here/scripts/prelude.sh"
# One private display for every measurement, no window manager.
start_xvfb
XDG_RUNTIME_DIR=$work
# As a Japanese desktop runs the programs: under a Japanese locale they load Qt's translations.
LANG=ja_JP.UTF-8
export DISPLAY XDG_RUNTIME_DIR LANG

load() { cut -d' ' -f1 /proc/loadavg; }

# The floors first: the ratios below are to them.
names=(floor layout kicktalk rosterpad)
labels=("floor" "layout floor" "Kicktalk" "Rosterpad")
programs=("$bin/bench/floor_window" "$bin/bench/layout_floor" "$bin/console/kicktalk"
  "$bin/rosterpad/rosterpad")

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

field() { # name, file: the figure of each turn
  sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2"
}
middle() { # the median of the numbers on standard input
  sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up and memory: median of $turns turns on Xvfb ($(nproc) cores, load average $(load))"
printf '  %-13s %14s %14s %10s\n' program "mapped (ms)" "painted (ms)" "RSS (MiB)"
for i in "${!names[@]}"; do
  file=$work/${names[i]}
  awk -v n="${labels[i]}" -v m="$(field mapped_ms "$file" | middle)" \
    -v p="$(field painted_ms "$file" | middle)" -v r="$(field rss_kib "$file" | middle)" \
    'BEGIN { printf "  %-13s %14.1f %14.1f %10.1f\n", n, m, p, r / 1024 }'
done
# The median over the turns of a program's figure against a floor's in the same turn, so that a
# change in the machine's load from one turn to the next falls out.
turn_ratio() { # field name, program, floor
  paste -d' ' <(field "$1" "$work/$2") <(field "$1" "$work/$3") | awk '{ print $1 / $2 }' | middle
}
# ratio <program> <floor>: "1.03× painted, 1.02× mapped; memory 1.04×"
ratio() {
  awk -v p="$(turn_ratio painted_ms "$1" "$2")" -v m="$(turn_ratio mapped_ms "$1" "$2")" \
    -v r="$(turn_ratio rss_kib "$1" "$2")" \
    'BEGIN { printf "%.2f× painted, %.2f× mapped; memory %.2f×", p, m, r }'
}
echo "Ratios, each the median over the turns of two programs' figures in the same turn"
echo "  Kicktalk against the layout floor (its controls alone): start-up $(ratio kicktalk layout)"
echo "  Against the plain floor (goals: start-up 1.15, memory 1.2):"
for i in 1 2 3; do
  printf '    %-13s start-up %s\n' "${labels[i]}" "$(ratio "${names[i]}" floor)"
done

# Runs a benchmark program and prints its figures, one line each: the row, then the time.
bench() { # program, heading
  echo "$2 (load average $(load))"
  if ! "$bin/bench/$1" >"$work/$1" 2>&1; then
    cat "$work/$1" >&2
    exit 1
  fi
  sed -n 's/^QINFO  : [^(]*(\(.*\)) \([0-9.]* ms per .*\)$/\1\t\2/p' "$work/$1" |
    awk -F'\t' '{ printf "  %-50s %s\n", ($1 == "" ? "" : $1 ":"), $2 }'
}
bench bench_click \
  "One player event, click to new clipboard text and recovery file, on the real window"
bench bench_restore "Restoring a full match from its recovery file"
bench bench_posts "試合終了 of a match with a long story, split for X and copied"
# The goal, on the mean of the longest story's row.
posts_ms=$(sed -n 's/^QINFO  : .*(100,000-entry story) \([0-9.]*\) ms per .*/\1/p' \
  "$work/bench_posts")
awk -v ms="$posts_ms" 'BEGIN { printf "  goal: under 1 s with a 100,000-entry story: %s\n",
  (ms != "" && ms < 1000) ? "met" : "not met" }'
bench bench_unwritable "Rosterpad's refusal of 20,000 lines that Shift_JIS cannot hold"

echo "Match clock over $clock_minutes minutes, no load added (load average $(load))"
printf '  '
"$bin/bench/clock_accuracy" "$clock_minutes" 2>&1

cores=$(nproc)
echo "Match clock over $clock_minutes minutes, a busy loop on each of the $cores cores"
# The stress loops end by themselves a little after the run, should this script be killed.
limit=$(awk -v m="$clock_minutes" 'BEGIN { print int(m * 60 + 120) }')
for _ in $(seq "$cores"); do
  timeout "$limit" sh -c 'while :; do :; done' &
  owned_pids+=("$!")
done
printf '  '
"$bin/bench/clock_accuracy" "$clock_minutes" 2>&1
end_owned
echo "bench/run.sh took $SECONDS s"
