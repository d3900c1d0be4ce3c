#!/bin/sh
# Says, after each link of a release program laid out by the start-up code list
# (cmake/start_up_order.ld), how much of the list still names functions of the program: an entry
# whose function has gone (renamed, inlined, removed) lays out nothing, and the code that took its
# place runs from pages of its own. Below the threshold, a percentage, it warns that the list wants
# recording again (bench/startup/start_up_order).
#   check_start_up_order.sh NM PROGRAM LIST THRESHOLD
set -eu
nm_tool=$1 program=$2 list=$3 threshold=$4
"$nm_tool" --defined-only --print-size "$program" | awk -v program="${program##*/}" -v threshold="$threshold" '
function hex(s,    n, i) {
    n = 0
    for (i = 1; i <= length(s); ++i)
        n = n * 16 + index("0123456789abcdef", tolower(substr(s, i, 1))) - 1
    return n
}
# nm: address, size (for sized symbols), type, name.
FNR == NR {
    if (NF == 4 && $3 ~ /^[tTwW]$/) size[$4] = hex($2)
    next
}
# The list: one "*(.text.NAME)" a line; a static constructor, main and the cold parts of a
# function stand in sections named .text.startup.NAME and .text.unlikely.NAME.
/^ *\*\(\.text\./ {
    name = $0
    sub(/^ *\*\(\.text\./, "", name)
    sub(/\)$/, "", name)
    if (name ~ /^(startup|unlikely|hot|exit)\./)
        sub(/^[a-z]+\./, "", name)
    ++entries
    if (name in size) { ++found; bytes += size[name] }
    else if ((name ".cold") in size) { ++found; bytes += size[name ".cold"] }
}
END {
    share = entries ? 100 * found / entries : 0
    printf "start-up code list: %d of its %d functions are in %s (%.1f %%, %.2f MiB of code laid out together)\n",
        found, entries, program, share, bytes / 1048576
    if (share < threshold)
        printf "warning: the start-up code list matches less than %d %% of its functions: record it again with bench/startup/start_up_order\n", threshold
}' - "$list"
