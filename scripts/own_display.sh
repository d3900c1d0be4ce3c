# Sourced by ./run and tools/make_screenshot.sh. start_own_display starts an Xvfb screen of the
# script's own on a free display number, exports DISPLAY for it, and ends it when the script ends
# (also on Ctrl+C). The screen shows nothing anywhere: it is for a machine without a display.
# It runs in a session of its own, so that a Ctrl+C in the terminal, which reaches every process
# of the terminal's group, never ends the screen under a program that is still closing on it.
start_own_display() {
    local size=${1:-1280x800x24} number_file i
    number_file=$(mktemp)
    # Xvfb picks the first free display and writes its number once it takes connections.
    setsid Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    OWN_DISPLAY_PID=$!
    trap 'kill "$OWN_DISPLAY_PID" 2>/dev/null || true' EXIT
    trap 'exit 130' INT TERM HUP
    for i in $(seq 100); do
        [ -s "$number_file" ] && break
        if ! kill -0 "$OWN_DISPLAY_PID" 2>/dev/null || [ "$i" -eq 100 ]; then
            rm -f "$number_file"
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

# Runs a program on the screen until it has closed, and gives its exit status. Ctrl+C in the
# terminal reaches the program itself, which closes as its window's × closes it (saving what the
# session changed); a TERM or HUP sent to the script is handed to the program as a TERM. The
# script waits for the close either way, so the screen is ended only after the program is gone.
run_on_own_display() {
    local program status=0
    trap '' INT
    "$@" &
    program=$!
    trap 'kill -TERM "$program" 2>/dev/null || true' TERM HUP
    while :; do
        wait "$program" && status=0 || status=$?
        kill -0 "$program" 2>/dev/null || break
    done
    trap 'exit 130' INT TERM HUP
    return "$status"
}
