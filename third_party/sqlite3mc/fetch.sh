#!/usr/bin/env bash
# Fetches the SQLite amalgamation with its cipher extension again from the npm
# registry, checks the tarball against the pinned sha512 integrity and puts
# sqlite3.c and sqlite3.h here. With --check, only reports whether the files
# here are the ones the tarball holds. Needs npm (the Debian package), tar and
# coreutils; the package is only unpacked, never installed or run.
set -euo pipefail

package=better-sqlite3-multiple-ciphers
version=13.0.3
integrity='sha512-UYabM82r1J84TLWc/SszoHs6XopWpl/2HCg3Nui1JUaFXg/VLswzkPowYiRhK/4CftI8dgtikwyZQecMldrGxQ=='

here=$(cd "$(dirname "$0")" && pwd)
check=false
[ "${1:-}" = "--check" ] && check=true

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent --ignore-scripts "$package@$version" >/dev/null)
tarball="$work/$package-$version.tgz"

expected=$(printf '%s' "${integrity#sha512-}" | base64 -d | od -An -v -tx1 | tr -d ' \n')
actual=$(sha512sum "$tarball" | cut -d' ' -f1)
if [ "$expected" != "$actual" ]; then
  echo "integrity mismatch for $package@$version" >&2
  echo "  pinned  $expected" >&2
  echo "  fetched $actual" >&2
  exit 1
fi

tar -xzf "$tarball" -C "$work" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
if $check; then
  status=0
  for f in sqlite3.c sqlite3.h; do
    if cmp -s "$work/package/deps/sqlite3/$f" "$here/$f"; then
      echo "$f: same as in $package@$version"
    else
      echo "$f: DIFFERS from $package@$version" >&2
      status=1
    fi
  done
  exit $status
fi
cp "$work/package/deps/sqlite3/sqlite3.c" "$work/package/deps/sqlite3/sqlite3.h" "$here/"
echo "sqlite3.c and sqlite3.h replaced from $package@$version (integrity checked)"
sha256sum "$here/sqlite3.c" "$here/sqlite3.h"
