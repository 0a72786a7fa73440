#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds Quillora in ./build (Ninja, RelWithDebInfo), or in the
# folder QUILLORA_BUILD_DIR names. Uses ccache when the machine has it, so
# rebuilds in fresh trees stay cheap.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
dir="${QUILLORA_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
