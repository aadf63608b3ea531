#!/usr/bin/env python3
"""Draws the sort glyphs as 16-colour PNG files. Run once from this folder;
the PNG files are committed. Aqua (0, 255, 255) is the transparent colour."""
import struct
import zlib

# The 16 colours of the classic palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
INK = {'.': 14, 'K': 0, 'R': 9, 'N': 4, 'G': 7, 'S': 8, 'W': 15}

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


def write_png(name, picture):
    height, width = len(picture), len(picture[0])
    raw = bytearray()
    for line in picture:
        assert len(line) == width, name
        raw.append(0)  # no filter
        indices = [INK[c] for c in line] + ([14] if width % 2 else [])
        for i in range(0, len(indices), 2):
            raw.append(indices[i] << 4 | indices[i + 1])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", bytes(v for rgb in PALETTE for v in rgb))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(png)


write_png("sortup.png", SORTUP)
write_png("sortdn.png", SORTDN)
write_png("sortaz.png", glyph(LETTER_A, LETTER_Z, ARROW_DOWN))
write_png("sortza.png", glyph(LETTER_Z, LETTER_A, list(reversed(ARROW_DOWN))))
