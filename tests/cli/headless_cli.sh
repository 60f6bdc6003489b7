#!/usr/bin/env bash
# The headless command as a user runs it: summary line, dumps, exit codes, input files.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # check NAME EXPECTED_CODE PATTERN -- command...
  local name=$1 code=$2 pattern=$3
  shift 4
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$code" ] || ! grep -q -E -- "$pattern" "$work/out" "$work/err"; then
    echo "FAIL $name: exit $got (wanted $code), output:"; cat "$work/out" "$work/err"; fail=1
  else
    echo "ok   $name"
  fi
}

check "mission 5 runs 30 s with patients seated and a running clock" 0 \
  '"ended":"running","frames":1800,"mission":5,"patients_left":7,"scene":"05","score":0,"spawned":1' -- \
  "$bin" --headless --scene 05 --mission 5 --seconds 30 --prefs "$work/p"
"$bin" --headless --scene 05 --mission 5 --seconds 30 --prefs "$work/p" --dump timevalue | head -1 | grep -q '"text":"01 : 10"' \
  && echo "ok   clock label shows the time left" || { echo "FAIL clock label"; fail=1; }
last=$("$bin" --headless --scene 05 --mission 5 --seconds 30 --prefs "$work/p" --dump "Main Camera" | tail -1)
echo "$last" | grep -q '^{"ended"' && echo "ok   summary is the last line" || { echo "FAIL summary not last: $last"; fail=1; }

printf '# tap a patient and nothing else\n6 tap tag:sick\n' > "$work/tap.txt"
check "a tap on a patient breaks nothing" 0 '"ended":"running"' -- \
  "$bin" --headless --scene 05 --mission 5 --seconds 30 --prefs "$work/p" --input "$work/tap.txt"
printf '1 tap\n' > "$work/bad.txt"
check "a bad input line is refused" 2 "bad.txt:1: 'tap' needs" -- \
  "$bin" --headless --scene 05 --seconds 1 --input "$work/bad.txt"
check "a missing input file is refused" 2 "cannot open the input file" -- \
  "$bin" --headless --scene 05 --seconds 1 --input "$work/none.txt"
# Input a run cannot take: each is refused before the game starts, with the reason.
mkfifo "$work/fifo"
mkdir "$work/folder"
printf '1\0junk back\n' > "$work/nul.txt"
printf '1e20 back\n' > "$work/late.txt"
printf '1 tap 3.5e38 0\n' > "$work/far.txt"
while IFS='|' read -r name file pattern; do
  check "$name" 2 "$pattern" -- timeout 20 "$bin" --headless --scene 05 --seconds 1 --input "$file"
done <<CASES
a FIFO as input is refused, not waited on|$work/fifo|not a regular file
a device as input is refused, not read without end|/dev/zero|not a regular file
a directory as input is refused|$work/folder|is a directory
a NUL byte inside a line is refused|$work/nul.txt|nul.txt:1: the line holds a NUL byte
a time beyond one day is refused|$work/late.txt|later than the longest run
a tap point far off every scene is refused|$work/far.txt|a tap point lies within
CASES
check "a run longer than a day is refused" 2 "--seconds takes a number of seconds from 0 to 86400" -- "$bin" --headless --seconds 1e12
check "bad arguments are refused" 2 "unknown option '--fly'" -- "$bin" --headless --seconds 1 --fly
check "an unknown scene is refused" 2 "no scene named 'xx'" -- "$bin" --headless --scene xx --seconds 1
check "adverts on: the desktop stand-in fills, the game runs as before" 0 \
  '"ended":"running","frames":1800,"mission":5,"patients_left":7,"scene":"05","score":0,"spawned":1' -- \
  "$bin" --headless --scene 05 --mission 5 --seconds 30 --prefs "$work/p" --adverts
check "without a scene the game opens the splash" 0 '"mission":0,.*"scene":""' -- "$bin" --headless --seconds 1 --prefs "$work/p"

"$bin" --headless --scene 05 --mission 5 --seconds 20 --seed 4 --prefs "$work/p" --input "$work/tap.txt" --record "$work/rec.txt" > "$work/a"
"$bin" --headless --scene 05 --mission 5 --seconds 20 --seed 4 --prefs "$work/p" --input "$work/rec.txt" > "$work/b"
grep -q tap "$work/rec.txt" && cmp -s "$work/a" "$work/b" && echo "ok   a recorded run replays to the same summary" \
  || { echo "FAIL record/replay"; cat "$work/rec.txt" "$work/a" "$work/b"; fail=1; }
printf '0.5 tap 100000 -100000\n1 drag -100000 5 99999.5 -5 0.5\n2 tap 0 0\n3 back\n' > "$work/edge.txt"
"$bin" --headless --scene 05 --mission 5 --seconds 5 --prefs "$work/p" --input "$work/edge.txt" --record "$work/edge_rec.txt" > "$work/e1"
"$bin" --headless --scene 05 --mission 5 --seconds 5 --prefs "$work/p" --input "$work/edge_rec.txt" > "$work/e2"
[ "$(grep -c -E 'tap|drag|back' "$work/edge_rec.txt")" -ge 3 ] && cmp -s "$work/e1" "$work/e2" \
  && echo "ok   a recording of taps and drags at the far edges replays" \
  || { echo "FAIL edge record/replay"; cat "$work/edge_rec.txt" "$work/e1" "$work/e2"; fail=1; }
"$bin" --headless --scene 12 --mission 12 --seconds 120 --seed 3 --prefs "$work/p" --autoplay --record "$work/auto.txt" > "$work/c"
"$bin" --headless --scene 12 --mission 12 --seconds 120 --seed 3 --prefs "$work/p" --input "$work/auto.txt" > "$work/d"
[ "$(grep -c tap "$work/auto.txt")" -gt 20 ] && grep -q '"ended":"success"' "$work/c" && cmp -s "$work/c" "$work/d" \
  && echo "ok   the autoplayer only taps: its recording replays to the same summary" \
  || { echo "FAIL autoplay record/replay"; cat "$work/c" "$work/d"; fail=1; }
"$bin" --headless --scene 12 --mission 12 --seconds 120 --seed 3 --prefs "$work/p" --pace casual --record "$work/casual.txt" > "$work/c"
"$bin" --headless --scene 12 --mission 12 --seconds 120 --seed 3 --prefs "$work/p" --input "$work/casual.txt" > "$work/d"
[ "$(grep -c tap "$work/casual.txt")" -lt "$(grep -c tap "$work/auto.txt")" ] && grep -q '"ended":"success"' "$work/c" && cmp -s "$work/c" "$work/d" \
  && echo "ok   the casual pace taps less, wins and replays to the same summary" \
  || { echo "FAIL casual autoplay record/replay"; cat "$work/c" "$work/d"; fail=1; }
check "a pace the autoplayer does not know is refused" 2 "--pace takes expert or casual, not 'slow'" -- \
  "$bin" --headless --scene 12 --seconds 1 --pace slow
check "a short monkey run holds every check and prints its count" 0 '^monkey: 3000 events run$' -- \
  "$bin" --monkey 3000 --seed 3 --prefs "$work/m"
"$bin" --monkey 300 --seed 3 --prefs "$work/m" 2>/dev/null | tail -1 | grep -q '^{"ended"' \
  && echo "ok   the monkey's summary is the last line" || { echo "FAIL monkey summary not last"; fail=1; }
check "the monkey needs at least one event" 2 "--monkey takes a number of events from 1" -- "$bin" --monkey 0
check "the monkey makes its own input and length" 2 "--monkey makes its own input" -- "$bin" --monkey 10 --seconds 5
# A damaged install: a data file that is a folder or a FIFO is named and passed over (or the
# run refused), never read without end, waited on or crashed over.
data="$(cd "$(dirname "$0")/../../data" && pwd)"
while IFS='|' read -r name file kind code pattern; do
  rm -rf "$work/data" && cp -r "$data" "$work/data" && rm -rf "$work/data/$file"
  if [ "$kind" = fifo ]; then mkfifo "$work/data/$file"; else mkdir "$work/data/$file"; fi
  check "$name" "$code" "$pattern" -- timeout 20 "$bin" --headless --seconds 1 --data "$work/data"
done <<CASES
the scene catalogue as a folder|scenes/catalogue.json|dir|2|catalogue.json: a folder, not a data file
the scene catalogue as a FIFO|scenes/catalogue.json|fifo|2|catalogue.json: not a regular file
a scene file as a FIFO|scenes/splash/splash.json|fifo|2|splash.json: at /: not a regular file
the links settings as a folder|settings/links.json|dir|0|links.json: a folder, not a data file
the advert settings as a FIFO|settings/adverts.json|fifo|0|adverts.json: not a regular file
a language file as a FIFO|localisation/en.json|fifo|0|en.json: not a regular file
CASES
# The window's size: each side 320 to 7680 pixels, written WxH.
for bad in 319x720 1280x7681 1280 x720 1280x 1280X720 -1280x720 +1280x720 " 1280x720" 1280x720x1 0x0 12800x720; do
  check "--window '$bad' is refused" 2 "--window takes WIDTHxHEIGHT in pixels, each from 320 to 7680" -- \
    "$bin" --headless --scene 05 --seconds 1 --prefs "$work/p" --window "$bad"
done
# A screenshot is as large as the window asked for (the PNG header holds its width and height).
for size in 2520x1080 320x7680; do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= \
    "$bin" --scene menu --seconds 1 --prefs "$work/p" --window "$size" --screenshot "$work/shot.png" >/dev/null 2>&1
  got=$(od -An -tu1 -j16 -N8 "$work/shot.png" 2>/dev/null | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$got" = "$size" ] && echo "ok   a --window $size screenshot is $size" || { echo "FAIL --window $size screenshot is '$got'"; fail=1; }
done

exit $fail
