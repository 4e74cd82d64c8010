#!/usr/bin/env python3
"""Draws the program's icon: a yellow coin bearing a black dollar sign, on a transparent ground.

Writes, next to this script:
  kalmiseno.ico                          32 x 32, 16 colours (the Windows program's MAINICON)
  kalmiseno.svg                          the scalable icon for the Linux desktop
  hicolor/<N>x<N>/apps/kalmiseno.png     anti-aliased PNGs for the Linux desktop

Standard library only, so that the icon can be redrawn on any machine. The output is
deterministic: running it again gives the same bytes.
"""

import math
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)

# Geometry in a square from -1 to 1, y pointing down.
COIN_RADIUS = 0.94
RIM_WIDTH = 0.12
BAR_HALF_WIDTH = 0.075
BAR_HALF_HEIGHT = 0.74
STROKE_HALF_WIDTH = 0.085
ARC_RADIUS = 0.27
UPPER_CENTRE = (0.0, -0.25)
LOWER_CENTRE = (0.0, 0.25)
# Arc spans in degrees, measured with y down: the upper bowl opens to the lower right, the lower
# bowl to the upper left, which together make the S.
UPPER_SPAN = (90.0, 330.0)
LOWER_SPAN = (270.0, 510.0)  # 270..360 and 0..150

YELLOW = (255, 255, 0)
RIM = (128, 128, 0)
BLACK = (0, 0, 0)


def _arc_distance(x, y, centre, span):
    cx, cy = centre
    dx, dy = x - cx, y - cy
    angle = math.degrees(math.atan2(dy, dx)) % 360.0
    start, end = span
    inside = start <= angle <= end or start <= angle + 360.0 <= end
    if inside:
        return abs(math.hypot(dx, dy) - ARC_RADIUS)
    ends = [(cx + ARC_RADIUS * math.cos(math.radians(a)), cy + ARC_RADIUS * math.sin(math.radians(a)))
            for a in span]
    return min(math.hypot(x - ex, y - ey) for ex, ey in ends)


def colour_at(x, y):
    """The coin's colour at a point, or None outside it."""
    r = math.hypot(x, y)
    if r > COIN_RADIUS:
        return None
    on_bar = abs(x) <= BAR_HALF_WIDTH and abs(y) <= BAR_HALF_HEIGHT
    on_s = min(_arc_distance(x, y, UPPER_CENTRE, UPPER_SPAN),
               _arc_distance(x, y, LOWER_CENTRE, LOWER_SPAN)) <= STROKE_HALF_WIDTH
    if on_bar or on_s:
        return BLACK
    if r > COIN_RADIUS - RIM_WIDTH:
        return RIM
    return YELLOW


def render_rgba(size, samples=4):
    """Anti-aliased RGBA rows by supersampling each pixel."""
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            red = green = blue = covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = ((px + (sx + 0.5) / samples) / size) * 2.0 - 1.0
                    y = ((py + (sy + 0.5) / samples) / size) * 2.0 - 1.0
                    colour = colour_at(x, y)
                    if colour is not None:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        covered += 1
            total = samples * samples
            if covered:
                row += bytes((red // covered, green // covered, blue // covered,
                              round(255 * covered / total)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, size):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in render_rgba(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


# The 16 colours of the standard Windows palette; the coin uses black, olive and yellow.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def write_ico(path, size=32):
    """One 4-bit image with its transparency mask, as Windows icons of 16 colours are stored."""
    indices = []
    transparent = []
    for py in range(size):
        index_row, mask_row = [], []
        for px in range(size):
            # One sample at the pixel's centre: 16 colours leave no room for blending.
            colour = colour_at((px + 0.5) / size * 2.0 - 1.0, (py + 0.5) / size * 2.0 - 1.0)
            mask_row.append(colour is None)
            index_row.append(0 if colour is None else PALETTE16.index(colour))
        indices.append(index_row)
        transparent.append(mask_row)

    xor = bytearray()
    for row in reversed(indices):  # bitmaps are stored bottom-up
        for px in range(0, size, 2):
            xor.append((row[px] << 4) | row[px + 1])
    and_mask = bytearray()
    mask_stride = ((size + 31) // 32) * 4
    for row in reversed(transparent):
        bits = bytearray(mask_stride)
        for px, clear in enumerate(row):
            if clear:
                bits[px // 8] |= 0x80 >> (px % 8)
        and_mask += bits

    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE16)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(and_mask),
                       0, 0, 16, 0)
    image = info + palette + bytes(xor) + bytes(and_mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    path.write_bytes(directory + entry + image)


def write_svg(path):
    def point(centre, angle):
        return (centre[0] + ARC_RADIUS * math.cos(math.radians(angle)),
                centre[1] + ARC_RADIUS * math.sin(math.radians(angle)))

    def fmt(value):
        return f"{value * 50 + 50:.2f}"  # from the unit square to a 100-unit view box

    u0, u1 = point(UPPER_CENTRE, UPPER_SPAN[1]), point(UPPER_CENTRE, UPPER_SPAN[0])
    l0, l1 = point(LOWER_CENTRE, LOWER_SPAN[0]), point(LOWER_CENTRE, LOWER_SPAN[1])
    radius = f"{ARC_RADIUS * 50:.2f}"
    stroke = f"{STROKE_HALF_WIDTH * 100:.2f}"
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 100 100">
  <title>Kalmiseno</title>
  <circle cx="50" cy="50" r="{COIN_RADIUS * 50:.2f}" fill="#808000"/>
  <circle cx="50" cy="50" r="{(COIN_RADIUS - RIM_WIDTH) * 50:.2f}" fill="#ffff00"/>
  <rect x="{fmt(-BAR_HALF_WIDTH)}" y="{fmt(-BAR_HALF_HEIGHT)}" width="{BAR_HALF_WIDTH * 100:.2f}" height="{BAR_HALF_HEIGHT * 100:.2f}" fill="#000000"/>
  <path d="M {fmt(u0[0])} {fmt(u0[1])} A {radius} {radius} 0 1 0 {fmt(u1[0])} {fmt(u1[1])} M {fmt(l0[0])} {fmt(l0[1])} A {radius} {radius} 0 1 1 {fmt(l1[0])} {fmt(l1[1])}" fill="none" stroke="#000000" stroke-width="{stroke}"/>
</svg>
"""
    path.write_text(svg)


def main():
    write_ico(HERE / "kalmiseno.ico")
    write_svg(HERE / "kalmiseno.svg")
    for size in PNG_SIZES:
        write_png(HERE / "hicolor" / f"{size}x{size}" / "apps" / "kalmiseno.png", size)


if __name__ == "__main__":
    main()
