#!/usr/bin/env python3
"""Draws the examples' program icons as PNG files, at the sizes a window manager and the task
bar ask for, into each example's icons/ folder. The pictures are plain shapes of our own, made
here from rectangles and triangles and smoothed by supersampling; run again after changing a
shape:  python3 examples/draw_icons.py
"""

import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 64)
SAMPLES = 4  # per pixel and axis

INK = (40, 48, 64, 255)
PAPER = (250, 250, 246, 255)
SHADE = (214, 218, 226, 255)
TEXT_LINE = (64, 112, 196, 255)
TITLE_FRONT = (52, 110, 200, 255)
TITLE_BACK = (150, 158, 172, 255)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def frame(x0, y0, x1, y1, width):
    outer, inner = rect(x0, y0, x1, y1), rect(x0 + width, y0 + width, x1 - width, y1 - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


def below_diagonal(x0, y0, x1, y1):
    # The triangle under the line from (x0, y0) to (x1, y1) within their box: a page's fold.
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1 and (x - x0) <= (y - y0) * (x1 - x0) / (y1 - y0)


def without(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def page(x0, y0, x1, y1, fold, lines):
    """A sheet with its top right corner folded over, and lines of text."""
    cut = lambda x, y: x >= x1 - fold and y < y0 + fold and (x - (x1 - fold)) > (y - y0)
    layers = [(without(rect(x0, y0, x1, y1), cut), INK),
              (without(rect(x0 + 0.04, y0 + 0.04, x1 - 0.04, y1 - 0.04), cut), PAPER),
              (below_diagonal(x1 - fold, y0, x1, y0 + fold), SHADE)]
    height = (y1 - y0 - 0.2) / max(len(lines), 1)
    for k, share in enumerate(lines):
        top = y0 + 0.16 + k * height
        layers.append((rect(x0 + 0.1, top, x0 + 0.1 + (x1 - x0 - 0.2) * share, top + height * 0.45),
                       TEXT_LINE))
    return layers


def window(x0, y0, x1, y1, title):
    return [(rect(x0, y0, x1, y1), INK),
            (rect(x0 + 0.04, y0 + 0.04, x1 - 0.04, y0 + 0.22), title),
            (rect(x0 + 0.04, y0 + 0.26, x1 - 0.04, y1 - 0.04), PAPER)]


EDITOR = (page(0.06, 0.02, 0.68, 0.7, 0.2, [1.0, 0.7]) +
          page(0.3, 0.28, 0.94, 0.98, 0.22, [1.0, 0.8, 1.0]))
WINDOWS = window(0.02, 0.06, 0.7, 0.64, TITLE_BACK) + window(0.28, 0.36, 0.98, 0.94, TITLE_FRONT)


def render(layers, size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # no filter
        for px in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    colour = (0, 0, 0, 0)
                    for shape, fill in layers:
                        if shape(x, y):
                            colour = fill
                    alpha = colour[3] / 255
                    for c in range(3):
                        total[c] += colour[c] * alpha
                    total[3] += alpha
            a = total[3] / SAMPLES**2
            rgb = [round(total[c] / total[3]) if total[3] else 0 for c in range(3)]
            row += bytes(rgb + [round(a * 255)])
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for example, name, layers in (("mdi_editor", "mdi-editor", EDITOR),
                                  ("top_level_windows", "top-level-windows", WINDOWS)):
        for size in SIZES:
            path = os.path.join(here, example, "icons", f"{name}-{size}.png")
            with open(path, "wb") as out:
                out.write(render(layers, size))


if __name__ == "__main__":
    main()
