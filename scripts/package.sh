#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (build/quillora_<version>_<arch>.deb) and runs the
# distribution's checks on it: lintian on the package, appstreamcli on its
# AppStream metadata, desktop-file-validate on its desktop entry. Arguments go
# to the configure step; the prefix is /usr, as for every Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DCMAKE_INSTALL_PREFIX=/usr "$@"

cd build
rm -f quillora_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
deb="$(echo quillora_*.deb)"
echo "Package: build/$deb"

contents="$(mktemp -d)"
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$contents"/usr/share/metainfo/*.metainfo.xml
echo "lintian:"
lintian --fail-on error --display-info "$deb"
