#!/usr/bin/env bash
# How a run ends when it is stopped or its output cannot be written: a quit signal ends it
# cleanly with its summary line, a file it cannot write in full is named with a non-zero exit,
# and a name no JSON can carry is refused before the run starts.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
fail=0
ok() { echo "ok   $1"; }
bad() { echo "FAIL $1"; shift; tail -n 5 "$@"; fail=1; }

# An entity name that is not UTF-8 matches no entity and cannot be written as JSON.
"$bin" --headless --scene 05 --seconds 1 --dump $'\xff' >"$work/out" 2>"$work/err"
code=$?
[ $code = 2 ] && grep -q -- "--dump takes the name of an entity in UTF-8, not '\\\\xff'" "$work/err" \
  && ok "a dump name that is not UTF-8 is refused at once" || bad "non-UTF-8 dump name: exit $code" "$work/out" "$work/err"

# A device that takes nothing, and a file that fills up part way (a file size limit, its
# signal ignored so that the write fails as on a full disk).
while IFS='|' read -r name limit code pattern args; do
  # shellcheck disable=SC2086
  (trap '' XFSZ; ulimit -f "$limit"; exec "$bin" $args) >"$work/out" 2>"$work/err"
  got=$?
  [ $got = "$code" ] && grep -q -- "$pattern" "$work/err" && ok "$name" || bad "$name: exit $got (wanted $code)" "$work/out" "$work/err"
done <<CASES
a recording to a full device is refused|unlimited|2|cannot write /dev/full|--headless --scene 05 --seconds 1 --record /dev/full
a recording cut short by a full disk is named|1|1|$work/cut.txt: the recording could not be written in full|--headless --scene 12 --mission 12 --seconds 60 --seed 3 --autoplay --record $work/cut.txt
a screenshot to a full device is named|unlimited|1|/dev/full: |--scene 05 --seconds 1 --screenshot /dev/full
CASES

# SIGINT and SIGTERM, sent once the run is under way, end it as its last frame would: what it
# writes written out, the summary line last, exit 0. env undoes the SIGINT a background job
# starts with ignored.
for sig in INT TERM; do
  while IFS='|' read -r name ready written file args; do
    rm -f "$work/rec.txt" "$work/out" "$work/err"
    # shellcheck disable=SC2086
    env --default-signal=INT "$bin" $args >"$work/out" 2>"$work/err" &
    pid=$!
    for _ in $(seq 200); do grep -q -- "$ready" "$work/rec.txt" "$work/err" 2>/dev/null && break; sleep 0.1; done
    sleep 0.5
    kill -s $sig $pid
    wait $pid
    code=$?
    [ $code = 0 ] && tail -1 "$work/out" | grep -q '^{"ended"' && ! grep -q '"frames":5184000' "$work/out" && grep -q -E -- "$written" "$file" \
      && ok "SIG$sig: $name" || bad "SIG$sig: $name: exit $code" "$work/out" "$work/err"
  done <<CASES
a headless run quits with its recording and summary|# recorded by|^[0-9.]+ tap |$work/rec.txt|--headless --scene 05 --mission 5 --seconds 86400 --autoplay --record $work/rec.txt
a monkey run quits with its count and summary|in scene 'menu'|^monkey: [0-9]+ events run$|$work/out|--monkey 1000000000 --seed 3 --verbose
CASES
done
exit $fail
