#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds (with the benchmarks, examples and tools, so
# they keep compiling), and runs every test headless. Arguments go to the
# configure step (for example -DCMAKE_INSTALL_PREFIX=/usr).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DQUILLORA_BUILD_BENCH=ON -DQUILLORA_BUILD_EXAMPLES=ON -DQUILLORA_BUILD_TOOLS=ON "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
