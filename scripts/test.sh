#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless. Arguments go
# to the configure step (for example -DCMAKE_INSTALL_PREFIX=/usr).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh "$@"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
