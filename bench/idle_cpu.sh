#!/usr/bin/env bash
# Idle CPU of the game in a window: the map and a chat left alone, measured under a virtual
# display (Xvfb; install it with apt-get install xvfb xdotool). Prints % of one core over
# SECONDS for each screen: the intro card of a first chat, a chat waiting for a reply, and
# the map.
#
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]      # BUILD_DIR defaults to build/release
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build/release}"
SECONDS_EACH="${2:-30}"
GAME="$BUILD/chatgame"
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 1; }

DISPLAY_NUMBER=$((90 + RANDOM % 9))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true' EXIT
export DISPLAY=":$DISPLAY_NUMBER" SDL_AUDIODRIVER=dummy
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU of process $1 over SECONDS_EACH seconds, in % of one core.
measure() {
  local pid=$1 hz before after
  hz=$(getconf CLK_TCK)
  before=$(ticks "$pid")
  sleep "$SECONDS_EACH"
  after=$(ticks "$pid")
  echo "scale=1; 100 * ($after - $before) / $hz / $SECONDS_EACH" | bc
}
click_centre() {  # a tap in the middle of the game's window
  local win
  win=$(xdotool search --sync --pid "$1" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
}

DATA=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT

# A first start goes straight into level 1: its intro card waits for a tap.
"$GAME" --data-dir "$DATA/first" --ads=none > "$DATA/first.log" 2>&1 &
PID=$!
sleep 4
echo "intro card:            $(measure $PID) %"
click_centre $PID
sleep 8  # the first messages arrive; the replies wait for the player
echo "chat waiting to reply: $(measure $PID) %"
kill $PID; wait $PID 2>/dev/null || true

# The map of a player who has played a few levels.
"$GAME" --headless --autoplay=7 --ads=simulated --exit-after-level 3 --data-dir "$DATA/map" > /dev/null 2>&1
"$GAME" --data-dir "$DATA/map" --ads=none > "$DATA/map.log" 2>&1 &
PID=$!
sleep 5
echo "map:                   $(measure $PID) %"
kill $PID; wait $PID 2>/dev/null || true
grep -h "renderer" "$DATA"/*.log | head -1 || true
