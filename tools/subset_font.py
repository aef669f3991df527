#!/usr/bin/env python3
"""Writes the fallback font the game ships: the glyphs of WenQuanYi Micro Hei that the shipped texts use
and the bundled face (DejaVu Sans Bold) lacks, so the browser build, which has no system fonts, can draw
every shipped text.

    python3 tools/subset_font.py [ASSETS_DIR]

Shipped texts: every string of assets/texts/*.json and every "text" of the other JSON files (scenes,
templates, screens). Run it again after adding a text with new characters; the font-coverage test says
when it is needed. Needs python3-fonttools (scripts/install-deps fonts).
"""
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets")
BUNDLED = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
OUT = os.path.join(ASSETS, "FallbackFonts", "WenQuanYiMicroHei-Subset.ttf")


def texts_of(node, table):
    """The strings of a localisation table, or the values of "text" anywhere else."""
    if isinstance(node, dict):
        for key, value in node.items():
            if isinstance(value, str) and (table or key == "text"):
                yield value
            else:
                yield from texts_of(value, table)
    elif isinstance(node, list):
        for value in node:
            yield from texts_of(value, table)


def shipped_characters():
    chars = set()
    for folder, _, files in os.walk(ASSETS):
        for name in files:
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            table = os.path.basename(folder) == "texts"
            with open(path, encoding="utf-8") as f:
                for text in texts_of(json.load(f), table):
                    chars.update(text)
    return chars


def main():
    bundled = set(TTFont(BUNDLED).getBestCmap())
    wanted = sorted(ord(c) for c in shipped_characters() if ord(c) not in bundled and not c.isspace())
    if not wanted:
        sys.exit("no shipped character is missing from " + BUNDLED)
    options = subset.Options()
    options.font_number = 0
    options.layout_features = []
    options.name_IDs = ["*"]  # keeps the licence and the face's names
    options.notdef_outline = True
    font = subset.load_font(SOURCE, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    subset.save_font(font, OUT, options)
    print("%s: %d characters: %s" % (OUT, len(wanted), "".join(chr(c) for c in wanted)))


if __name__ == "__main__":
    main()
