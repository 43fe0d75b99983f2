#!/usr/bin/env bash
# Uses the real window of a player on a virtual display: window_test.sh ECHO_PLAYER
set -euo pipefail
player=$1

scratch=$(mktemp --directory)
trap 'kill $(jobs -pr) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch
# D-Bus and the graphics driver keep memory for good, and are unloaded before a sanitizer could tell it from ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
mkfifo "$scratch/display" "$scratch/said"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect LINE: the player says that next.
expect() {
    local line
    read -r -t 30 -u 3 line || fail "heard nothing instead of '$1'"
    [[ $line == "$1" ]] || fail "heard '$line' instead of '$1'"
}

# expect_refusal VARIABLE=VALUE: so started, the player ends with one line and status 1.
expect_refusal() {
    local status=0
    timeout 30 env "$1" "$player" 2>"$scratch/error" || status=$?
    [[ $status == 1 && $(wc -l <"$scratch/error") == 1 ]] || fail "with $1: status $status, $(<"$scratch/error")"
}

expect_refusal SDL_VIDEODRIVER=x11

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
read -r display <"$scratch/display"
export DISPLAY=:$display
expect_refusal MESA_GLES_VERSION_OVERRIDE=2.0

"$player" --screen 400x300 --dpi 120 >"$scratch/said" &
process=$!
exec 3<"$scratch/said"
expect "drawn 400x300 at 120"
window=$(xdotool search --onlyvisible --name '^Echo$')
xdotool windowfocus --sync "$window"

# Only the second click is on the button, and only with the left mouse button.
xdotool mousemove --window "$window" 50 250 click 1 mousemove --window "$window" 50 50 click 3 click 1
expect "clicked"
xdotool mousemove --window "$window" 350 250 click 4
expect "wheel 1"
xdotool key K a v Return
expect "typed Kav"
xdotool key Escape
expect "escape"

xdotool windowmove "$window" 0 0 windowsize "$window" 700 500
expect "drawn 700x500 at 120"
xdotool mousemove --window "$window" 300 200 click 1
expect "clicked"

kill -TERM "$process"
expect "destroyed"
wait "$process" || fail "status $? after SIGTERM"
