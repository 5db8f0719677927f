#!/usr/bin/env bash
# Installs the game into a new folder, then starts the installed program, from elsewhere, in a window on a virtual
# display. It must find its pictures and fonts where it was installed, and the desktop entry its icon.
set -euo pipefail
build=$1
closeWindow=$2
skipped=77

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit $skipped; }

work=$(mktemp -d)
displayFile=$work/display
mkfifo "$displayFile"
cleanUp() {
    [[ -n ${gamePid:-} ]] && kill "$gamePid" 2>/dev/null || true
    [[ -n ${xPid:-} ]] && kill "$xPid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanUp EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/sixisles share/applications/six-isles.desktop share/icons/hicolor/256x256/apps/six-isles.png \
    share/six-isles/assets/fonts/AveriaSerifGWF-Regular.ttf share/six-isles/assets/images/frame.png; do
    [[ -f $prefix/$file ]] || { echo "$file was not installed"; exit 1; }
done
grep -qx 'Exec=sixisles' "$prefix/share/applications/six-isles.desktop" || { echo "the entry starts no sixisles"; exit 1; }
grep -qx 'Icon=six-isles' "$prefix/share/applications/six-isles.desktop" || { echo "the entry names no icon"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayFile" 2>"$work/xvfb.log" &
xPid=$!
read -r number <"$displayFile"
export DISPLAY=:$number

(cd / && exec "$prefix/bin/sixisles" --saves "$work/saves") 2>"$work/game.log" &
gamePid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Six Isles$' | head -n 1) || true
[[ -n $window ]] || { echo "the installed game showed no window"; cat "$work/game.log"; exit 1; }
# Long enough for the title to have drawn its pictures.
sleep 1
kill -0 "$gamePid" || { echo "the installed game died"; cat "$work/game.log"; exit 1; }
"$closeWindow" "$window"
status=0
wait "$gamePid" || status=$?
gamePid=
[[ $status == 0 ]] || { echo "the installed game ended with status $status"; cat "$work/game.log"; exit 1; }
if grep -q 'Missing asset' "$work/game.log"; then
    echo "the installed game did not find its assets:"
    cat "$work/game.log"
    exit 1
fi
echo "The installed game found its pictures and fonts, and its entry its icon."
