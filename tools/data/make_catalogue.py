#!/usr/bin/env python3
"""Writes data/scenes/catalogue.json: every scene the game knows by name. The sixty mission
scenes share the hospital layout; each sets its own clock to its mission's level time, so
that the remaining-time star rule measures the time really left."""
import json
import pathlib
import re

root = pathlib.Path(__file__).resolve().parents[2]
table = (root / "src/mission/mission_table.cpp").read_text()
rows = re.findall(r"\{(\d+), (\d+), (\d+), (\d+)\}", table)
assert len(rows) == 60, len(rows)

scenes = {
    "": {"file": "splash/splash.json"},
    "menu": {"file": "menu/menu.json"},
    "missionScene 1": {"file": "map/map.json"},
}
for n, (_, _, level_time, _) in enumerate(rows, start=1):
    scenes[f"{n:02d}"] = {
        "file": "hospital/hospital.json",
        "overrides": {"Main Camera": {"GamePlay": {"levelTime": int(level_time)}}},
    }
out = root / "data/scenes/catalogue.json"
out.write_text(json.dumps({"scenes": scenes}, indent=1) + "\n")
print(f"wrote {out}")
