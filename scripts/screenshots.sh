#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reproduces the README's screenshots on a private virtual screen, walking the
# program as a user does:
#   docs/splash.png          the splash window, the loading bar mid-way
#   docs/hub.png             the hub, with the introduction of 外語 under the mouse
#   docs/message.png         the warning of a step taken before a job is chosen
#   docs/selectjob.png       the job dialog, its second category chosen
#   docs/basicinfo.png       the basic information dialog
#   docs/schools.png         the same with the school list open
#   docs/hobby.png           the hobby dialog
#   docs/language.png        the language dialog
#   docs/computer-skill.png  the computer step with two skills chosen, going
#                            through the steps for a computer job
#   docs/result.png          the result window with the tip of its save button;
#                            the hobby step was skipped and leaves no gap
#   docs/result-gloss.png    the same with 中文對照 on: a reading under each sentence
#   docs/result-edit.png     the same after typing a misspelt word, its menu open
#   docs/result.pdf.png      the first page of the result saved as PDF
#   docs/hub-200.png         the hub at 200 % (QT_SCALE_FACTOR=2)
#   docs/hub-progress.png    the hub after the job, basic data and skills steps,
#                            taken with the keyboard alone: their marks
#   docs/hub-progress-200.png  the same at 200 %
# Needs xvfb, xdotool, imagemagick, poppler-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-./build/bin/quillora}
for n in $(seq 150 199); do [ -e /tmp/.X$n-lock ] || { disp=:$n; break; }; done
Xvfb "$disp" -screen 0 2400x1800x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "${apid:-}" "$xpid" 2>/dev/null || true; [ "${HOME#/tmp/}" != "$HOME" ] && rm -rf "$HOME"' EXIT
sleep 0.5
export DISPLAY=$disp

window_of() { # title -> "x y w h" of the visible window with that title
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window titled $1" >&2; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# shoot TITLE FILE: saves the window; remembers its place in x y.
shoot() {
  read -r x y w h < <(window_of "$1")
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "docs/$2"
  echo "docs/$2"
}

# shoot_open TITLE FILE: saves the window with the pop-ups it has open (a
# list, a tip), everything around them left transparent.
shoot_open() {
  read -r x y w h < <(window_of "$1")
  local x0=$x y0=$y x1=$((x + w)) y1=$((y + h)) rects=() id
  for id in $(xdotool search --onlyvisible --class quillora); do
    # Pop-ups carry the program's name; windows carry their own titles.
    [ "$(xdotool getwindowname "$id")" = Quillora ] || continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    rects+=("$X $Y $WIDTH $HEIGHT")
    ((X < x0)) && x0=$X; ((Y < y0)) && y0=$Y
    ((X + WIDTH > x1)) && x1=$((X + WIDTH)); ((Y + HEIGHT > y1)) && y1=$((Y + HEIGHT))
  done
  local cw=$((x1 - x0)) ch=$((y1 - y0)) shot=/tmp/shot-$$.png r c
  local draw="rectangle $((x - x0)),$((y - y0)) $((x + w - x0 - 1)),$((y + h - y0 - 1))"
  for r in "${rects[@]}"; do
    read -r X Y WIDTH HEIGHT <<<"$r"
    draw+=" rectangle $((X - x0)),$((Y - y0)) $((X + WIDTH - x0 - 1)),$((Y + HEIGHT - y0 - 1))"
  done
  import -window root -crop "${cw}x${ch}+${x0}+${y0}" +repage "$shot"
  # A balloon's pointer and rounded corners show the bare (black) screen
  # inside its rectangle; it is cleared from the corners of the picture
  # that lie on it.
  local clear=()
  for c in "0,0" "$((cw - 1)),0" "0,$((ch - 1))" "$((cw - 1)),$((ch - 1))"; do
    [ "$(convert "$shot" -format "%[fx:p{$c}.r+p{$c}.g+p{$c}.b]" info:)" = 0 ] &&
      clear+=(-draw "matte $c floodfill")
  done
  # Opaque only where the window and its pop-ups are.
  convert "$shot" -alpha set -fill none -fuzz 0 "${clear[@]}" \
    \( +clone -alpha extract \
       \( -size "${cw}x${ch}" xc:black -fill white -draw "$draw" \) \
       -compose Multiply -composite \) \
    -alpha off -compose CopyOpacity -composite "docs/$2"
  rm -f "$shot"
  echo "docs/$2"
}

# click_at TITLE X Y [SCALE]: a click at a place of the window given in logical pixels.
click_at() {
  local s=${4:-1}
  read -r x y w h < <(window_of "$1")
  xdotool mousemove $((x + $2 * s)) $((y + $3 * s)) click 1
  sleep 0.6
}

# The program saves into a home of its own, not the user's.
HOME=$(mktemp -d)
export HOME
start() { # [scale]: runs the program until the hub is shown
  QT_SCALE_FACTOR=${1:-1} QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
  apid=$!
  sleep 1.2
}

hub="Quillora V2.0 -- Lumora"

start 1
shoot "Quillora" splash.png
sleep 2 # the bar is gone after twenty ticks
click_at "Quillora" 502 300
click_at "$hub" 495 285
sleep 0.3
shoot "$hub" hub.png

# The hobby step before a job is chosen: the warning box.
click_at "$hub" 348 50
shoot "Quillora" message.png
xdotool key Return
sleep 0.5

# The job dialog, the second category chosen; Enter confirms it.
click_at "$hub" 68 50
click_at "選擇欲應徵的職位" 424 118
shoot "選擇欲應徵的職位" selectjob.png
xdotool key Return
sleep 0.5

# The basic information dialog, then its school list open.
click_at "$hub" 212 50
shoot "填寫基本資料" basicinfo.png
click_at "填寫基本資料" 609 235
sleep 0.3
shoot_open "填寫基本資料" schools.png
xdotool key Escape # closes the list; the dialog itself closes by its buttons
sleep 0.3
click_at "填寫基本資料" $(((7860 + 697) / 15)) $(((5520 + 247) / 15)) # 取消
sleep 0.5

click_at "$hub" 348 50
shoot "設定興趣嗜好" hobby.png
click_at "設定興趣嗜好" 310 158

# Category 1 has the computer step; choose category 0 for the language step.
click_at "$hub" 68 50
click_at "選擇欲應徵的職位" 530 304
click_at "$hub" 488 50
shoot "語言能力" language.png
click_at "語言能力" 294 432

# Clicks the middle of a control given in twips from the window's corner.
click_twips() { # left top width height
  xdotool mousemove $((x + ($1 + $3 / 2) / 15)) $((y + ($2 + $4 / 2) / 15)) click 1
  sleep 0.4
}
hub() { read -r x y w h < <(window_of "Quillora V2.0 -- Lumora"); }

hub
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
shoot_open "預覽 -- Quillora" result.png

# 中文對照 on, the mouse resting on the text, then off again.
click_twips 11130 5160 1995 420
xdotool mousemove $((x + 300)) $((y + 300))
sleep 1
shoot "預覽 -- Quillora" result-gloss.png
click_twips 11130 5160 1995 420
xdotool mousemove $((x + 300)) $((y + 300))
sleep 0.5

# A word typed at the start of the page, misspelt, and its menu.
click_twips 600 660 1200 250
xdotool key ctrl+Home
xdotool type --delay 40 "Sincerly, "
sleep 0.5
xdotool mousemove $((x + 40 + 25)) $((y + 44 + 9)) click 3
sleep 0.8
shoot_open "預覽 -- Quillora" result-edit.png
xdotool key Escape
sleep 0.3

# Saved as PDF under the name the chooser offers, in a home of its own.
xdotool key ctrl+shift+s
sleep 1.5
xdotool key Return
sleep 1
xdotool key Return # the confirmation
sleep 0.5
pdftoppm -png -r 60 -singlefile "$HOME/MyAuto.pdf" docs/result.pdf
echo docs/result.pdf.png

kill "$apid" 2>/dev/null || true
wait "$apid" 2>/dev/null || true

start 2
sleep 2
click_at "Quillora" 502 300 2
click_at "$hub" 495 285 2
sleep 0.3
shoot "$hub" hub-200.png

# The steps by their access keys alone: the job (Enter confirms the category
# with the focus), the basic data (a name, Enter confirms) and the language
# skills (Alt+O confirms); then the hub with their marks.
# focus TITLE: gives the keyboard to the visible window with that title.
focus() {
  window_of "$1" >/dev/null
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$1\$" | tail -1)"
  sleep 0.3
}
walk_by_keys() { # scale file
  kill "$apid" 2>/dev/null || true
  wait "$apid" 2>/dev/null || true
  start "$1"
  sleep 2
  click_at "Quillora" 502 300 "$1"
  xdotool mousemove 0 0
  focus "$hub"
  xdotool key alt+j
  focus "選擇欲應徵的職位"
  xdotool key Return
  sleep 0.5
  focus "$hub"
  xdotool key alt+b
  focus "填寫基本資料"
  xdotool type --delay 40 "Amy Lin"
  xdotool key Return
  sleep 0.5
  focus "$hub"
  xdotool key alt+p
  focus "語言能力"
  xdotool key alt+o
  sleep 0.8
  shoot "$hub" "$2"
}
walk_by_keys 1 hub-progress.png
walk_by_keys 2 hub-progress-200.png
