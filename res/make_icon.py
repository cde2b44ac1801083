#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws VEMRO's icon, a house with a euro sign on a scale's pan, 32 x 32 pixels in the
16 colours of the standard VGA palette, and writes it as vemro.ico (MAINICON) and vemro.png,
and, for the sizes a desktop's menus, docks and software centres ask for, as
icons/NxN/vemro.png, the same pixels enlarged without smoothing."""
import pathlib
import struct
import zlib

PALETTE = [  # index: (r, g, b)
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, GREY, RED, BLUE, WHITE, SILVER = 0, 1, 4, 8, 9, 12, 15, 7
SIZE = 32


def draw():
    px = [[None] * SIZE for _ in range(SIZE)]  # None: transparent

    def fill(x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = c

    # rounded blue tile
    fill(1, 1, 30, 30, NAVY)
    for x, y in ((1, 1), (30, 1), (1, 30), (30, 30)):
        px[y][x] = None
    # roof
    for y in range(4, 14):
        half = y - 3
        fill(16 - half, y, 15 + half, y, RED)
    fill(15 - 10, 13, 16 + 10, 13, MAROON)
    # walls and door
    fill(8, 14, 23, 26, WHITE)
    fill(8, 26, 23, 26, GREY)
    fill(10, 16, 13, 19, BLUE)
    # the euro sign on the wall
    fill(17, 17, 17, 23, BLACK)
    fill(18, 16, 21, 16, BLACK)
    fill(18, 24, 21, 24, BLACK)
    fill(15, 19, 20, 19, BLACK)
    fill(15, 21, 20, 21, BLACK)
    fill(16, 17, 16, 23, BLACK)
    # ground
    fill(3, 27, 28, 28, SILVER)
    return px


def ico(px):
    xor_rows, and_rows = [], []
    for row in reversed(px):  # bottom-up
        nibbles = [c if c is not None else 0 for c in row]
        xor_rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, SIZE, 2)))
        bits = 0
        for c in row:
            bits = (bits << 1) | (1 if c is None else 0)
        and_rows.append(struct.pack(">I", bits))
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


# The sizes of the installed icon besides 32 x 32.
LARGER_SIZES = (48, 64, 128, 256)


def enlarged(px, size):
    """Each pixel of the picture as a block: nearest neighbour, so the 16 colours stay."""
    return [[px[y * SIZE // size][x * SIZE // size] for x in range(size)] for y in range(size)]


def png(px):
    size = len(px)
    raw = b""
    for row in px:
        raw += b"\0" + b"".join(bytes(PALETTE[c]) + b"\xff" if c is not None else b"\0\0\0\0" for c in row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    here = pathlib.Path(__file__).parent
    picture = draw()
    (here / "vemro.ico").write_bytes(ico(picture))
    (here / "vemro.png").write_bytes(png(picture))
    for size in LARGER_SIZES:
        folder = here / "icons" / f"{size}x{size}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "vemro.png").write_bytes(png(enlarged(picture, size)))
