#!/usr/bin/env bash
# Opens the real window on a virtual display, resizes it and clicks in it. The analytics log tells what the game saw.
set -euo pipefail
game=$1

if [[ -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" 2>&1) && exit 1
    grep "There is no display" <<<"$said"
    # Two runs that look for a free display from the same number can pick the same one.
    ON_VIRTUAL_DISPLAY=1 exec xvfb-run --server-num=$((100 + $$ % 20000)) --auto-servernum \
        --server-args="-screen 0 1600x900x24 -noreset" "$0" "$game"
fi

data=$(mktemp -d)
cd /
XDG_DATA_HOME=$data SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 "$game" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT

# click X Y EVENT: until the game reports the event.
click() {
    for _ in {1..60}; do
        # A window that is still opening misses what happens to it, so each try changes its size and moves the mouse anew.
        xdotool search --name '^Bell Time$' windowmove 0 0 windowsize %1 1500 700 windowsize %1 1600 720 \
            mousemove 5 5 sleep 0.2 mousemove "$1" "$2" sleep 0.2 click 1 || true
        sleep 0.3
        grep -qs "$3" "$data/belltime/analytics.log" && return
    done
    echo "The game never reported: $3"
    return 1
}

# At 20:9 the picture stands 160 pixels in from the left, and its bottom buttons are whole.
click 1180 645 "New Game Started"
click 560 160 "Main Menu Page Viewed"
kill $pid
wait $pid
