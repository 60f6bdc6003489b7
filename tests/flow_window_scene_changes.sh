#!/usr/bin/env bash
# The ways out of a mission scene in the game's window: the pause panel's rows in the real
# window loop under Xvfb (when it is installed), the result panels' rows in the window
# front end rendering offscreen (the autoplayer wins at 63 s of game time and the panel is in
# by 64 s; run as fast as it goes).
set -u
bin="$1" check="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
fail=0
# A mission loaded again: score 0, nobody spawned yet (the first patient comes 2 s in).
again='"scene":"04","score":0,"spawned":0'
row() {  # row NAME SUMMARY_PATTERN SECONDS "INPUT LINES" [command...]
  local name=$1 want=$2 seconds=$3 input=$4
  shift 4
  printf '%b' "$input" > "$work/in.txt"
  "$@" --scene 04 --mission 4 --seed 1 --seconds "$seconds" --prefs "$work/p" --input "$work/in.txt" > "$work/out" 2> "$work/err"
  if tail -1 "$work/out" | grep -q -- "$want"; then
    echo "ok   $name"
  else
    echo "FAIL $name: wanted $want; got:"; tail -1 "$work/out"; tail -5 "$work/err"; fail=1
  fi
}
if command -v xvfb-run > /dev/null; then
  win=(xvfb-run -a -s "-screen 0 1280x720x24" "$bin")
  row "window: back key" '"scene":"missionScene 1"' 2 '1.0 back\n' "${win[@]}"
  row "window: pause, home" '"scene":"menu"' 3 '1.0 tap pauseButton\n2.0 tap home\n' "${win[@]}"
  row "window: pause, restart" "$again" 4.5 '2.5 tap pauseButton\n3.5 tap Restart\n' "${win[@]}"
else
  echo "skip the real window loop: no xvfb-run"
fi
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=dummy
shot=("$bin" --screenshot "$work/shot.png")
row "success, replay" "$again" 66 '65 tap replay\n' "${shot[@]}" --autoplay
row "success, next" '"scene":"missionScene 1"' 66 '65 tap next\n' "${shot[@]}" --autoplay
row "success, home" '"scene":"menu"' 66 '65 tap Home\n' "${shot[@]}" --autoplay
row "failure, retry" "$again" 104.5 '103 tap retry\n' "${shot[@]}"
row "failure, map" '"scene":"missionScene 1"' 105 '103 tap levelpage\n' "${shot[@]}"
row "failure, home" '"scene":"menu"' 105 '103 tap GotoHome\n' "${shot[@]}"
# With no advert network the offer is not made; with the stand-in's, its card runs its five
# seconds and the mission starts again.
row "failure, no video offered" '"ended":"failure"' 104.5 '103 tap WatchVedio\n' "${shot[@]}"
row "failure, watch video" "$again" 109.5 '103 tap WatchVedio\n' "${shot[@]}" --adverts
# The last row ends in a mission scene: its picture shows the room.
"$check" "$work/shot.png" > /dev/null || { echo "FAIL the last window picture is blank"; fail=1; }
exit $fail
