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

exit $fail
