#!/usr/bin/env python3
"""Draws the 16 x 16 button icons of the grid's print preview as 16-colour
PNG files with aqua (0, 255, 255) transparent. Run once from this folder; the
PNG files are committed."""
from png16 import AQUA, write_png

INK = {'.': AQUA, 'K': 0, 'M': 1, 'D': 2, 'O': 3, 'N': 4, 'T': 6, 'G': 7, 'S': 8,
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


for name, picture in [("picture.png", PICTURE), ("zoom.png", ZOOM), ("fullpage.png", PAGE),
                      ("printer.png", PRINTER), ("printersetup.png", PRINTER_SETUP), ("pdf.png", PDF)]:
    assert len(picture) == 16, name
    write_png(name, picture, INK, transparent=AQUA)
