#!/usr/bin/env bash
# Usage: install_test.sh BUILD_FOLDER
# The installed game starts from an unusual prefix, through the command in its desktop entry.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/my games" >/dev/null

entry=$work/my\ games/share/applications/scrapline.desktop
test -s "$(sed -n 's/^Icon=//p' "$entry")"
game=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
ASAN_OPTIONS=detect_leaks=0 "$game" --data "$work/data" --set time_server=http://127.0.0.1:1/ &

# A save is written only once the tables and pictures have been found.
until [[ -e $work/data/save.dat ]]; do
  kill -0 $!
  sleep 0.2
done
kill -TERM $!
wait $!
