#!/usr/bin/env bash
# Brings a fight up in the real game's window with the mouse alone, as a returning player would: blocks an enemy's
# attack by holding the right button over its marker, and slashes the enemy down with left-button drags. What the
# window shows and what the game saves tell how it went; every wait is for something seen, with a generous limit.
set -euo pipefail
game=$1
grabWindow=$2
source "$(dirname "$0")/virtual_display.sh"

mkdir "$work/saves"
printf 2 >"$work/saves/oldPlayer.data"
printf 3 >"$work/saves/tutorial.data"
startDisplay 1280x800
startGameAtTwoPixelsAPoint --saves "$work/saves"

# The screen pixel of a stage point: the stage fills the window at two pixels a point.
pixel() { echo $((X + $1 * 2)) $((Y + $2 * 2)); }
click() { xdotool mousemove --sync $(pixel "$1" "$2") click 1; }

# shows X,Y=R,G,B...: whether each window pixel is near that colour.
shows() {
    local points=() colours=() probe
    for probe in "$@"; do
        points+=("${probe%%=*}")
        colours+=("${probe#*=}")
    done
    "$grabWindow" "$window" "${points[@]}" | paste -d' ' - <(printf '%s\n' "${colours[@]}" | tr , ' ') |
        awk 'function far(a, b) { return a > b ? a - b > 30 : b - a > 30 }
             far($1, $4) || far($2, $5) || far($3, $6) { bad = 1 } END { exit bad }'
}
# untilSeen WHAT X Y CHECK...: clicks the stage point X Y, and again every few seconds, until CHECK holds.
untilSeen() {
    local what=$1 x=$2 y=$3 deadline=$(($(now) + 60000)) clickedAt
    shift 3
    while (($(now) < deadline)); do
        click "$x" "$y"
        clickedAt=$(now)
        while (($(now) < clickedAt + 2500)); do
            "$@" && return 0
            sleep 0.2
        done
    done
    fail "$what did not come up"
}

town=(910,550=230,176,72 900,540=25,21,31)
map=(60,580=71,77,100 480,620=153,159,88)
tierPanel=(740,200=225,224,203 700,160=241,217,167)
fightLesson=(150,440=53,66,86 480,320=31,27,37)

barPoints=($(seq -f '%g,28' 700 940))
# One look at the window. It sets $bar, how many pixels of the hero's health bar are filled along its middle row, and
# $markerAt, "X Y" of an enemy's attack marker in window pixels or nothing.
look() {
    local answer
    answer=$("$grabWindow" "$window" marker "${barPoints[@]}")
    markerAt=$(head -n 1 <<<"$answer")
    [[ $markerAt != none ]] || markerAt=
    bar=$(tail -n +2 <<<"$answer" | awk '$1 > 150 && $2 < 100 && $3 < 100 { n++ } END { print n + 0 }')
}
healthIsFull() { look && ((bar >= 190)); }
inTheFight() { healthIsFull && ! shows "${fightLesson[@]}"; }

guarding=
# The sword's guard reaches far left of the hand and a little right of it, so the pointer goes right of the marker.
guardAt() { xdotool mousemove $((X + ($1 + 120 < WIDTH ? $1 + 120 : WIDTH - 1))) $((Y + $2)); }
# Watches one round of attacks, from the first marker seen until none has shown for two seconds and for as long again
# as the last one showed: a marker lands about as long after its ring fades, or is hidden by a shot flying in, as the
# ring showed. A held guard follows each marker.
watchAttacks() {
    local deadline=$(($(now) + 30000)) firstAt= lastAt= shownFrom=
    while true; do
        look
        if [[ -n $markerAt ]]; then
            [[ -n $lastAt ]] && (($(now) - lastAt < 400)) || shownFrom=$(now)
            firstAt=${firstAt:-$(now)}
            lastAt=$(now)
            [[ -z $guarding ]] || guardAt $markerAt
        elif [[ -n $firstAt ]] && (($(now) > lastAt + 2000 && $(now) > 2 * lastAt - shownFrom)); then
            return 0
        fi
        (($(now) < deadline)) || fail "no enemy attack came and went within 30 seconds"
    done
}
# A potion, from the fight's own button, once half the health is gone.
drinkIfLow() {
    ((bar >= 100)) && return 0
    local was=$bar
    click 77 25
    for _ in $(seq 1 25); do
        look
        ((bar > was)) && return 0
        sleep 0.2
    done
}

untilSeen "the town" 240 160 shows "${town[@]}"
untilSeen "the map" 455 280 shows "${map[@]}"
untilSeen "the first island's tiers" 112 82 shows "${tierPanel[@]}"
untilSeen "the first tier's road" 370 100 healthIsFull
untilSeen "the first fight" 240 185 shows "${fightLesson[@]}"
untilSeen "the fight itself" 240 160 inTheFight

# An attack left alone hurts, so the bar can tell a blocked one.
look
before=$bar
watchAttacks
((bar < before)) || fail "an attack left alone took no health: $before pixels of the bar before it, $bar after"

# The right button held, with the pointer over each marker as it shows, keeps the bar whole. One round in a few is
# enough: an enemy that charges hides the marker behind itself until late, as it does from a player.
blockedIn=
for round in 1 2 3 4 5 6; do
    drinkIfLow
    guarding=1
    xdotool mousemove --sync $(pixel 300 220) mousedown 3
    look
    before=$bar
    watchAttacks
    xdotool mouseup 3
    guarding=
    look
    echo "round $round of attacks: $before pixels of health before it, $bar after"
    ((bar >= before)) && { blockedIn=$round; break; }
done
[[ -n $blockedIn ]] || fail "the held right button blocked no round of six attacks"

# Left-button drags across the enemy's height until the fight is over, and its experience saved. Each drag's steps
# are narrower than an enemy and far enough apart to count as a swipe; it is over before a second slash would count,
# and the pause after it gives the stamina back.
experience() { cat "$work/saves/exp.data" 2>/dev/null || echo 0; }
deadline=$(($(now) + 240000))
drags=0
look
while ((bar > 0)) && [[ $(experience) == 0 ]]; do
    (($(now) < deadline)) || fail "the enemy still stood after four minutes of slashing"
    drinkIfLow
    drag=(mousemove --sync $(pixel 20 250) mousedown 1)
    for x in $(seq 70 50 470); do
        drag+=(sleep 0.01 mousemove $(pixel "$x" 250))
    done
    xdotool "${drag[@]}" mouseup 1 sleep 0.7
    drags=$((drags + 1))
    look
done
deadline=$(($(now) + 60000))
while [[ $(experience) == 0 ]]; do
    (($(now) < deadline)) || fail "the fight was lost, or no experience was saved after it"
    sleep 0.2
done
echo "The mouse brought a fight up, blocked the attacks of round $blockedIn and slashed the enemy down in" \
    "$drags drags: $(experience) experience saved."
