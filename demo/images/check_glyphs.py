#!/usr/bin/env python3
"""Checks that each New Child glyph still shows its kind's regular picture.

The button treats a glyph's bottom-left colour as transparent, so the left half must be the
regular picture on that background colour, and the picture itself must never use it.
Run from anywhere: python3 demo/images/check_glyphs.py
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
BACKGROUND = {"a": "#800080", "b": "#808000", "c": "#808000", "d": "#808000"}


def read_xpm(path):
    """Returns rows of colour values ("None" or "#RRGGBB"), one entry per pixel."""
    strings = re.findall(r'"([^"]*)"', path.read_text())
    width, height, ncolors, cpp = map(int, strings[0].split()[:4])
    colours = {}
    for entry in strings[1 : 1 + ncolors]:
        key, rest = entry[:cpp], entry[cpp:].split()
        colours[key] = rest[rest.index("c") + 1].upper().replace("NONE", "None")
    rows = strings[1 + ncolors : 1 + ncolors + height]
    return [[colours[row[x * cpp : (x + 1) * cpp]] for x in range(width)] for row in rows]


def problems_of(kind):
    regular = read_xpm(HERE / f"reg_{kind}.xpm")
    glyph = read_xpm(HERE / f"newchild_{kind}.xpm")
    bg = BACKGROUND[kind]
    if len(glyph) != 16 or any(len(row) != 32 for row in glyph):
        return [f"newchild_{kind}: not 32x16"]
    found = []
    for y in range(16):
        for x in range(16):
            want = bg if regular[y][x] == "None" else regular[y][x]
            if glyph[y][x] != want:
                found.append(f"newchild_{kind} ({x},{y}): {glyph[y][x]}, expected {want}")
            if regular[y][x] == bg:
                found.append(f"reg_{kind} ({x},{y}) uses the glyph background {bg}")
    for x in (0, 16):
        if glyph[15][x] != bg:
            found.append(f"newchild_{kind}: bottom-left of glyph at x={x} is not {bg}")
    return found


if __name__ == "__main__":
    problems = [p for kind in "abcd" for p in problems_of(kind)]
    print("\n".join(problems) or "glyphs match the regular pictures")
    sys.exit(1 if problems else 0)
