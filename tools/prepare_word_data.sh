#!/usr/bin/env bash
# Builds the data-preparation command (tools/data_tools/) with the string, path and text-file
# helpers of src/common, then runs it: the output folder first, then its options (see
# tools/data_tools/prepare_word_data.cpp). The program folder defaults to data/ of this tree.
# Usage: tools/prepare_word_data.sh <output folder> [--dictionary <file>] [--word-library <file>]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${TOOLS_BUILD:-$root/build/tools}
mkdir -p "$out"
[ $# -ge 1 ] || { echo "usage: $0 <output folder> [--dictionary <file>] [--word-library <file>]" >&2; exit 2; }

# shellcheck disable=SC2046
c++ -std=c++20 -O1 -fPIC -I"$root/src" -DQT_DISABLE_DEPRECATED_BEFORE=0x060400 \
    "$root"/src/common/*.cpp "$root/src/reference/data_tools.cpp" "$root/tools/data_tools/prepare_word_data.cpp" \
    $(pkg-config --cflags --libs Qt6Core Qt6Gui) -o "$out/prepare_word_data"

data=(--data "$root/data")
for arg in "$@"; do [ "$arg" = "--data" ] && data=(); done
"$out/prepare_word_data" "$@" "${data[@]}"
