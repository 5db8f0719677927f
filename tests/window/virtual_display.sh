# Shared by the window tests: a virtual display of its own, the real game on it, and a clean end. Sourced; it leaves
# DISPLAY, $work, $gamePid, $window and the window's X, Y, WIDTH and HEIGHT set.
skipped=77

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit $skipped; }
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }

work=$(mktemp -d)
cleanUp() {
    [[ -n ${gamePid:-} ]] && kill "$gamePid" 2>/dev/null || true
    [[ -n ${xPid:-} ]] && kill "$xPid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanUp EXIT

# startDisplay WIDTHxHEIGHT: a screen of that size, on the first free display number.
startDisplay() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xPid=$!
    local number
    read -r number <"$work/display"
    export DISPLAY=:$number
}

# startGame ARGUMENTS...: the game, until its window is in sight.
startGame() {
    "$game" "$@" 2>"$work/game.log" &
    gamePid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Six Isles$' | head -n 1) || true
    [[ -n $window ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Waiting on a move to where the pointer already is would wait for ever, and it starts in the middle.
    xdotool mousemove 1 1 sleep 0.1
}

# startGameAtTwoPixelsAPoint ARGUMENTS...: the game, in a window that shows the stage at two pixels a point.
startGameAtTwoPixelsAPoint() {
    startGame "$@"
    [[ $WIDTH == 960 && $HEIGHT == 640 ]] || { echo "the window opened at ${WIDTH}x$HEIGHT, not 960x640"; exit 1; }
}

# fail MESSAGE: says what went wrong, keeps a picture of what the window showed, and ends the test. Needs $grabWindow.
fail() {
    echo "$1"
    local shot
    shot="$PWD/$(basename "$0" _test.sh)_failure.png"
    "$grabWindow" "$window" "$shot" && echo "what the window showed: $shot"
    exit 1
}
now() { date +%s%3N; }
