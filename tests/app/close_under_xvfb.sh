#!/usr/bin/env bash
# The whole program on a display of its own: a fresh program folder (the bundled data and the
# program, no settings file) is started under Xvfb with a window manager, optionally given keys,
# and closed through the window manager as a learner closes it. Each close must end the process
# with status 0, leave no core file, and change no file of the folder but the study records.
# With a sound server installed, a private one runs for the program, as on a learner's desktop.
# Usage: close_under_xvfb.sh PROGRAM DATA_FOLDER; exits 77 only when no X server can be started.
set -uo pipefail
program=$1
data=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
for tool in wmctrl xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup installs it)"; exit 1; }
done

# A display of our own: Xvfb takes the first free display number itself (its lock file is made
# atomically, so runs started side by side never share one) and writes it back on a descriptor.
start_display() {
    local number=$work/display.number
    : >"$number"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number" >"$work/xvfb.log" 2>&1 &
    local pid=$!
    for _ in $(seq 1 100); do
        if [ -s "$number" ]; then
            local n
            n=$(head -n 1 "$number")
            if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                pids+=("$pid")
                display=":$n"
                return 0
            fi
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    return 1
}
# A display with its window manager. A window manager started while other displays are being
# started side by side now and then cannot open its display and ends at once; the display and the
# manager are then started again, up to three times.
start_desktop() {
    local xvfb=${#pids[@]}
    start_display || return 2
    DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
    local wm=$!
    pids+=("$wm")
    for _ in $(seq 1 200); do
        DISPLAY=$display wmctrl -m >/dev/null 2>&1 && return 0
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    kill "$wm" "${pids[$xvfb]}" 2>/dev/null
    wait "$wm" "${pids[$xvfb]}" 2>/dev/null
    pids=("${pids[@]:0:$xvfb}")
    return 1
}
display=
desktop=1
for attempt in 1 2 3; do
    start_desktop
    desktop=$?
    [ "$desktop" -ne 1 ] && break
    echo "the window manager did not start on $display (attempt $attempt):"; cat "$work/openbox.log"
done
[ "$desktop" -eq 2 ] && { echo "SKIP: no X server could be started"; cat "$work/xvfb.log"; exit 77; }
[ "$desktop" -ne 0 ] && { echo "FAIL: the window manager did not start"; exit 1; }
export DISPLAY=$display

# The program's own environment: its per-user settings and runtime folder in the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER QT_QPA_PLATFORM
sound="none"
if command -v pulseaudio >/dev/null; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit -L module-null-sink \
        -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse-native" >"$work/pulse.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/pulse-native" ] && break; sleep 0.1; done
    if [ -S "$XDG_RUNTIME_DIR/pulse-native" ]; then
        export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse-native
        sound="a private sound server"
    fi
fi
echo "display $DISPLAY, window manager openbox, sound: $sound"

# Files of the folder that a start and a close may write: settings, study records and lists,
# the open lesson with its wrong words, and the notes that the note windows create empty.
allowed='^(SETTING/(SetFile|DateStudy|StudyData|StudyData2|WordData|WordData2)\.dat|SETTING/studylist/[^/]+\.dat|Book/[^/]+/([0-9]+\.(dat|wro|rtf)|Book\.rtf))$'

snapshot() { (cd "$1" && find . -type f ! -name yarvenly -printf '%P\n' | sort | while IFS= read -r f; do
    printf '%s %s\n' "$(sha1sum <"$f" | cut -c1-40)" "$f"; done); }

runs=0
failures=0
# run NAME FOLDER [KEY...]: starts the program, waits for its window, presses the keys, closes it.
run() {
    local name=$1 folder=$2
    shift 2
    runs=$((runs + 1))
    local before=$work/$name.before
    snapshot "$folder" >"$before"
    (cd "$folder" && exec ./yarvenly) >"$work/$name.log" 2>&1 &
    local pid=$!
    local window=
    for _ in $(seq 1 600); do
        window=$(wmctrl -lp 2>/dev/null | awk -v p="$pid" '$3 == p && $NF == "Yarvenly" {print $1; exit}')
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL $name: no window"; failures=$((failures + 1)); kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        return
    fi
    sleep 4
    for key in "$@"; do
        local count
        count=$(wmctrl -lp | awk -v p="$pid" '$3 == p' | wc -l)
        timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1
        xdotool key --clearmodifiers "$key"
        # Each key opens one window: wait for it rather than a fixed time.
        for _ in $(seq 1 300); do
            [ "$(wmctrl -lp | awk -v p="$pid" '$3 == p' | wc -l)" -gt "$count" ] && break
            sleep 0.1
        done
    done
    sleep 1
    wmctrl -i -c "$window"
    local status=
    for _ in $(seq 1 600); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; status=$?; break; }
        sleep 0.1
    done
    if [ -z "$status" ]; then
        echo "FAIL $name: the process still runs 60 s after the close"
        failures=$((failures + 1)); kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        return
    fi
    if [ "$status" -ne 0 ]; then
        echo "FAIL $name: exit status $status"; tail -5 "$work/$name.log"; failures=$((failures + 1))
    fi
    if [ -e "$folder/core" ] || compgen -G "$folder/core.*" >/dev/null; then
        echo "FAIL $name: a core file in the program folder"; failures=$((failures + 1))
    fi
    local changed
    changed=$(snapshot "$folder" | diff "$before" - | sed -n 's/^[<>] [0-9a-f]\{40\} //p' | sort -u | grep -Ev "$allowed")
    if [ -n "$changed" ]; then
        echo "FAIL $name: files changed that no close should change:"; echo "$changed"; failures=$((failures + 1))
    fi
    [ -n "$status" ] && [ "$status" -eq 0 ] && echo "ok   $name"
}

fresh() {
    rm -rf "$work/$1"
    mkdir -p "$work/$1"
    cp -r "$data"/. "$work/$1"/
    cp "$program" "$work/$1/yarvenly"
}

# A new folder's first close, five times over.
for n in 1 2 3 4 5; do
    fresh "first$n"
    run "first-close-$n" "$work/first$n"
done
# F4 课文笔记, F5 课文统计, F6 教材简介 and F7 课程复习 open together at the close.
fresh keys
run "four-key-windows" "$work/keys" F4 F5 F6 F7
# The second run of that folder with the recorder open from the start (word-browse advance set
# manual in settings field 67), and two key windows open: the recorder ends the program.
settings=$work/keys/SETTING/SetFile.dat
if [ -f "$settings" ]; then
    perl -0777 -pi -e 'my @f = split m{/}, $_, -1; $f[66] = "False"; $_ = join "/", @f' "$settings"
    run "recorder-and-two-windows" "$work/keys" F4 F5
    PULSE_SERVER=unix:$work/no-sound-server run "recorder-and-two-windows-without-sound" "$work/keys" F4 F5
else
    echo "FAIL four-key-windows: no settings file written"; failures=$((failures + 1))
fi

echo "$((runs - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
