#!/bin/sh
# Idle CPU of the window at a key wait, and the time from start to the first window.
#   bench/idle_cpu.sh [path/to/cobalt] [seconds]
# Uses the display in DISPLAY, or starts a virtual one (Xvfb) when there is none. Prints
#   startup_seconds=...  idle_cpu_percent=...  (of one core over the measured seconds)
set -eu
cobalt=${1:-build/cobalt}
seconds=${2:-10}
[ -x "$cobalt" ] || { echo "no cobalt binary at $cobalt (build first, or pass its path)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is needed" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb to make one" >&2; exit 2; }
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

start=$(date +%s.%N)
"$cobalt" --disk "$work/disk" TOLVEN2 >/dev/null 2>&1 &
app=$!
until xdotool search --name "Cobalt Math" >/dev/null 2>&1; do sleep 0.02; done
shown=$(date +%s.%N)
sleep 1  # let it settle at the menu's key wait

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "startup_seconds=$(echo "$shown - $start" | bc)"
echo "idle_cpu_percent=$(echo "scale=2; 100 * ($after - $before) / ($hz * $seconds)" | bc)"
