"""Writes pictures drawn as text as 16-colour PNG files: the helper of the
make_*.py scripts in this folder. A picture is a list of equal lines, one
character a pixel, and `ink` maps each character to an index of PALETTE."""
import struct
import zlib

# The 16 colours of the classic palette; aqua (0, 255, 255) is index 14.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
AQUA = 14


def write_png(name, picture, ink, transparent=None):
    """Writes picture to the file name, 4 bits a pixel. With transparent (a
    palette index) the file says that colour is see-through."""
    height, width = len(picture), len(picture[0])
    raw = bytearray()
    for line in picture:
        assert len(line) == width, name
        raw.append(0)  # no filter
        indices = [ink[c] for c in line] + ([AQUA] if width % 2 else [])
        for i in range(0, len(indices), 2):
            raw.append(indices[i] << 4 | indices[i + 1])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", bytes(v for rgb in PALETTE for v in rgb))
    if transparent is not None:
        png += chunk(b"tRNS", bytes(0 if i == transparent else 255 for i in range(len(PALETTE))))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(png)
