#!/usr/bin/env bash
# The whole program on a display of its own: a fresh program folder (the bundled data and the
# program, no settings file) is started under Xvfb with a window manager, optionally given keys
# and clicks, and closed through the window manager as a learner closes it, or by a signal as a
# logout or Ctrl+C ends it. Each close must end the process with status 0, leave no core file,
# write the settings, change no file of the folder but the study records, and end the process
# without the libraries' exit handlers (Qt Multimedia's own teardown of its sound-server connection
# there races its sound thread and now and then aborts the process). With a sound server
# installed, a private one runs for the program, as on a learner's desktop, with an output and a
# silent input; closes are made while a voice plays, while the Chinese voice speaks and while a
# recording runs.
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
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit -L module-null-sink -L module-null-source \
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
# How run closes the program: through the window manager (wm), or by a signal as a logout, a
# shutdown or a kill (TERM) and Ctrl+C in a terminal (INT) end it, or by two signals at once.
close_by=wm
# The id of the program's window with this title, waited for up to ten seconds.
window_of() {
    local pid=$1 title=$2 id=
    for _ in $(seq 1 100); do
        id=$(wmctrl -lp | awk -v p="$pid" -v t="$title" '$3 == p && substr($0, index($0, $5)) == t {print $1; exit}')
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}
# Whether the private sound server has a playback (sink) or recording (source) stream of the
# program whose name starts with the given text, waited for up to ten seconds.
has_stream() {
    local kind=$1 name=$2
    for _ in $(seq 1 100); do
        pactl list "${kind}-$([ "$kind" = sink ] && echo inputs || echo outputs)" 2>/dev/null |
            grep -q "media.name = \"$name" && return 0
        sleep 0.1
    done
    return 1
}
# Waits, up to 20 s, until the program has gone quiet (less than a fifth of a processor over half
# a second), so that a click lands on the screen its start or the click before has finished
# building, not on the one a busy machine still shows.
settle() {
    local stat=/proc/$1/stat before now
    for _ in $(seq 1 40); do
        before=$(awk '{print $14 + $15}' "$stat" 2>/dev/null) || return 0
        sleep 0.5
        now=$(awk '{print $14 + $15}' "$stat" 2>/dev/null) || return 0
        [ $((now - before)) -le 10 ] && return 0
    done
}
# run NAME FOLDER [STEP...]: starts the program, waits for its window, takes the steps, closes it.
# A step is a key that opens one window (F4); "click:TITLE:X:Y" clicks at X,Y in the program's
# window of that title, as the mouse does; "sink:NAME" and "source:NAME" wait until the private
# sound server plays or records a stream of that name (skipped without a sound server).
run() {
    local name=$1 folder=$2
    shift 2
    runs=$((runs + 1))
    local failed=$failures
    local before=$work/$name.before
    snapshot "$folder" >"$before"
    touch "$work/$name.start"
    (cd "$folder" && LD_DEBUG=files LD_DEBUG_OUTPUT="$work/$name.ld" exec ./yarvenly) >"$work/$name.log" 2>&1 &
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
    settle "$pid"
    local step
    for step in "$@"; do
        case $step in
        click:*)
            local title x y target
            IFS=: read -r _ title x y <<<"$step"
            target=$(window_of "$pid" "$title")
            if [ -z "$target" ]; then
                echo "FAIL $name: no window \"$title\" to click"; failures=$((failures + 1)); break
            fi
            # An open menu stays open: its window is active already.
            [ "$(xdotool getactivewindow 2>/dev/null)" = "$((target))" ] ||
                timeout 10 xdotool windowactivate --sync "$target" >/dev/null 2>&1
            xdotool mousemove --window "$target" "$x" "$y"
            sleep 0.5
            xdotool click 1
            sleep 0.5
            settle "$pid"
            ;;
        sink:* | source:*)
            { [ "$sound" = none ] || ! command -v pactl >/dev/null; } && continue
            if ! has_stream "${step%%:*}" "${step#*:}"; then
                echo "FAIL $name: no ${step%%:*} stream \"${step#*:}\" before the close"; failures=$((failures + 1))
            fi
            ;;
        *)
            local count
            count=$(wmctrl -lp | awk -v p="$pid" '$3 == p' | wc -l)
            timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1
            xdotool key --clearmodifiers "$step"
            # Each key opens one window: wait for it rather than a fixed time.
            for _ in $(seq 1 300); do
                [ "$(wmctrl -lp | awk -v p="$pid" '$3 == p' | wc -l)" -gt "$count" ] && break
                sleep 0.1
            done
            ;;
        esac
    done
    sleep 1
    case $close_by in
    wm) wmctrl -i -c "$window" ;;
    # Twice in a row: the second signal comes while the close of the first runs.
    TERM-TERM) kill -TERM "$pid"; kill -TERM "$pid" ;;
    *) kill "-$close_by" "$pid" ;;
    esac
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
    if ! [ "$folder/SETTING/SetFile.dat" -nt "$work/$name.start" ]; then
        echo "FAIL $name: the settings were not written at the close"; failures=$((failures + 1))
    fi
    # The dynamic linker's log of the process itself (not of the helpers it starts).
    if grep -q "calling fini" "$work/$name.ld.$pid" 2>/dev/null; then
        echo "FAIL $name: the libraries' exit handlers ran at the end of the process:"
        grep "calling fini" "$work/$name.ld.$pid" | grep -m 3 -i "multimedia\|pulse"
        failures=$((failures + 1))
    fi
    local changed
    changed=$(snapshot "$folder" | diff "$before" - | sed -n 's/^[<>] [0-9a-f]\{40\} //p' | sort -u | grep -Ev "$allowed")
    if [ -n "$changed" ]; then
        echo "FAIL $name: files changed that no close should change:"; echo "$changed"; failures=$((failures + 1))
    fi
    [ "$failures" -eq "$failed" ] && echo "ok   $name"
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


# Ended by a signal: the same close, once, with status 0.
for close_by in TERM INT TERM-TERM; do
    fresh "signal-$close_by"
    run "signal-$close_by" "$work/signal-$close_by"
done
close_by=wm

# A folder whose first lesson has its voice: forty seconds of a tone, which the full text starts
# reading at once.
voiced() {
    fresh "$1"
    perl -e 'my ($rate, $n) = (11025, 11025 * 40);
        print "RIFF", pack("V", 36 + 2 * $n), "WAVEfmt ", pack("VvvVVvv", 16, 1, 1, $rate, 2 * $rate, 2, 16),
              "data", pack("V", 2 * $n), pack("s<*", map { int(3000 * sin($_ * 2 * 3.14159265 * 440 / $rate)) } 0 .. $n - 1);' \
        >"$work/$1/Book/日常英语口语句库/1.mp3"
}
# Closed while the full text plays the lesson's voice.
voiced voice
run "voice-playing" "$work/voice" "sink:Playback Stream"
# Closed while the Chinese voice speaks its test text in 中文朗读设置 (⚙设置, 语音选项, 中文朗读设置,
# 朗读), over the lesson's voice.
voiced speech
run "speech-and-voice" "$work/speech" "click:Yarvenly:942:123" "click:Yarvenly:993:615" \
    "click:Yarvenly:858:636" "click:中文朗读设置:278:243" "sink:QtmPulseStream"
# Closed while a recording runs: 句子学习, then its 录音 button.
fresh recording
run "recording" "$work/recording" "click:Yarvenly:285:98" "click:Yarvenly:495:126" "source:QtmPulseStream"
PULSE_SERVER=unix:$work/no-sound-server run "recording-without-sound" "$work/recording" \
    "click:Yarvenly:285:98" "click:Yarvenly:495:126"

echo "$((runs - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
