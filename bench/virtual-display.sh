# Sourced by the bench scripts that run the windowed game: starts Xvfb on the first free display number
# from 90 on, with a screen tall enough for a 1080x1920 window, and exports DISPLAY. Mesa then draws with
# its software renderer (llvmpipe). The caller's EXIT trap must call stop_virtual_display.
#   start_virtual_display LOGFILE
start_virtual_display() {
  local display=""
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display=":$n"
      break
    fi
  done
  if [ -z "$display" ]; then
    echo "$(basename "$0"): no free display number from :90 to :120" >&2
    return 1
  fi
  Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >"$1" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
  export DISPLAY="$display"
}

stop_virtual_display() {
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
