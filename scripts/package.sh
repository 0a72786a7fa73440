#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (build-package/quillora_<version>_<arch>.deb) and
# runs the distribution's checks on it: lintian on the package, appstreamcli on
# its AppStream metadata, desktop-file-validate on its desktop entry. The
# package is built in its own tree, configured without tests, benchmarks and
# examples, so only what it ships is compiled. Arguments go to the configure
# step; the prefix is /usr, as for every Debian package.
#
# --configure-only DIR configures such a tree in DIR and stops: the test of the
# package's configuration looks at what it would build.
set -euo pipefail
cd "$(dirname "$0")/.."

package_options=(-DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DQUILLORA_BUILD_BENCH=OFF
  -DQUILLORA_BUILD_EXAMPLES=OFF -DQUILLORA_BUILD_TOOLS=OFF)

if [ "${1:-}" = "--configure-only" ]; then
  cmake -S . -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${package_options[@]}" "${@:3}" >/dev/null
  exit 0
fi

./scripts/install-deps.sh
QUILLORA_BUILD_DIR=build-package ./scripts/build.sh "${package_options[@]}" "$@"

cd build-package
rm -f quillora_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
deb="$(echo quillora_*.deb)"
echo "Package: build-package/$deb"

contents="$(mktemp -d)"
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$contents"/usr/share/metainfo/*.metainfo.xml
echo "lintian:"
lintian --fail-on error --display-info "$deb"
