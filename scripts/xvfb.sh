# Sourced by the scripts that need an X display: start_xvfb <file> starts a private Xvfb,
# waits until it accepts clients, and exports DISPLAY. Its process id is left in $xvfb, for the
# caller's own clean-up to stop it.
#
# -displayfd picks a free display number and writes it to <file> once the server accepts
# clients; -noreset keeps the server from resetting, and refusing clients meanwhile, whenever
# its last client leaves.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$1" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$1" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(head -n1 "$1")
  export DISPLAY
}
