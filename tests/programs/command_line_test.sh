#!/usr/bin/env bash
# Usage: command_line_test.sh BUILD_FOLDER
# What the programs answer when they are called in the wrong way or cannot start.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS TEXT COMMAND...: a failure must be one line, on standard error, that holds TEXT.
expect() {
  "${@:3}" >"$work/out" 2>"$work/err"
  local status=$? said=$work/err
  (($1 == 0)) && said=$work/out
  if ((status != $1)) || ! grep -qF -- "$2" "$said" || (($1 != 0 && $(wc -l <"$said") != 1)); then
    echo "FAILED: ${*:3} ended with $status, not with $1 and '$2':"
    cat "$work/out" "$work/err"
    ((++failures))
  fi
}

game=("$build/scrapline" --data "$work/data")
expect 0 "--set KEY=VALUE" "${game[@]}" --help
expect 0 "scrapline 1." "${game[@]}" --version
expect 2 "unknown option --fast" "${game[@]}" --fast
expect 2 "--set needs KEY=VALUE" "${game[@]}" --set
expect 2 "no setting 'speed'" "${game[@]}" --set=speed=2
expect 1 "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "${game[@]}"
expect 1 "no OpenGL" env SDL_RENDER_DRIVER=software "${game[@]}"
expect 1 "already running" flock "$work/data" "${game[@]}"
expect 1 "cannot use" "${game[@]}" --data /dev/null/data

mkdir "$work/bin" && cp "$build/scrapline" "$work/bin"
expect 1 "assets are missing" "$work/bin/scrapline" --data "$work/data"
echo '<fontconfig/>' >"$work/fonts.conf"
expect 1 "font" env FONTCONFIG_FILE="$work/fonts.conf" "${game[@]}"
echo '{"debug":' >"$work/data/settings.json"
expect 1 "settings.json is malformed" "${game[@]}"

play() { printf '%b' "$1" | "$build/playtest" "${@:2}" -; }
expect 0 '"scene":"SplashScene"' play 'wait 0.1\nstate\nkill\nnonsense'
expect 1 "line 2 (until scene Nowhere 0.1)" play '# comment\nuntil scene Nowhere 0.1'
expect 1 "buttons on offer" play 'pause\ntap nothing'
expect 2 "line 1 (wait soon)" play 'wait soon'
expect 2 "no member 'colour'" play 'expect colour red'
expect 2 "not a size" play '' --size 750
expect 2 "no texts for the language" play '' --language tlh

exit $((failures > 0))
