#!/usr/bin/env bash
# Usage: window_test.sh BUILD_FOLDER
# The real program, on a display of its own, answers a real click and saves when it is told to end.
set -euo pipefail
build=$1
if [[ ${2:-} != --inside ]]; then
  exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" --inside
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

eventually() {
  for _ in {1..600}; do
    "$@" && return
    sleep 0.2
  done
  echo "FAILED: never came true: $*"
  return 1
}

# With an unreadable save the game waits at an alert, and enters its first stage only once that has been answered.
for folder in data rehearsal; do
  mkdir "$work/$folder" && echo junk >"$work/$folder/save.dat"
done
place=$("$build/playtest" --data "$work/rehearsal" - <<<'
  until buttons P_PositiveBtn
  wait 1
  print buttonPlaces.P_PositiveBtn')
IFS='[],' read -r _ button_x button_y <<<"$place"

# The display's libraries keep memory to the end, which is no leak of the game's.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none "$build/scrapline" --data "$work/data" --set time_server=http://127.0.0.1:1/ &
game=$!
eventually test -e "$work/data/save.dat.unreadable-1"
eval "$(xdotool search --onlyvisible --name '^Scrapline$' getwindowgeometry --shell)"
((WIDTH < HEIGHT && HEIGHT <= 800)) || { echo "FAILED: the window is $WIDTH x $HEIGHT"; exit 1; }

# Entering the stage is the second save, which makes the backup.
sleep 1
[[ ! -e $work/data/save.bak ]] || { echo "FAILED: the game went on without a click"; exit 1; }
read -r x y < <(awk "BEGIN { unit = $WIDTH / 11.25; printf \"%d %d\n\", $WIDTH / 2 + $button_x * unit, $HEIGHT / 2 - ($button_y) * unit }")
click_is_answered() {
  xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
  [[ -e $work/data/save.bak ]]
}
eventually click_is_answered

saved=$(cksum <"$work/data/save.dat")
kill -TERM $game
wait $game
[[ $(cksum <"$work/data/save.dat") != "$saved" ]] || { echo "FAILED: quitting did not save"; exit 1; }
