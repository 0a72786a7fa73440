#!/usr/bin/env bash
# Reproduces the README's screenshots on a private virtual screen:
# docs/splash.png (the loading bar mid-way), docs/hub.png (the hub, with the
# introduction of 外語 shown under the mouse), then, going through every step
# for a computer job, docs/computer-skill.png (the computer step with two
# skills chosen) and docs/result.png (the result window with the tip of its
# save button showing). Needs xvfb, xdotool, imagemagick.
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

# Clicks the middle of a control given in twips from the window's corner.
click_twips() { # left top width height
  xdotool mousemove $((x + ($1 + $3 / 2) / 15)) $((y + ($2 + $4 / 2) / 15)) click 1
  sleep 0.4
}
hub() { read -r x y w h < <(window_of "Quillora V2.0 -- Lumora"); }

click_twips 360 300 1335 915 # job category
read -r x y w h < <(window_of "選擇欲應徵的職位")
click_twips 4380 1440 600 675 # 1: MIS, software, hardware
click_twips 7080 4320 1755 495
hub
click_twips 2580 300 1215 915 # basic data
read -r x y w h < <(window_of "填寫基本資料")
click_twips 4740 660 2115 315
xdotool type --delay 40 "Amy Lin"
click_twips 7860 4920 1395 495
hub
click_twips 4620 300 1215 915 # hobbies
read -r x y w h < <(window_of "設定興趣嗜好")
click_twips 1800 660 450 315
click_twips 3960 1620 1395 435
hub
click_twips 6720 300 1215 915 # professional: the computer step
read -r x y w h < <(window_of "電腦技能")
click_twips 1860 1650 3135 495 # 資料整理與摘要
click_twips 1860 2970 3135 495 # 英文打字
xdotool mousemove $((x + 640)) $((y + 20))
sleep 0.5
import -window root -crop "${w}x${h}+${x}+${y}" +repage docs/computer-skill.png
click_twips 9240 7560 1635 495
hub
click_twips 8820 300 1215 915 # the result
read -r x y w h < <(window_of "預覽 -- Quillora")
xdotool mousemove $((x + (11130 + 997) / 15)) $((y + (6600 + 367) / 15))
sleep 1.5
# The tip may reach past the window's right edge.
import -window root -crop "$((w + 200))x${h}+${x}+${y}" +repage docs/result.png
echo "docs/splash.png docs/hub.png docs/computer-skill.png docs/result.png"
