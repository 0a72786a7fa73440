#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Saves docs/designer.png: Qt Designer on a private virtual screen with a form
# holding the four controls, the button selected and its properties in the
# property editor. Uses the plugin of ./build. Needs designer-qt6, xvfb,
# xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
designer=/usr/lib/qt6/bin/designer
[ -x "$designer" ] || { echo "Qt Designer is missing: apt-get install designer-qt6" >&2; exit 2; }

# Designer's own settings, kept apart from the user's: one docked window, no
# new-form dialog.
config="$(mktemp -d)"
mkdir -p "$config/QtProject"
printf '[General]\nUIMode=2\nnewFormDialog\\ShowOnStartup=false\n' >"$config/QtProject/Designer.conf"

for n in $(seq 150 199); do [ -e /tmp/.X$n-lock ] || { disp=:$n; break; }; done
Xvfb "$disp" -screen 0 1440x1000x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "${apid:-}" "$xpid" 2>/dev/null || true; rm -rf "$config"' EXIT
sleep 0.5
export DISPLAY=$disp

XDG_CONFIG_HOME=$config QT_PLUGIN_PATH=$PWD/build/designer-plugins QT_QPA_PLATFORM=xcb \
  "$designer" -qwindowgeometry 1440x1000+0+0 designer/showcase.ui >/dev/null 2>&1 &
apid=$!
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "Qt Designer" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2
# The widget box scrolled to its end, where the "Quillora" group is; then
# the button on the form selected, so the property editor shows it.
xdotool mousemove 120 500
for _ in $(seq 40); do xdotool click 5; done
xdotool mousemove 340 120 click 1
sleep 0.5
# Room for the property editor: the docks below it closed (they share one
# place, each shown when the one before is closed), its column widened and
# the object inspector above it shortened. The places are those of
# Designer 6.4's docked layout on this screen size.
for _ in 1 2 3; do xdotool mousemove 1430 679 click 1; sleep 0.3; done
xdotool mousemove 1179 500 mousedown 1
for x in $(seq 1170 -20 930); do xdotool mousemove "$x" 500; sleep 0.05; done
xdotool mouseup 1
sleep 0.5
xdotool mousemove 1100 495 mousedown 1
for y in $(seq 485 -20 265); do xdotool mousemove 1100 "$y"; sleep 0.05; done
xdotool mouseup 1
sleep 0.5
# The groups of what every widget and every hosted control has folded, so
# the button's own properties follow its name.
xdotool mousemove 985 408 click 1 key Left
sleep 0.3
xdotool mousemove 985 426 click 1 key Left
xdotool mousemove 700 700
sleep 1
import -window root docs/designer.png
echo docs/designer.png
