#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages Quillora needs to build, test and take screenshots.
# Idempotent: packages already present are left alone and nothing is printed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  libgl-dev libcurl4-openssl-dev
  fonts-noto-cjk fonts-arphic-uming fonts-wqy-microhei fonts-liberation fonts-dejavu-core
  xvfb xauth imagemagick xdotool
  python3-pyftpdlib curl
  libhunspell-dev
  hunspell-en-us
  liblink-grammar-dev
  link-grammar-dictionaries-en
  poppler-utils
  qt6-tools-dev
  libqt6opengl6-dev
  dpkg-dev
  file
  lintian
  appstream
  desktop-file-utils
  qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
