#!/usr/bin/env bash
# Measures the whole application and prints each figure beside its target: targets.sh BIN_FOLDER
# A missed target is no failure, since the machine may be busy.
set -euo pipefail
bin=$1

WATCHED=5 # Seconds for which the untouched window is watched.

scratch=$(mktemp --directory)
trap 'kill $(jobs -pr) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
# As at a first launch, the graphics driver has compiled no shader yet.
export XDG_CACHE_HOME=$scratch/cache XDG_DATA_HOME=$scratch/data LC_NUMERIC=C
declare -A value remark

calculate() { awk "BEGIN { print ($1) }"; }

# measure FLEET [FOLDER]: takes the floor, and then the figures of that fleet, in a new folder unless told which.
measure() {
    local name number words folder=${2:-$scratch/$1}
    [[ -d $folder ]] || mkdir "$folder"
    floor=$("$bin/bench-floor")
    "$bin/bench-application" "$1" "$folder" >"$scratch/log" 2>&1 || { tail "$scratch/log" >&2 && exit 1; }
    while read -r name number words; do
        value[$name]=$number
        remark[$name]=$words
    done <"$folder/figures"
}

# report WHAT VALUE LIMIT UNIT [REMARK]
report() {
    local verdict=holds
    (($(calculate "$2 <= $3"))) || verdict=MISSED
    printf '%-58s %7.2f  of %7.2f %-4s %-7s %s\n' "$1" "$2" "$3" "$4" "$verdict" "${5:-}"
}

# report_in_floors WHAT FIGURE FLOORS
report_in_floors() {
    report "$1" "${value[$2]}" "$(calculate "$3 * $floor")" ms \
        "$(printf '%.2f of %s floors %s' "$(calculate "${value[$2]} / $floor")" "$3" "${remark[$2]}")"
}

cpu_seconds() { awk -v ticks="$(getconf CLK_TCK)" '{ print ($14 + $15) / ticks }' "/proc/$1/stat"; }

stored_files() { find "$XDG_DATA_HOME" -type f 2>/dev/null | wc -l; }

watch_untouched_window() {
    local display window stored=0 before
    mkfifo "$scratch/display" "$scratch/address"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    read -r display <"$scratch/display"
    "$bin/kav-sample-server" --port 0 --write-resources "$scratch/resources" >"$scratch/address" &
    read -r _ <"$scratch/address"
    env -C "$scratch" -u WAYLAND_DISPLAY DISPLAY=":$display" \
        "$bin/kav-satellites" --resources "$scratch/resources" >"$scratch/log" 2>&1 &
    window=$!

    # It has started with the data that the visit left, and is at rest once it stores nothing more.
    until sleep 3 && ((stored == $(stored_files))); do stored=$(stored_files); done
    before=$(cpu_seconds $window)
    sleep $WATCHED
    report "An untouched window, of one core" "$(calculate "100 * ($(cpu_seconds $window) - $before) / $WATCHED")" 10 %
    kill $window
    wait $window
}

measure sample
echo "The floor, one bare lit sphere at 1280x800, takes $floor ms."
report_in_floors "Turning the globe, median frame" turning 2
report_in_floors "The same with a panel, five footprints, sites and fibre" laden 1.8
report_in_floors "Own work in such a frame, without drawing" logic 0.25
report_in_floors "The longest frame of a whole visit" worst 12
report_in_floors "The longest frame of a first start-up" startUp 4
report "From the splash screen's fixed wait to its fade" "${value[splash]}" 0.7 s "${remark[splash]}"
report "The same, with a fleet stored and a slow server" "${value[slowSplash]}" 1.25 s "${remark[slowSplash]}"
report "Peak memory" "${value[memory]}" 230 MiB

measure again "$scratch/sample"
echo "A later launch, on what the first one stored; the floor now takes $floor ms."
report_in_floors "The longest frame of its start-up" againStartUp 4
report "From the splash screen's fixed wait to its fade" "${value[againSplash]}" 0.5 s "${remark[againSplash]}"

measure large
report_in_floors "Own work with a fleet ten times as large" largeLogic 2.5

measure footprint
report "A footprint of 20,000 points, from its tick to the globe" "${value[footprintShown]}" 2 s
report "The same for 200,000 points" "${value[largeFootprintShown]}" 2 s
report "Peak memory with both" "${value[footprintMemory]}" 300 MiB
report "Memory while they are ticked" "${value[footprintHeld]}" 300 MiB
report "Peak memory, zooming in and out with both" "${value[footprintZoomedMemory]}" 300 MiB

# Ragged footprints, whose every point is drawn in the nearest view.
measure ragged
report "The same two, ragged: 200,000 points from its tick" "${value[largeFootprintShown]}" 2 s
report "Peak memory with both" "${value[footprintMemory]}" 300 MiB
report "Memory while they are ticked" "${value[footprintHeld]}" 300 MiB
report "Peak memory, zooming in and out with both" "${value[footprintZoomedMemory]}" 300 MiB
report_in_floors "The longest frame with both, ticking, turning and zooming" footprintWorst 12

mkdir "$XDG_DATA_HOME"
mv "$scratch/sample/data" "$XDG_DATA_HOME/kav-satellites"
watch_untouched_window
