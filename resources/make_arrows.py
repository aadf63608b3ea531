#!/usr/bin/env python3
"""Draws the calendar window's step images (20 x 20, 16 colours) as PNG files:
one arrow for a month, two for a year, pointing back or on. Run once from this
folder; the PNG files are committed. Aqua is transparent."""
from png16 import AQUA, write_png

INK = {'.': AQUA, 'N': 4, 'B': 12, 'K': 0}
SIZE = 20

# A triangle pointing left, 6 wide and 11 high: navy edge, blue inside.
ARROW = [
    ".....N",
    "....NN",
    "...NBN",
    "..NBBN",
    ".NBBBN",
    "NBBBBN",
    ".NBBBN",
    "..NBBN",
    "...NBN",
    "....NN",
    ".....N",
]


def picture(lefts):
    """Arrows pointing left with their left edges at the given columns."""
    rows = [["."] * SIZE for _ in range(SIZE)]
    top = (SIZE - len(ARROW)) // 2
    for left in lefts:
        for y, line in enumerate(ARROW):
            for x, c in enumerate(line):
                if c != ".":
                    rows[top + y][left + x] = c
    return ["".join(r) for r in rows]


def mirrored(pic):
    return [line[::-1] for line in pic]


month_back = picture([7])
year_back = picture([3, 10])
write_png("calprevmonth.png", month_back, INK, transparent=AQUA)
write_png("calprevyear.png", year_back, INK, transparent=AQUA)
write_png("calnextmonth.png", mirrored(month_back), INK, transparent=AQUA)
write_png("calnextyear.png", mirrored(year_back), INK, transparent=AQUA)
