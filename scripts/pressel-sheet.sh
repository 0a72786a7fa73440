#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws docs/pressel.png (100 %) and docs/pressel-200.png (200 %): the button's
# seven looks in their normal, hover, pressed, focused and disabled states.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-./build/bin/presselsheet}
if [ $# -eq 0 ] && [ ! -x "$tool" ]; then
  # The sheet tool is left out of a plain build.
  cmake -S . -B build -DQUILLORA_BUILD_TOOLS=ON >/dev/null
  cmake --build build --target presselsheet
fi
picture=resources/icons/quillora.svg
QT_QPA_PLATFORM=offscreen "$tool" docs/pressel.png "$picture"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$tool" docs/pressel-200.png "$picture"
echo "docs/pressel.png docs/pressel-200.png"
