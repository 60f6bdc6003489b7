#!/usr/bin/env bash
# One screenshot of every scene that exists, rendered offscreen; each must show a picture.
set -u
bin="$1" check="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
fail=0
"$bin" --list-scenes > "$work/scenes" && [ -s "$work/scenes" ] || { echo "FAIL: the game lists no scenes"; exit 1; }
while IFS= read -r scene; do
  # Mission scenes are played with their own mission number; other screens with none.
  case "$scene" in [0-9][0-9]) mission=$((10#$scene)) ;; *) mission=0 ;; esac
  if ! "$bin" --scene "$scene" --mission "$mission" --seconds 8 --prefs "$work/p" --screenshot "$work/$scene.png" > "$work/out" 2>&1; then
    echo "FAIL $scene: no screenshot"; cat "$work/out"; fail=1; continue
  fi
  "$check" "$work/$scene.png" > "$work/check" || { echo "FAIL $scene: blank picture: $(cat "$work/check")"; fail=1; continue; }
done < "$work/scenes"
[ $fail = 0 ] && echo "every scene's screenshot shows a picture"
exit $fail
