#!/usr/bin/env python3
"""Draws the calendar window's step images (20 x 20, 16 colours) as PNG files:
one arrow for a month, two for a year, pointing back or on. Run once from this
folder; the PNG files are committed. Aqua is transparent."""
import struct
import zlib

# The 16 colours of the classic palette; index 14 (aqua) is made transparent.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
TRANSPARENT = 14
INK = {'.': TRANSPARENT, 'N': 4, 'B': 12, 'K': 0}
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


def write_png(name, pic):
    raw = bytearray()
    for line in pic:
        assert len(line) == SIZE, name
        raw.append(0)  # no filter
        indices = [INK[c] for c in line]
        for i in range(0, len(indices), 2):
            raw.append(indices[i] << 4 | indices[i + 1])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    alpha = bytes(0 if i == TRANSPARENT else 255 for i in range(len(PALETTE)))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", bytes(v for rgb in PALETTE for v in rgb))
    png += chunk(b"tRNS", alpha)
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(png)


month_back = picture([7])
year_back = picture([3, 10])
write_png("calprevmonth.png", month_back)
write_png("calprevyear.png", year_back)
write_png("calnextmonth.png", mirrored(month_back))
write_png("calnextyear.png", mirrored(year_back))
