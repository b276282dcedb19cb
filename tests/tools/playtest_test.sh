#!/usr/bin/env bash
# The playtest tool answers each command with one line, and the same commands give the same game.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    printf '%s\n' look "touch 1020 766" "wait 500" "drag 1 1 5 5" "shot $work/shot.png" "touch 1" "type x" |
        "$1" --saves "$work" --clock "$2" --size 800x360 | sed 's/"ms":[0-9.]*/"ms":0/'
}
line() { sed -n "$1p" "$work/first" | grep -qF "$2" || { echo "Answer $1 lacks $2"; exit 1; }; }

play "$1" 1000 >"$work/first"
line 1 '{"scene":"start","ms":0,"items":[{"picture":"images/start_background.jpg","box":[0,0,1280,962],"touchable":false}'
line 1 '{"text":"New\nGame","box":['
line 2 '"scene":"fed_choice"'
line 6 '{"error":'
line 7 '{"error":'
[[ $(head -c 4 "$work/shot.png" | tail -c 3) == PNG ]]
[[ $(play "$1" 1000) == "$(<"$work/first")" ]]
[[ $(play "$1" 2000) != "$(<"$work/first")" ]]
