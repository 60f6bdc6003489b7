#!/usr/bin/env bash
# The build's check of the localisation files names each fault with its file and key.
set -u
check="$1" shipped="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
"$check" "$shipped" || { echo "FAIL the shipped files do not pass"; fail=1; }
cp "$shipped"/*.json "$work"/
sed -i '/"total":/d' "$work/en.json"                                   # a missing key
sed -i 's/"Tap\xc2\xa0the\xc2\xa0equipment"/"Tap the equipment"/' "$work/de.json"  # ordinary spaces: another key
printf '{"ok": "\xff\xfe"}' > "$work/fr.json"                           # not UTF-8
if "$check" "$work" 2> "$work/err"; then
  echo "FAIL damaged files passed"; fail=1
fi
for want in "en.json: missing key 'total'" "de.json: unknown key 'Tap the equipment'" "fr.json: not valid JSON in UTF-8"; do
  grep -qF "$want" "$work/err" && echo "ok   $want" || { echo "FAIL no line: $want"; cat "$work/err"; fail=1; }
done
exit $fail
