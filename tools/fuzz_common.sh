#!/usr/bin/env bash
# Builds the libFuzzer targets of src/common with clang, ASan and UBSan, and runs each one for
# the given number of seconds (default 600), all at once. Not part of CI.
# Usage: tools/fuzz_common.sh [seconds] [target ...]   targets: rtf records text_decode
set -euo pipefail

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(rtf records text_decode)

root=$(cd "$(dirname "$0")/.." && pwd)
out=${FUZZ_OUT:-$root/build/fuzz}
mkdir -p "$out"

command -v clang++ >/dev/null || { echo "clang++ missing: apt-get install -y clang libclang-rt-14-dev" >&2; exit 1; }
qt_flags=$(pkg-config --cflags --libs Qt6Core Qt6Gui)
sources=("$root"/src/common/*.cpp)
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -I"$root/src" -DQT_DISABLE_DEPRECATED_BEFORE=0x060400)

# The helpers are compiled once, in parallel, and linked into every target.
mkdir -p "$out/obj"
compile_pids=()
for src in "${sources[@]}" "${targets[@]/%/_fuzz.cpp}"; do
    [ -f "$src" ] || src="$root/tools/fuzz/$src"
    # shellcheck disable=SC2046
    clang++ "${flags[@]}" $(pkg-config --cflags Qt6Core Qt6Gui) -c "$src" \
        -o "$out/obj/$(basename "${src%.cpp}").o" &
    compile_pids+=($!)
done
for pid in "${compile_pids[@]}"; do
    wait "$pid" || { echo "compile failed" >&2; exit 1; }
done
common_objects=()
for src in "${sources[@]}"; do
    common_objects+=("$out/obj/$(basename "${src%.cpp}").o")
done
for t in "${targets[@]}"; do
    echo "linking $t"
    # shellcheck disable=SC2086
    clang++ "${flags[@]}" "$out/obj/${t}_fuzz.o" "${common_objects[@]}" $qt_flags -o "$out/${t}_fuzz"
done

pids=()
for t in "${targets[@]}"; do
    corpus="$out/corpus_$t"
    mkdir -p "$corpus"
    seeds=()
    [ "$t" = rtf ] || [ "$t" = text_decode ] && seeds=("$root/tests/fixtures/rtf")
    echo "running $t for ${seconds}s, log $out/$t.log"
    (cd "$out" && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
        "./${t}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 "$corpus" "${seeds[@]}" >"$t.log" 2>&1) &
    pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "${targets[$i]}: FOUND A FAULT, see $out/${targets[$i]}.log and $out/crash-*" >&2
        status=1
    fi
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$out/${targets[$i]}.log" | tail -2 \
        | sed "s/^/${targets[$i]}: /"
done
exit $status
