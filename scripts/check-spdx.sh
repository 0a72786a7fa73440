#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists every source file of our own that lacks its licence line near the top
# and fails if there is one. Code under third_party/ keeps its authors' terms.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
missing=0
while IFS= read -r -d '' file; do
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
    echo "no licence line: ${file#"$root"/}"
    missing=1
  fi
done < <(find "$root" -type d \( -name .git -o -name 'build*' -o -path '*/third_party/*' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name CMakeLists.txt -o -name '*.cmake' \
  -o -name '*.sh' -o -name '*.py' -o -path '*/.ci/run' \) -print0)
exit "$missing"
