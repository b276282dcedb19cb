#!/usr/bin/env bash
# idle_window.sh GAME: opens the real window on a virtual display, clicks through to the hub, leaves it alone, and
# prints the percentage of a core that it then uses.
set -euo pipefail
game=$1
idle_seconds=5

if [[ -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
    command -v xdotool >/dev/null
    ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24 -noreset" "$0" "$game"
fi

data=$(mktemp -d)
XDG_DATA_HOME=$data SDL_VIDEODRIVER=x11 "$game" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait; rm -rf "$data"' EXIT

click_until_reported() {
    for _ in {1..20}; do
        xdotool mousemove 5 5 sleep 0.2 mousemove "$1" "$2" sleep 0.2 click 1 sleep 0.3
        grep -qs "$3" "$data/belltime/analytics.log" && return
    done
    return 1
}

ticks_used() {
    awk '{ print $14 + $15 }' "/proc/$pid/stat"
}

click_until_reported 1020 645 "New Game Started"
click_until_reported 400 160 "Main Menu Page Viewed"
sleep 1

before=$(ticks_used)
sleep $idle_seconds
ticks=$(($(ticks_used) - before))
LC_ALL=C awk "BEGIN { print 100 * $ticks / $(getconf CLK_TCK) / $idle_seconds }"
