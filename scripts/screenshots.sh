#!/usr/bin/env bash
# Reproduces the README's screenshots on a private virtual screen:
# docs/splash.png (the loading bar mid-way) and docs/hub.png (the hub, with the
# introduction of 外語 shown under the mouse). Needs xvfb, xdotool, imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-./build/bin/quillora}
for n in $(seq 150 199); do [ -e /tmp/.X$n-lock ] || { disp=:$n; break; }; done
Xvfb "$disp" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "${apid:-}" "$xpid" 2>/dev/null || true' EXIT
sleep 0.5
export DISPLAY=$disp
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
apid=$!

window_of() { # title -> "x y w h"
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}

sleep 1
read -r x y w h < <(window_of "Quillora")
import -window root -crop "${w}x${h}+${x}+${y}" +repage docs/splash.png
sleep 2 # the bar is gone after twenty ticks
xdotool mousemove $((x + 502)) $((y + 300)) click 1
sleep 1
read -r x y w h < <(window_of "Quillora V2.0 -- Lumora")
xdotool mousemove $((x + 495)) $((y + 285))
sleep 0.5
import -window root -crop "${w}x${h}+${x}+${y}" +repage docs/hub.png
echo "docs/splash.png docs/hub.png"
