#!/usr/bin/env python3
"""Draws the 16 x 16 button icons of the grid's print preview as 16-colour
PNG files with aqua (0, 255, 255) transparent. Run once from this folder; the
PNG files are committed."""
import struct
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
INK = {'.': 14, 'K': 0, 'M': 1, 'D': 2, 'O': 3, 'N': 4, 'T': 6, 'G': 7, 'S': 8,
       'R': 9, 'L': 10, 'Y': 11, 'B': 12, 'W': 15}

PICTURE = [
    "................",
    "KKKKKKKKKKKKKKKK",
    "KWWWWWWWWWWWWWWK",
    "KWBBBBBBBBBBBBWK",
    "KWBBBBBBBYYBBBWK",
    "KWBBBBBBBYYBBBWK",
    "KWBBBBBBBBBBBBWK",
    "KWBBBBDBBBBBBBWK",
    "KWBBBDDDBBBDBBWK",
    "KWBBDDDDDBDDDBWK",
    "KWBDDDDDDDDDDDWK",
    "KWDDDDDDDDDDDDWK",
    "KWWWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
]

ZOOM = [
    "....KKKK........",
    "..KKWWWWKK......",
    ".KWWWWWWWWK.....",
    ".KWWWKKWWWK.....",
    "KWWWWWKWWWWK....",
    "KWWWWWKWWWWK....",
    "KWWWWWKWWWWK....",
    "KWWWWKKKWWWK....",
    ".KWWWWWWWWK.....",
    ".KWWWWWWWWK.....",
    "..KKWWWWKKK.....",
    "....KKKK.KKK....",
    "..........KKK...",
    "...........KKK..",
    "............KKK.",
    ".............KK.",
]

PAGE = [
    "..KKKKKKKKKK....",
    "..KWWWWWWWWKK...",
    "..KWKKKKKWWKWK..",
    "..KWWWWWWWWKKKK.",
    "..KWKKKKKKKWWWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKKKKWWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKKKKWWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKKKWWWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKKKKWWK.",
    "..KWWWWWWWWWWWK.",
    "..KKKKKKKKKKKKK.",
    "................",
]

PRINTER = [
    "................",
    "....KKKKKKKK....",
    "....KWWWWWWK....",
    "....KWKKKKWK....",
    "....KWWWWWWK....",
    "..KKKKKKKKKKKK..",
    ".KSSSSSSSSSSSSK.",
    ".KWWWWWWWWWLLWK.",
    ".KSSSSSSSSSSSSK.",
    ".KSSSSSSSSSSSSK.",
    ".KKKKKKKKKKKKKK.",
    "..KSKWWWWWWKSK..",
    "....KWKKKKWK....",
    "....KWWWWWWK....",
    "....KKKKKKKK....",
    "................",
]

PRINTER_SETUP = [
    "..........KK....",
    "....KKKKKKYYK...",
    "....KWWWWKYYYK..",
    "....KWKKKKKYYYK.",
    "....KWWWWWWKYYK.",
    "..KKKKKKKKKKKKK.",
    ".KSSSSSSSSSSSSK.",
    ".KWWWWWWWWWLLWK.",
    ".KSSSSSSSSSSSSK.",
    ".KSSSSSSSSSSSSK.",
    ".KKKKKKKKKKKKKK.",
    "..KSKWWWWWWKSK..",
    "....KWKKKKWK....",
    "....KWWWWWWK....",
    "....KKKKKKKK....",
    "................",
]

PDF = [
    "..KKKKKKKKK.....",
    "..KWWWWWWWKK....",
    "..KWWWWWWWKWK...",
    "..KWWWWWWWKKKK..",
    "..KWKKKKKKKWWK..",
    "RRRRRRRRRRRRRWK.",
    "RWWRRWWRRRWWWRK.",
    "RWRWRWRWRRWRRRK.",
    "RWWRRWRWRRWWRRK.",
    "RWRRRWRWRRWRRRK.",
    "RWRRRWWRRRWRRRK.",
    "RRRRRRRRRRRRRWK.",
    "..KWKKKKKKKKWWK.",
    "..KWWWWWWWWWWWK.",
    "..KKKKKKKKKKKKK.",
    "................",
]


def write_png(name, picture):
    height, width = len(picture), len(picture[0])
    raw = bytearray()
    for line in picture:
        assert len(line) == width, name
        raw.append(0)  # no filter
        indices = [INK[c] for c in line]
        for i in range(0, len(indices), 2):
            raw.append(indices[i] << 4 | indices[i + 1])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", bytes(v for rgb in PALETTE for v in rgb))
    png += chunk(b"tRNS", bytes(0 if i == 14 else 255 for i in range(16)))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(png)


for name, picture in [("picture.png", PICTURE), ("zoom.png", ZOOM), ("fullpage.png", PAGE),
                      ("printer.png", PRINTER), ("printersetup.png", PRINTER_SETUP), ("pdf.png", PDF)]:
    assert len(picture) == 16, name
    write_png(name, picture)
