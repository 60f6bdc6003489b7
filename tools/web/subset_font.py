#!/usr/bin/python3
"""Cuts a system font down to the characters the game's texts use, for the page.

usage: subset_font.py "FAMILY:WEIGHT" OUT.ttf TEXT.json...

The face is found through fontconfig (a face of a .ttc collection by its index). Every
character of every JSON string in the texts is kept, with printable ASCII besides (numbers,
scores and anything a setting may hold).
"""
import json
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def main():
    pattern, out, texts = sys.argv[1], sys.argv[2], sys.argv[3:]
    found = subprocess.run(["fc-match", "-f", "%{file}|%{index}|%{family}", pattern],
                           check=True, capture_output=True, text=True).stdout
    path, index, families = found.split("|", 2)
    family = pattern.split(":")[0]
    if family.lower() not in (f.lower() for f in families.split(",")):
        sys.exit(f"subset_font.py: no \"{family}\" font installed (fontconfig offers {families})")
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {"\u00a0", "\u2026", "\u00d7"}
    for t in texts:
        with open(t, encoding="utf-8") as f:
            for s in strings(json.load(f)):
                chars.update(s)
    options = subset.Options()
    options.layout_features = ["*"]  # Devanagari and Thai need their shaping tables
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.drop_tables += ["DSIG"]
    font = TTFont(path, fontNumber=int(index or 0), lazy=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)
    font.save(out)


if __name__ == "__main__":
    main()
