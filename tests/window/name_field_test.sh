#!/usr/bin/env bash
# Names a new hero in the real game's window with the keys of a desktop's text field: Ctrl+A selects the prompt,
# Ctrl+V pastes over it, Shift with the arrows, Home and End selects, and typing, Delete and Backspace edit what is
# selected. What the window shows and the name the game saves tell how it went.
set -euo pipefail
game=$1
grabWindow=$2
source "$(dirname "$0")/virtual_display.sh"
command -v xclip >/dev/null || { echo "xclip is missing"; exit 1; }

mkdir "$work/saves"
startDisplay 1280x800
startGameAtTwoPixelsAPoint --saves "$work/saves"

# The stage fills the window at two pixels a point.
click() { xdotool mousemove --sync $((X + $1 * 2)) $((Y + $2 * 2)) click 1; }

# The name field's box is white to its right end, past the prompt.
fieldIsOpen() { [[ $("$grabWindow" "$window" 610,90 610,120) == $'255 255 255\n255 255 255' ]]; }
# How many pixels of the selection's blue lie along a row through the field's letters.
selectedPixels() {
    "$grabWindow" "$window" $(seq -f '%g,116' 340 2 618) |
        awk '$1 > 120 && $1 < 180 && $2 > 170 && $2 < 220 && $3 > 225 { n++ } END { print n + 0 }'
}

# The title, then the heroine once the portraits are in, then Choose once it is: each tap is tried again until the
# field opens, since the intro takes its time.
click 240 160
deadline=$(($(now) + 90000))
until fieldIsOpen; do
    (($(now) < deadline)) || fail "the name field did not open"
    click 120 160
    sleep 2.5
    fieldIsOpen && break
    click 400 280
    sleep 2.5
done

printf Mira | xclip -selection clipboard -quiet >/dev/null 2>&1 &
clipboardPid=$!
sleep 0.3
(($(selectedPixels) == 0)) || fail "the field showed a selection before any was made"
xdotool key ctrl+a
sleep 0.3
(($(selectedPixels) > 60)) || fail "Ctrl+A showed no selection over the prompt"
"$grabWindow" "$window" "$work/selected.png"
# Mira|, Mi|ra selected, Miko|, |M selected, |iko, N|iko, Nik|, |Nik selected, Nik| again, Nik|a, Nik^a| selected, Niko.
for step in "key ctrl+v" "key shift+Left shift+Left" "type ko" "key Home shift+Right Delete" "type N" \
    "key End BackSpace" "key shift+Home Right" "type a" "key Left shift+End" "type o"; do
    xdotool $step
    sleep 0.1
done
kill "$clipboardPid" 2>/dev/null || true

# Confirm, tried again until the hero is saved with the name, four seconds after it is taken.
deadline=$(($(now) + 30000))
until [[ $(cat "$work/saves/oldPlayer.data") == 1 ]]; do
    (($(now) < deadline)) || fail "Confirm saved no name"
    click 400 280
    sleep 2.5
done
name=$(cat "$work/saves/playerName.data")
[[ $name == Niko ]] || fail "the keys named the hero \"$name\", not \"Niko\""
echo "The desktop's keys selected, pasted over and edited the prompt into the name $name."
