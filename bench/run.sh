#!/bin/bash
# Prints the benchmark figures of the Release build:
#   - start-up to the window on screen and resident memory with the window shown, for Kicktalk
#     and Rosterpad against two floors, measured in alternating turns on one Xvfb display: the
#     least Qt Widgets program (floor_window.cpp) and the console's controls alone in their
#     layout (layout_floor.cpp);
#   - a click on a player button to a paste answered, timed from outside the program as a paste
#     sees it, with clicks spaced beyond the save to disk, on matches whose log and story hold
#     0 to 10,000 entries, with the log window closed and open; the bytes each click writes, how
#     long a paste waits between clicks, and a fresh program's first restore; each against the
#     least X program that owns the clipboard on a button release (clipboard_floor.cpp);
#   - one player event, click to new clipboard text, inside the program on the real window, also
#     with a long match log or many steps on the undo stack; undo and redo; restoring a full match;
#     the full-time post of a match with a long story (goal: under a second with 100,000 entries);
#   - Rosterpad's message for a preview of 20,000 lines that code page 932 cannot hold;
#   - the match clock against the monotonic clock, with no load added and with a busy loop on
#     every core.
# It ends with the goals, each said to be met or not.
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
for target in kicktalk rosterpad floor_window layout_floor startup_probe paste_probe \
  clipboard_floor qt_clipboard_floor match_fixture bench_click bench_restore bench_posts bench_unwritable \
  clock_accuracy; do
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

# --- A click to a paste, from outside ------------------------------------------------------
# Each length of match is an earlier run's match that a fresh Kicktalk restores from the menu,
# timed from the key to the next paste answered. Then home player buttons are clicked in turn,
# 得点 selected by the match, first with the log window closed, then open beside the console,
# then with pastes asked for between the clicks to see what keeps the window busy meanwhile.
lengths=(0 300 1000 3000 10000)
rounds=12
watched=6
gap_ms=700 # beyond the save to disk, which follows a change within 500 ms
. "$bin/layout_places.sh"
client_width=${kt_client% *}
client_height=${kt_client#* }

wait_for() { # what, command...: runs the command until it succeeds, for up to 20 s
  local what=$1
  shift
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  echo "bench/run.sh: no $what after 20 s" >&2
  exit 1
}
window_of() { # pid, [window]: sets `window` to a shown window of the process other than that one
  window=$(xdotool search --all --onlyvisible --pid "$1" --name . 2>/dev/null |
    grep -v -x -F -e "${2:-none}" | head -n1)
  [ -n "$window" ]
}
# The screen origin of the console's client area (below its menu bar) and its shown width.
console_origin() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  ox=$X
  shown=$WIDTH
  oy=$((Y + HEIGHT - (client_height * WIDTH + client_width / 2) / client_width))
}
point() { # control: its middle on the screen, as X,Y
  local left top width height
  read -r left top width height <<<"${kt_place[$1]}"
  echo "$((ox + (left + width / 2) * shown / client_width)),$((oy + (top + height / 2) * shown / client_width))"
}
probe() { "$bin/bench/paste_probe" "$@"; }
column() { # field, file: the field's value on each line
  sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2"
}

# Starts a fresh Kicktalk on a match of $1 entries left by an earlier run and restores it; sets
# kt, console, the click points `players`, and `restore_ms`.
start_on_match() {
  export XDG_DATA_HOME=$work/data-$1 XDG_CONFIG_HOME=$work/config
  rm -rf "$XDG_DATA_HOME"
  "$bin/bench/match_fixture" "$1"
  "$bin/console/kicktalk" >"$work/kicktalk.log" 2>&1 &
  kt=$!
  owned_pids+=("$kt")
  wait_for "Kicktalk window" window_of "$kt"
  console=$window
  console_origin "$console"
  # A status line first, so that Kicktalk owns the clipboard that the restore's paste asks.
  probe click --gap 100 1 "$(point Command3)" >/dev/null
  xdotool mousemove $((ox + 30)) $((oy - 8)) click 1
  sleep 0.3 # the menu open
  restore_ms=$(probe key r | sed 's/answered_ms=//')
  players=()
  for row in $(seq 0 $((rounds - 1))); do players+=("$(point "Command1($row)")"); done
}
open_log_window() {
  xdotool windowfocus "$console"
  xdotool key ctrl+l
  wait_for "log window" window_of "$kt" "$console"
  xdotool windowmove "$window" 780 80
}
end_kicktalk() {
  kill "$kt"
  wait "$kt" 2>/dev/null || true
  owned_pids=()
}

echo "A click to a paste answered, timed from outside: $rounds clicks a row, $gap_ms ms apart"
echo "(load average $(load))"
"$bin/bench/clipboard_floor" &
owned_pids+=("$!")
floor_shown() { xdotool search --onlyvisible --name '^clipboard_floor$' >/dev/null 2>&1; }
wait_for "floor window" floor_shown
# Clicked as Kicktalk is below, a click every $gap_ms ms, twice as many for a steadier median.
probe click --gap "$gap_ms" $((rounds * 2)) 100,50 >"$work/floor"
end_owned
floor_ms=$(column paste_ms "$work/floor" | middle)
printf '  the Xlib floor: %.2f ms\n' "$floor_ms"
# What Qt itself adds: its least program that copies on a click, without and with a list window.
qt_floor() { # [--list]: sets qt_ms to the median click of the least Qt program
  "$bin/bench/qt_clipboard_floor" "$@" >"$work/qt-floor.log" 2>&1 &
  owned_pids+=("$!")
  wait_for "Qt floor window" qt_floor_shown
  probe click --gap "$gap_ms" $((rounds * 2)) 100,50 >"$work/qt-floor"
  end_owned
  qt_ms=$(column paste_ms "$work/qt-floor" | middle)
}
qt_floor_shown() { xdotool search --onlyvisible --name '^qt_clipboard_floor$' >/dev/null 2>&1; }
qt_floor
qt_floor_ms=$qt_ms
qt_floor --list
qt_list_ms=$qt_ms
awk -v q="$qt_floor_ms" -v l="$qt_list_ms" -v f="$floor_ms" 'BEGIN {
  printf "  the least Qt Widgets program that copies on a click: %.2f ms (%.2f×), with a list window\n", q, q / f
  printf "  that gets each copy as a row: %.2f ms (%.2f×)\n", l, l / f }'
printf '  %-8s %19s %19s %13s %22s %12s\n' entries "log closed (ms, ×)" "log open (ms, ×)" \
  "written/click" "between clicks (ms)" "restore (ms)"
for n in "${lengths[@]}"; do
  start_on_match "$n"
  probe click --pid "$kt" --gap "$gap_ms" "$rounds" "${players[@]}" >"$work/closed-$n"
  open_log_window
  probe click --pid "$kt" --gap "$gap_ms" "$rounds" "${players[@]}" >"$work/open-$n"
  probe click --pid "$kt" --gap "$gap_ms" --watch "$watched" "${players[@]}" >"$work/watched-$n"
  grep -q 'みなとFC' <(xclip -o -selection clipboard) ||
    { echo "bench/run.sh: the clicks on the $n-entry match copied no goal line" >&2; exit 1; }
  end_kicktalk
  echo "$restore_ms" >"$work/restore-$n"
  closed=$(column paste_ms "$work/closed-$n" | middle)
  open=$(column paste_ms "$work/open-$n" | middle)
  written=$(column written "$work/closed-$n" | middle)
  idle=$(column 'idle_ms' "$work/watched-$n" | middle)
  longest=$(column idle_longest_ms "$work/watched-$n" | sort -n | tail -n1)
  echo "$closed $open $written $idle $longest" >"$work/row-$n"
  awk -v n="$n" -v c="$closed" -v o="$open" -v f="$floor_ms" -v w="$written" -v i="$idle" \
    -v l="$longest" -v r="$restore_ms" 'BEGIN {
      printf "  %-8s %10.2f %7.2f× %10.2f %7.2f× %10.1f KB %9.2f, longest %5.2f %12.1f\n",
        n, c, c / f, o, o / f, w / 1000, i, l, r }'
done
# Two more fresh programs restore the longest match: its figure is their median.
for _ in 1 2; do
  start_on_match "${lengths[-1]}"
  end_kicktalk
  echo "$restore_ms" >>"$work/restore-${lengths[-1]}"
done
unset XDG_DATA_HOME XDG_CONFIG_HOME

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
goal() { # text, figure, bound, unit: "met" when the figure is within the bound
  awk -v t="$1" -v f="$2" -v b="$3" -v u="$4" \
    'BEGIN { printf "  %-62s %8.3f%s (goal %s%s): %s\n", t, f, u, b, u, (f <= b ? "met" : "not met") }'
}
read -r closed0 _ <"$work/row-0"
read -r closed3000 open3000 written3000 _ <"$work/row-3000"
# The window's part of the saves to disk, timed inside the program: the longest of any round.
blocked=$(sed -n 's/.*typingSaved.*longest \([0-9.]*\) ms.*/\1/p' "$work/bench_click" | sort -n | tail -n1)
echo "Goals (on $(nproc) cores, load average $(load))"
goal "click → paste at 3,000 entries against at 0" "$(awk -v a="$closed3000" -v b="$closed0" 'BEGIN { print a / b }')" 1.2 ×
goal "the same with the log window open, against at 0 closed" "$(awk -v a="$open3000" -v b="$closed0" 'BEGIN { print a / b }')" 1.5 ×
goal "click → paste at 0 entries against the Xlib floor" "$(awk -v a="$closed0" -v b="$floor_ms" 'BEGIN { print a / b }')" 3 ×
goal "bytes written by a click at 3,000 entries (KB)" "$(awk -v w="$written3000" 'BEGIN { print w / 1000 }')" 16 " KB"
goal "the longest the window spent on a save to disk (ms)" "$blocked" 1 " ms"
goal "a fresh program's first restore of 10,000 entries (s)" "$(middle <"$work/restore-10000" | awk '{ print $1 / 1000 }')" 0.1 " s"
goal "Kicktalk's start-up against the layout floor (painted)" "$(turn_ratio painted_ms kicktalk layout)" 1.05 ×
echo "What Qt itself costs, for the two goals above against the floors of clicks"
awk -v q="$qt_floor_ms" -v l="$qt_list_ms" -v f="$floor_ms" -v c="$closed0" 'BEGIN {
  printf "  the least Qt program that copies on a click, against the Xlib floor      %.3f×\n", q / f
  printf "  the same with a list window that gets each copy, against it without one %.3f×\n", l / q
  printf "  Kicktalk at 0 entries against the least Qt program                       %.3f×\n", c / q }'
echo "bench/run.sh took $SECONDS s"
