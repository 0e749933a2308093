# shellcheck shell=bash
# The start of the scripts that run programs of their own, mostly under a private X display
# (test.sh, scripts/check-package.sh, bench/run.sh, docs/screenshots.sh). Sourced right after
# `set -eu`, it gives the script:
#   work          a scratch folder of its own;
#   owned_pids    the processes to end with the script: owned_pids+=("$!") after starting one;
#   end_owned     ends those processes now and forgets them;
#   start_xvfb    starts a private Xvfb (1280 x 1024, or the size given: start_xvfb 1366x768),
#                 waits until it accepts clients and exports DISPLAY.
# The clean-up (the owned processes, Xvfb, the scratch folder) runs once however the script
# ends: at its end, on an error, or on Ctrl+C or kill. A signal ends the script (status 130 or
# 143) instead of letting it carry on after the clean-up.

work=$(mktemp -d)
owned_pids=()
xvfb=""

end_owned() {
  local pid
  for pid in "${owned_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${owned_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  owned_pids=()
}

clean_up() {
  end_owned
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# -displayfd picks a free display number and writes it once the server accepts clients;
# -noreset keeps the server from resetting, and refusing clients meanwhile, whenever its last
# client leaves.
start_xvfb() {
  local display_file=$work/display
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$display_file" \
    >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(head -n1 "$display_file")
  export DISPLAY
}
