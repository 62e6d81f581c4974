#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English texts are in step with the sources: lupdate run over the sources into a copy of
# the committed .ts changes nothing, and no entry is unfinished, obsolete or vanished.
# Usage: check_ts.sh <source dir> <lupdate>
set -euo pipefail
src=$1
lupdate=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$src/i18n/mirtova_en.ts" "$tmp/mirtova_en.ts"
cd "$src"
# The same options as the workflow in README.md.
"$lupdate" -silent -I . -locations none -source-language hu_HU -target-language en_GB \
    common frame laws sample app -ts "$tmp/mirtova_en.ts"
status=0
if ! diff -u "$src/i18n/mirtova_en.ts" "$tmp/mirtova_en.ts"; then
    echo "i18n/mirtova_en.ts is not in step with the sources: run lupdate (see README.md)"
    status=1
fi
if grep -nE 'type="(unfinished|obsolete|vanished)"' "$tmp/mirtova_en.ts"; then
    echo "i18n/mirtova_en.ts has entries without a finished English text"
    status=1
fi
exit $status
