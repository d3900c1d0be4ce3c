#!/usr/bin/env bash
# Takes the main window as a first start shows it on the sample course, into docs/main-window.png
# (or the file given): builds the release program when it is not built yet, opens it on a fresh
# copy of the bundled program folder on an Xvfb screen of its own, waits for the first sentence,
# and crops the screen to the window. Needs Xvfb and ImageMagick (scripts/setup installs both).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/main-window.png}")
wait_seconds=${YV_SHOT_WAIT:-5}
[ -x build-release/program/yarvenly ] || scripts/build_program

folder=$(mktemp -d)
cp -r data/. "$folder"/
cp build-release/program/yarvenly "$folder"/
. scripts/own_display.sh
start_own_display 1280x800x24
# The per-user settings go to the scratch folder too, so no setting of the user's shows.
XDG_CONFIG_HOME="$folder/.config" "$folder"/yarvenly >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true; kill "$OWN_DISPLAY_PID" 2>/dev/null || true; rm -rf "$folder"' EXIT
sleep "$wait_seconds"
kill -0 "$program" 2>/dev/null || { echo "the program ended before the picture was taken" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
# The screen around the window is black: trimming it leaves the window.
import -window root png:- | convert png:- -trim +repage "$out"
echo "wrote $out"
