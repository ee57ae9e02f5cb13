#!/usr/bin/env python3
"""Writes target.ico, the icon every generated project starts with: a 32 x 32 picture in the 16
standard colours of a small application window with lines of code and a mint leaf over its
corner, on a transparent ground. Run it from this folder: python3 make_target_icon.py"""

import struct

SIZE = 32
# The 16 standard colours of the display, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, NAVY, SILVER, GREY, LIME, WHITE = 0, 1, 2, 4, 7, 8, 10, 15
CLEAR = None


def draw():
    """The picture as rows of colour indexes, top row first; CLEAR is transparent."""
    px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour

    # The window: drop shadow, black frame, navy title bar with its menu box, white client area.
    fill(4, 5, 29, 28, GREY)
    fill(2, 3, 27, 26, BLACK)
    fill(3, 4, 26, 7, NAVY)
    fill(4, 5, 6, 6, SILVER)
    fill(3, 8, 26, 25, WHITE)
    # Lines of code, indented as a function body is.
    for y, x0, x1, colour in [(10, 5, 16, NAVY), (13, 7, 20, GREEN), (16, 7, 14, MAROON),
                              (19, 7, 18, NAVY), (22, 5, 9, GREEN)]:
        fill(x0, y, x1, y, colour)
    # The mint leaf over the lower right corner: an oval leaf, its rim and its middle vein.
    cx, cy = 23.0, 22.5
    for y in range(SIZE):
        for x in range(SIZE):
            # Leaf coordinates along (u) and across (v) the diagonal from lower left to upper right.
            u = ((x - cx) + (cy - y)) / 2 ** 0.5
            v = ((x - cx) - (cy - y)) / 2 ** 0.5
            d = (u / 7.0) ** 2 + (v / 3.4) ** 2
            if d <= 1.0:
                px[y][x] = GREEN if d > 0.55 else LIME
                if abs(v) < 0.5:
                    px[y][x] = GREEN
    # The stalk, down to the left.
    for i in range(3):
        px[30 - i][16 + i] = GREEN
    return px


def icon_bytes(px):
    xor_rows, and_rows = [], []
    for row in reversed(px):  # bitmaps are stored bottom row first
        xor = bytearray()
        for x in range(0, SIZE, 2):
            hi, lo = (c if c is not CLEAR else BLACK for c in row[x:x + 2])
            xor.append(hi << 4 | lo)
        mask = 0
        for x, c in enumerate(row):
            if c is CLEAR:
                mask |= 1 << (SIZE - 1 - x)
        xor_rows.append(bytes(xor))
        and_rows.append(struct.pack(">I", mask))
    image = b"".join(xor_rows) + b"".join(and_rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(image), 0, 0, 16, 0)
    body = header + palette + image
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(body), 6 + 16)
    return directory + entry + body


if __name__ == "__main__":
    with open("target.ico", "wb") as f:
        f.write(icon_bytes(draw()))
