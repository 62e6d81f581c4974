#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file, script and build file says its licence in its first lines.
# Usage: licence_headers.sh <source folder>
set -u
cd "$1" || exit 1
missing=0
while IFS= read -r -d '' f; do
    head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' ||
        { echo "no licence line: $f"; missing=1; }
done < <(find . \( -path './build*' -o -path './.git' -o -path './tests/fuzz/corpus' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt -o -name '*.html' \) \
    -print0)
[ "$missing" = 0 ] && echo "PASS"
exit "$missing"
