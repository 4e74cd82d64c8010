#!/usr/bin/env python3
"""Writes the coin's PNGs as a C++ header of 32-bit ARGB pixels, for the Linux program's window icon.

    icon_pixels.py OUT.h SIZE:PNG [SIZE:PNG ...]

The program builds its icon from these pixels directly: reading the PNGs at start would load and
run a PNG decoder for four small pictures, which costs more resident memory than the pixels
themselves. Reads 8-bit RGBA PNGs without interlacing or row filters, as draw_coin.py writes them.
"""

import struct
import sys
import zlib


def rgba_rows(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: not 8-bit RGBA without interlacing")
    raw, stride, rows = zlib.decompress(idat), width * 4, []
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        if line[0] != 0:
            sys.exit(f"{path}: a row filtered ({line[0]}); draw_coin.py writes none")
        rows.append(line[1:])
    return width, height, rows


def main():
    out, pictures = sys.argv[1], sys.argv[2:]
    lines = ["// Written by resources/icon/icon_pixels.py from the coin's PNGs: do not edit.",
             "#pragma once", "", "#include <cstdint>", "", "namespace ui::qt::icon {", ""]
    names = []
    for picture in pictures:
        size, path = picture.split(":", 1)
        width, height, rows = rgba_rows(path)
        if (width, height) != (int(size), int(size)):
            sys.exit(f"{path}: {width}x{height}, not {size}x{size}")
        pixels = [f"0x{a:02x}{r:02x}{g:02x}{b:02x}u" for row in rows
                  for r, g, b, a in zip(row[0::4], row[1::4], row[2::4], row[3::4])]
        names.append((size, f"pixels{size}"))
        lines.append(f"inline constexpr std::uint32_t pixels{size}[] = {{")
        lines += ["    " + ", ".join(pixels[i:i + 6]) + "," for i in range(0, len(pixels), 6)]
        lines += ["};", ""]
    lines.append("struct Picture {\n    int size;\n    const std::uint32_t* argb;\n};")
    lines.append("inline constexpr Picture pictures[] = {" +
                 ", ".join(f"{{{size}, {name}}}" for size, name in names) + "};")
    lines += ["", "} // namespace ui::qt::icon", ""]
    with open(out, "w", encoding="ascii") as header:
        header.write("\n".join(lines))


if __name__ == "__main__":
    main()
