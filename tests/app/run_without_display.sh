#!/usr/bin/env bash
# ./run on a machine without a display: the program runs on an Xvfb screen of the script's own
# (scripts/own_display.sh), and Ctrl+C in the terminal, which the terminal sends to every process
# of its group, closes the program as its window's × does: the program writes its settings and
# study records, the script ends with the program's status 0, and the screen is ended after the
# program, never under it. The terminal's group is played by a session of its own, to which the
# test sends SIGINT as the terminal does.
# Usage: run_without_display.sh PROGRAM DATA_FOLDER; exits 77 only when Xvfb is not installed.
set -uo pipefail
program=$1
data=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
leader=
cleanup() {
    [ -n "$leader" ] && kill -KILL -- "-$leader" 2>/dev/null
    [ -s "$work/display.pid" ] && kill "$(cat "$work/display.pid")" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "FAIL: xdotool is not installed (scripts/setup installs it)"; exit 1; }

folder=$work/folder
mkdir -p "$folder"
cp -r "$data"/. "$folder"/
cp "$program" "$folder"/yarvenly
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# What ./run does without a display, in a session of its own that stands for the terminal's group.
# It is started as a terminal starts a command, with SIGINT at its default (a job started in the
# background of a script would ignore it).
setsid env --default-signal=INT bash -c '
    set -euo pipefail
    . "$1/scripts/own_display.sh"
    start_own_display
    echo "$OWN_DISPLAY_PID" >"$2/display.pid"
    echo "$DISPLAY" >"$2/display"
    status=0
    run_on_own_display "$3" || status=$?
    echo "$status" >"$2/status"
    exit "$status"' _ "$root" "$work" "$folder/yarvenly" >"$work/run.log" 2>&1 &
leader=$!

# Up to two minutes: a busy machine copies the program and starts it slowly.
for _ in $(seq 1 1200); do
    [ -s "$work/display" ] && DISPLAY=$(cat "$work/display") xdotool search --name '^Yarvenly$' >/dev/null 2>&1 && break
    kill -0 "$leader" 2>/dev/null || { echo "FAIL: the script ended before the window showed"; cat "$work/run.log"; exit 1; }
    sleep 0.1
done
DISPLAY=$(cat "$work/display") xdotool search --name '^Yarvenly$' >/dev/null 2>&1 ||
    { echo "FAIL: no window showed"; cat "$work/run.log"; exit 1; }
# Past the first sentence, as a learner who presses Ctrl+C has been there for a while.
sleep 3
: >"$work/interrupted"
kill -INT -- "-$leader"

for _ in $(seq 1 300); do
    kill -0 "$leader" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$leader" 2>/dev/null && { echo "FAIL: ./run did not end within 30 s of Ctrl+C"; cat "$work/run.log"; exit 1; }
wait "$leader"
status=$?
fail=0
[ "$status" -eq 0 ] || { echo "FAIL: ./run ended with status $status, not the program's 0"; fail=1; }
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || { echo "FAIL: the program did not close by itself with status 0"; fail=1; }
[ "$folder/SETTING/SetFile.dat" -nt "$work/interrupted" ] ||
    { echo "FAIL: Ctrl+C left no settings file written at the close"; fail=1; }
display_pid=$(cat "$work/display.pid")
for _ in $(seq 1 50); do
    kill -0 "$display_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$display_pid" 2>/dev/null && { echo "FAIL: the screen outlived ./run"; fail=1; }
[ "$fail" -eq 0 ] || { cat "$work/run.log"; exit 1; }
echo "PASS: Ctrl+C closed the program, which saved, and then the screen"
