#!/usr/bin/env bash
# Starts the real game in a window on a virtual display and works it with real mouse events: a click, a drag and a
# held right button. The game must stay alive, keep its saves to itself, and end well when its window is closed.
set -euo pipefail
game=$1
closeWindow=$2
skipped=77

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit $skipped; }
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }

work=$(mktemp -d)
displayFile=$work/display
mkfifo "$displayFile"
cleanUp() {
    [[ -n ${gamePid:-} ]] && kill "$gamePid" 2>/dev/null || true
    [[ -n ${xPid:-} ]] && kill "$xPid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanUp EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayFile" 2>"$work/xvfb.log" &
xPid=$!
read -r number <"$displayFile"
export DISPLAY=:$number

"$game" --saves "$work/saves" --store sandbox 2>"$work/game.log" &
gamePid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Six Isles$' | head -n 1) || true
[[ -n $window ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
centreX=$((X + WIDTH / 2))
centreY=$((Y + HEIGHT / 2))

# Waiting on a move to where the pointer already is would wait for ever, and it starts in the middle.
xdotool mousemove 1 1 sleep 0.1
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
