#!/usr/bin/env bash
# Starts the real game in a window on a virtual display and works it with real mouse events: a click, a drag and a
# held right button. The game must stay alive, keep its saves to itself, and end well when its window is closed.
set -euo pipefail
game=$1
closeWindow=$2
source "$(dirname "$0")/virtual_display.sh"

startDisplay 1280x800
startGame --saves "$work/saves" --store sandbox
centreX=$((X + WIDTH / 2))
centreY=$((Y + HEIGHT / 2))

xdotool mousemove --sync $centreX $centreY click 1
xdotool mousemove --sync $((centreX - 200)) $centreY mousedown 1
for step in $(seq 1 20); do
    xdotool mousemove --sync $((centreX - 200 + step * 20)) $((centreY + step * 3))
done
xdotool mouseup 1
xdotool mousedown 3 sleep 0.3 mousemove --sync $((centreX + 10)) $((centreY + 10)) sleep 0.3 mouseup 3
xdotool key space
xdotool windowsize "$window" 1200 500
sleep 0.5
kill -0 "$gamePid" || { echo "the game died under the mouse"; cat "$work/game.log"; exit 1; }

if "$game" --saves "$work/saves" 2>"$work/second.log"; then
    echo "a second copy ran on the same saves"
    exit 1
fi
grep -q "already running" "$work/second.log" || { echo "the second copy did not say why it stopped"; exit 1; }

"$closeWindow" "$window"
for _ in $(seq 1 100); do
    kill -0 "$gamePid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$gamePid" 2>/dev/null; then
    echo "the game did not end when its window was closed"
    exit 1
fi
status=0
wait "$gamePid" || status=$?
gamePid=
[[ $status == 0 ]] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }
echo "The game took a click, a drag and a held right button, and closed with its window."
