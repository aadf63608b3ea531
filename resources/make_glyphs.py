#!/usr/bin/env python3
"""Draws the sort glyphs as 16-colour PNG files. Run once from this folder;
the PNG files are committed. Aqua (0, 255, 255) is the transparent colour."""
from png16 import AQUA, write_png

INK = {'.': AQUA, 'K': 0, 'R': 9, 'N': 4, 'G': 7, 'S': 8, 'W': 15}

SORTUP = [
    "...WS...",
    "...GS...",
    "..WGGS..",
    "..WGGS..",
    ".WGGGGS.",
    ".WGGGGS.",
    "WWWWWWWS",
]

SORTDN = [
    "WGGGGGGS",
    ".WGGGGS.",
    ".WGGGGS.",
    "..WGGS..",
    "..WGGS..",
    "...WS...",
    "...SS...",
]

LETTER_A = ["..K..", ".K.K.", "K...K", "KKKKK", "K...K", "K...K"]
LETTER_Z = ["RRRRR", "...R.", "..R..", ".R...", "R....", "RRRRR"]
ARROW_DOWN = ["...N..."] * 9 + ["NNNNNNN", ".NNNNN.", "..NNN..", "...N..."]


def glyph(top, bottom, arrow):
    rows = [["."] * 16 for _ in range(16)]
    for y, line in enumerate(top):
        for x, c in enumerate(line):
            rows[1 + y][1 + x] = c
    for y, line in enumerate(bottom):
        for x, c in enumerate(line):
            rows[9 + y][1 + x] = c
    for y, line in enumerate(arrow):
        for x, c in enumerate(line):
            rows[1 + y][8 + x] = c
    return ["".join(r) for r in rows]


write_png("sortup.png", SORTUP, INK)
write_png("sortdn.png", SORTDN, INK)
write_png("sortaz.png", glyph(LETTER_A, LETTER_Z, ARROW_DOWN), INK)
write_png("sortza.png", glyph(LETTER_Z, LETTER_A, list(reversed(ARROW_DOWN))), INK)
