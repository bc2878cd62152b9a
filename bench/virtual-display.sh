# Sourced by the bench scripts that run the windowed game: starts Xvfb on a display number of its own, with
# a screen tall enough for a 1080x1920 window, and exports DISPLAY. Mesa then draws with its software
# renderer (llvmpipe). Xvfb picks the number itself (-displayfd), so benches started side by side never
# share a server that one of them then stops. The caller's EXIT trap must call stop_virtual_display.
#   start_virtual_display LOGFILE
start_virtual_display() {
  local number_file="$1.display"
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$number_file" >"$1" 2>&1 &
  xvfb_pid=$!
  # Xvfb writes its display number once it takes connections.
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ ! -s "$number_file" ]; then
    echo "$(basename "$0"): Xvfb did not start; its log ends:" >&2
    tail -n 5 "$1" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
}

stop_virtual_display() {
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
