#!/usr/bin/python3
"""Sorts the page's files into the packages it loads: what the splash needs first, the rest
behind it.

usage: stage_packages.py --data DIR --assets DIR --fonts DIR --stage DIR --site DIR --packager FILE

The first package (the folder STAGE/first, which the link packs beside the game) holds the
scenes, texts, settings and mission table, the art manifest, the sounds, the Latin fonts and the art pages
the splash draws from (and those every scene keeps), at every density. The art pages of each
density and the fonts of each other script are packages of their own (SITE/NAME.data with its
loader SITE/NAME.js), which the page asks for once the game runs: a page is drawn, and a text
drawn in its own font, once its file has come.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

# The fonts of the scripts other than Latin, by package; the page asks first for the one of
# the player's language (web/page.js).
FONT_PACKAGES = {
    "fonts-deva": ["NotoSansDevanagari-Regular", "NotoSansDevanagari-Bold"],
    "fonts-thai": ["NotoSansThai-Regular", "NotoSansThai-Bold"],
    "fonts-jp": ["NotoSansCJKjp-Regular", "NotoSansCJKjp-Bold"],
    "fonts-kr": ["NotoSansCJKkr-Regular", "NotoSansCJKkr-Bold"],
    "fonts-sc": ["NotoSansCJKsc-Regular", "NotoSansCJKsc-Bold"],
    "fonts-tc": ["NotoSansCJKtc-Regular", "NotoSansCJKtc-Bold"],
}
LATIN_FONTS = ["NotoSans-Regular", "NotoSans-Bold"]
FIRST_SCENE = "splash/splash.json"


def place(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copy2(src, dst)


def first_pages(pages):
    """The pages the splash draws from, and those drawn in every scene (listed for none)."""
    chosen = []
    for i, name in enumerate(pages["atlases"]):
        scenes = pages["page_scenes"][i]
        on_demand = pages["page_on_demand"][i]
        if FIRST_SCENE in scenes or (not scenes and not on_demand):
            chosen.append(name)
    return chosen


def main():
    ap = argparse.ArgumentParser()
    for a in ["--data", "--assets", "--fonts", "--stage", "--site", "--packager"]:
        ap.add_argument(a, required=True)
    o = ap.parse_args()
    shutil.rmtree(o.stage, ignore_errors=True)
    first = os.path.join(o.stage, "first")

    for folder in ["scenes", "localisation", "settings"]:
        root = os.path.join(o.data, folder)
        for dirpath, _, files in os.walk(root):
            for f in files:
                if f.endswith(".json"):
                    src = os.path.join(dirpath, f)
                    place(src, os.path.join(first, "data", os.path.relpath(src, o.data)))
    place(os.path.join(o.data, "missions.json"), os.path.join(first, "data", "missions.json"))

    with open(os.path.join(o.assets, "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    place(os.path.join(o.assets, "manifest.json"), os.path.join(first, "assets", "manifest.json"))
    audio = os.path.join(o.assets, "audio")
    for f in os.listdir(audio):
        place(os.path.join(audio, f), os.path.join(first, "assets", "audio", f))
    for name in LATIN_FONTS:
        place(os.path.join(o.fonts, name + ".ttf"), os.path.join(first, "fonts", name + ".ttf"))

    densities = {"art-full": manifest}
    for pages in manifest.get("screen_densities", []):
        densities["art-%d" % pages["pixels_per_unit"]] = pages
    later = {}
    for package, pages in densities.items():
        up_front = set(first_pages(pages))
        for name in pages["atlases"]:
            inside = first if name in up_front else os.path.join(o.stage, package)
            place(os.path.join(o.assets, name), os.path.join(inside, "assets", name))
        later[package] = "assets@/game/assets"
    for package, fonts in FONT_PACKAGES.items():
        for name in fonts:
            place(os.path.join(o.fonts, name + ".ttf"), os.path.join(o.stage, package, "fonts", name + ".ttf"))
        later[package] = "fonts@/game/fonts"

    os.makedirs(o.site, exist_ok=True)
    for package, mapping in later.items():
        folder, mount = mapping.split("@")
        src = os.path.join(o.stage, package, folder)
        subprocess.run([sys.executable, o.packager, os.path.join(o.site, package + ".data"),
                        "--preload", src + "@" + mount, "--js-output=" + os.path.join(o.site, package + ".js")],
                       check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
