#!/usr/bin/env python3
"""Draw Quillora's pictures: the built-in ones and the Word Scrambler backgrounds.

Writes the 14 bar-button pictures (32x32 BMP), the About picture (64x64 BMP),
each with its drawings for the larger display sizes (one .ico beside it; the
48-pixel program picture gets one too),
the application icon (128x128 and 48x48 PNG, and for the desktop 256x256 PNG
and SVG) and the two Word Scrambler backgrounds (640x480 BMP).  Standard
library only; the output is the same, byte for byte, on every run, so
regenerating never causes a spurious diff.

Usage: python3 tools/make_pictures.py [source-dir [content-dir [icon-dir]]]
       (defaults: src/, data/ and packaging/icons/; built-in pictures go to
       a pictures/ folder under the source folder: each bar picture beside the
       activity its button opens, the rest under shell/)
"""

import math
import os
import random
import struct
import sys
import zlib

# ---------------------------------------------------------------------------
# Raster canvas: RGBA bytes with a few filled primitives.  Shapes are tested
# at pixel centres, so integer-aligned pixel art comes out crisp.  A canvas
# made with a scale draws the same design (coordinates in design pixels) on
# scale times as many pixels: every edge falls on a whole pixel of the
# larger picture, so it is drawn for that size, not stretched.  At scale 1
# the output is the design itself, byte for byte.
# ---------------------------------------------------------------------------


def snap(v):
    """A design coordinate already multiplied out, to the nearest pixel edge."""
    return int(math.floor(v + 0.5))


def rgba(c):
    return tuple(c) if len(c) == 4 else (c[0], c[1], c[2], 255)


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0), scale=1):
        self.s = scale
        self.w, self.h = snap(w * scale), snap(h * scale)
        self.px = bytearray(bytes(rgba(fill)) * (self.w * self.h))

    def span(self, y, x0, x1, c):
        """Paint design pixels x0 <= x < x1 of design row y."""
        self.rect(x0, y, x1 - x0, 1, c)

    def row(self, y, x0, x1, c):
        """Paint pixels x0 <= x < x1 of pixel row y, blending when c has alpha."""
        if y < 0 or y >= self.h:
            return
        x0, x1 = max(0, x0), min(self.w, x1)
        if x0 >= x1:
            return
        r, g, b, a = rgba(c)
        i0 = (y * self.w + x0) * 4
        if a >= 255:
            self.px[i0:i0 + (x1 - x0) * 4] = bytes((r, g, b, 255)) * (x1 - x0)
            return
        if a <= 0:
            return
        p = self.px
        for i in range(i0, i0 + (x1 - x0) * 4, 4):
            da = p[i + 3]
            oa = a + da * (255 - a) // 255
            if oa == 0:
                continue
            for k, s in enumerate((r, g, b)):
                d = p[i + k]
                p[i + k] = (s * a + d * da * (255 - a) // 255) // oa
            p[i + 3] = oa

    def put(self, x, y, c):
        self.span(y, x, x + 1, c)

    def get(self, x, y):
        """The pixel at x, y (pixels of this canvas, not design pixels)."""
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def rect(self, x, y, w, h, c):
        s = self.s
        x0, x1 = snap(x * s), snap((x + w) * s)
        for yy in range(snap(y * s), snap((y + h) * s)):
            self.row(yy, x0, x1, c)

    def frame(self, x, y, w, h, c, t=1):
        """Rectangle outline t pixels thick, drawn inside the box."""
        self.rect(x, y, w, t, c)
        self.rect(x, y + h - t, w, t, c)
        self.rect(x, y, t, h, c)
        self.rect(x + w - t, y, t, h, c)

    def ellipse(self, cx, cy, rx, ry, c):
        s = self.s
        cx, cy, rx, ry = cx * s, cy * s, rx * s, ry * s
        for y in range(int(math.floor(cy - ry)) - 1, int(math.ceil(cy + ry)) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            dx = rx * math.sqrt(1 - dy * dy)
            x0 = math.ceil(cx - dx - 0.5)
            x1 = math.floor(cx + dx - 0.5) + 1
            self.row(y, x0, x1, c)

    def circle(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def polygon(self, pts, c):
        """Even-odd scanline fill of a closed polygon."""
        pts = [(x * self.s, y * self.s) for x, y in pts]
        ys = [p[1] for p in pts]
        n = len(pts)
        for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.row(y, math.ceil(xs[i] - 0.5), math.ceil(xs[i + 1] - 0.5), c)

    def shape(self, inside, box, c):
        """Paint every pixel of box (x0, y0, x1, y1) whose centre passes inside(x, y)
        (both in design pixels)."""
        s = self.s
        x0, y0, x1, y1 = (int(v) for v in box)
        if s != 1:
            x0, y0 = math.floor(x0 * s), math.floor(y0 * s)
            x1, y1 = math.ceil(x1 * s), math.ceil(y1 * s)
        for y in range(y0, y1):
            run = None
            for x in range(x0, x1 + 1):
                hit = x < x1 and inside((x + 0.5) / s, (y + 0.5) / s)
                if hit and run is None:
                    run = x
                elif not hit and run is not None:
                    self.row(y, run, x, c)
                    run = None

    def ring(self, cx, cy, r_out, r_in, c, a0=None, a1=None):
        """Annulus, optionally only between angles a0..a1 (degrees, y pointing down)."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if not r_in <= d <= r_out:
                return False
            if a0 is None:
                return True
            a = math.degrees(math.atan2(y - cy, x - cx))
            return a0 <= a <= a1
        r = int(r_out) + 2
        self.shape(inside, (cx - r, cy - r, cx + r, cy + r), c)

    def line(self, x0, y0, x1, y1, c, width=1.0, caps=True):
        """Thick line as a filled quad, with round caps."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                      (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], c)
        if caps and width > 1.5:
            self.circle(x0, y0, width / 2, c)
            self.circle(x1, y1, width / 2, c)

    def pixel_line(self, x0, y0, x1, y1, c):
        """One-pixel Bresenham line between integer pixels."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def text(self, x, y, s, c, scale=1, gap=1):
        for ch in s:
            for gy, row in enumerate(FONT.get(ch.upper(), ())):
                for gx, bit in enumerate(row):
                    if bit == '#':
                        self.rect(x + gx * scale, y + gy * scale, scale, scale, c)
            x += (5 + gap) * scale

    def sprite(self, x, y, rows, c):
        """Hand-drawn pixel pattern.  c is one colour for '#', or a dict from
        pattern letters to colours; '.' and unknown letters are see-through."""
        colours = c if isinstance(c, dict) else {'#': c}
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit in colours:
                    self.put(x + gx, y + gy, colours[bit])

    def blob(self, circles, fill, outline=None, t=1):
        """Union of circles (a cloud or bubble), with an outline t thick."""
        if outline:
            for cx, cy, r in circles:
                self.circle(cx, cy, r + t, outline)
        for cx, cy, r in circles:
            self.circle(cx, cy, r, fill)

    def downsample(self, k):
        """Box-filter k x k blocks (alpha-weighted) for smooth edges."""
        out = Canvas(self.w // k, self.h // k)
        p, w = self.px, self.w
        for oy in range(out.h):
            for ox in range(out.w):
                sr = sg = sb = sa = 0
                for yy in range(oy * k, oy * k + k):
                    i = (yy * w + ox * k) * 4
                    for j in range(i, i + 4 * k, 4):
                        a = p[j + 3]
                        sr += p[j] * a
                        sg += p[j + 1] * a
                        sb += p[j + 2] * a
                        sa += a
                o = (oy * out.w + ox) * 4
                if sa:
                    out.px[o:o + 4] = bytes((round(sr / sa), round(sg / sa),
                                             round(sb / sa), round(sa / (k * k))))
        return out

    def paste(self, other, ox, oy):
        """Lays `other` over this canvas pixel for pixel, at pixel ox, oy."""
        for y in range(other.h):
            for x in range(other.w):
                self.row(oy + y, ox + x, ox + x + 1, other.get(x, y))

    def bmp_bytes(self):
        """24-bit uncompressed BMP, BITMAPINFOHEADER, bottom-up, rows padded to 4."""
        row_len = (self.w * 3 + 3) & ~3
        pad = bytes(row_len - self.w * 3)
        rows = []
        for y in range(self.h - 1, -1, -1):
            row = bytearray()
            for x in range(self.w):
                r, g, b, _ = self.get(x, y)
                row += bytes((b, g, r))
            rows.append(bytes(row) + pad)
        pixels = b''.join(rows)
        header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0,
                           len(pixels), 2835, 2835, 0, 0)
        return header + info + pixels

    def png_bytes(self):
        """RGBA PNG, filter type 0 on every row."""
        def chunk(kind, data):
            return (struct.pack('>I', len(data)) + kind + data +
                    struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
        raw = b''.join(b'\x00' + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4])
                       for y in range(self.h))
        ihdr = struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) +
                chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


# 5x7 capitals and digits for lettering.
FONT_SRC = """
A .###. #...# #...# ##### #...# #...# #...#
B ####. #...# #...# ####. #...# #...# ####.
C .###. #...# #.... #.... #.... #...# .###.
D ####. #...# #...# #...# #...# #...# ####.
E ##### #.... #.... ####. #.... #.... #####
F ##### #.... #.... ####. #.... #.... #....
G .###. #...# #.... #.### #...# #...# .####
H #...# #...# #...# ##### #...# #...# #...#
I .###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
J ..### ...#. ...#. ...#. ...#. #..#. .##..
K #...# #..#. #.#.. ##... #.#.. #..#. #...#
L #.... #.... #.... #.... #.... #.... #####
M #...# ##.## #.#.# #.#.# #...# #...# #...#
N #...# #...# ##..# #.#.# #..## #...# #...#
O .###. #...# #...# #...# #...# #...# .###.
P ####. #...# #...# ####. #.... #.... #....
Q .###. #...# #...# #...# #.#.# #..#. .##.#
R ####. #...# #...# ####. #.#.. #..#. #...#
S .#### #.... #.... .###. ....# ....# ####.
T ##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..
U #...# #...# #...# #...# #...# #...# .###.
V #...# #...# #...# #...# #...# .#.#. ..#..
W #...# #...# #...# #.#.# #.#.# #.#.# .#.#.
X #...# #...# .#.#. ..#.. .#.#. #...# #...#
Y #...# #...# .#.#. ..#.. ..#.. ..#.. ..#..
Z ##### ....# ...#. ..#.. .#... #.... #####
0 .###. #...# #..## #.#.# ##..# #...# .###.
1 ..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.
2 .###. #...# ....# ...#. ..#.. .#... #####
3 ##### ...#. ..#.. ...#. ....# #...# .###.
4 ...#. ..##. .#.#. #..#. ##### ...#. ...#.
5 ##### #.... ####. ....# ....# #...# .###.
6 ..##. .#... #.... ####. #...# #...# .###.
7 ##### ....# ...#. ..#.. .#... .#... .#...
8 .###. #...# #...# .###. #...# #...# .###.
9 .###. #...# #...# .#### ....# ...#. .##..
"""
FONT = {parts[0]: parts[1:] for parts in
        (line.split() for line in FONT_SRC.strip().splitlines())}

# 6x6 marks for the tic-tac-toe board; drawn by hand because tiny circles
# and diagonals come out lumpy when rasterised.
X_MARK = ('##..##', '.####.', '..##..', '..##..', '.####.', '##..##')
O_MARK = ('.####.', '##..##', '#....#', '#....#', '##..##', '.####.')

# ---------------------------------------------------------------------------
# Palette
# ---------------------------------------------------------------------------

FACE = (192, 192, 192)          # button-face grey the bar pictures sit on
INK = (34, 34, 56)              # outlines
WHITE = (255, 255, 255)
CREAM = (255, 248, 225)
RED = (226, 44, 52)
ORANGE = (255, 146, 20)
YELLOW = (255, 214, 30)
GREEN = (40, 170, 70)
LIME = (130, 210, 60)
BLUE = (36, 100, 220)
SKY = (110, 180, 255)
PURPLE = (150, 70, 200)
PINK = (255, 120, 170)
BROWN = (140, 84, 36)
WOOD = (196, 132, 66)
SKIN = (255, 208, 160)
GREY = (110, 110, 120)


def button(scale):
    return Canvas(32, 32, FACE, scale)


# ---------------------------------------------------------------------------
# The 14 bar buttons, 32x32
# ---------------------------------------------------------------------------


def btn_crossword(scale=1):
    c = button(scale)
    cell, n, x0, y0 = 4, 5, 3, 3
    size = n * (cell + 1) + 1
    c.rect(x0, y0, size, size, INK)
    black = {(0, 3), (1, 1), (2, 4), (3, 0), (3, 2), (4, 4)}
    for row in range(n):
        for col in range(n):
            if (row, col) in black:
                continue
            colour = YELLOW if row == 2 and col < 4 else WHITE
            c.rect(x0 + 1 + col * (cell + 1), y0 + 1 + row * (cell + 1), cell, cell, colour)
    return c


SMILEY = ('..#####..', '.#sssss#.', '#sssssss#', '#ss#s#ss#', '#sssssss#',
          '#s#sss#s#', '#ss###ss#', '.#sssss#.', '..#####..')


def btn_hangman(scale=1):
    c = button(scale)
    c.rect(1, 28, 30, 3, LIME)                  # grass
    c.rect(3, 26, 16, 2, BROWN)                 # base
    c.rect(6, 3, 2, 23, BROWN)                  # post
    c.rect(6, 3, 17, 2, BROWN)                  # beam
    c.line(8, 10, 13, 5, BROWN, 1.6, caps=False)  # brace
    c.rect(21, 5, 1, 1, WOOD)                   # rope
    c.sprite(17, 6, SMILEY, {'#': INK, 's': SKIN})
    c.rect(20, 15, 3, 6, BLUE)                  # body
    c.pixel_line(19, 16, 16, 19, BLUE)          # arms
    c.pixel_line(23, 16, 26, 19, BLUE)
    c.pixel_line(20, 21, 18, 26, RED)           # legs
    c.pixel_line(22, 21, 24, 26, RED)
    return c


def btn_tictactoe(scale=1):
    c = button(scale)
    c.rect(2, 2, 28, 28, WHITE)
    for p in (10, 20):
        c.rect(p, 2, 2, 28, BLUE)
        c.rect(2, p, 28, 2, BLUE)
    c.frame(1, 1, 30, 30, INK)

    for col, row in ((0, 0), (1, 1), (2, 0)):
        c.sprite(3 + col * 10, 3 + row * 10, X_MARK, RED)
    for col, row in ((1, 0), (0, 2), (2, 2)):
        c.sprite(3 + col * 10, 3 + row * 10, O_MARK, GREEN)
    return c


def heart(c, cx, cy, colour):
    c.circle(cx - 1.7, cy - 1, 2.1, colour)
    c.circle(cx + 1.7, cy - 1, 2.1, colour)
    c.polygon([(cx - 3.8, cy - 0.5), (cx + 3.8, cy - 0.5), (cx, cy + 3.6)], colour)


def star(c, cx, cy, r_out, r_in, colour):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 36 * i)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.polygon(pts, colour)


def diamond(c, cx, cy, r, colour):
    c.polygon([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], colour)


def matching(level, scale=1):
    c = button(scale)
    spots = ((1, 1), (18, 1), (1, 18), (18, 18))
    if level == 1:
        symbols = ('heart', 'star', 'star', 'heart')
    else:
        symbols = ('sun', 'diamond', 'diamond', 'sun')
    for (x, y), sym in zip(spots, symbols):
        c.rect(x, y, 13, 13, INK)
        c.rect(x + 1, y + 1, 11, 11, WHITE)
        cx, cy = x + 6.5, y + 6.5
        if sym == 'heart':
            heart(c, cx, cy, RED)
        elif sym == 'star':
            star(c, cx, cy, 4.6, 2.0, ORANGE)
        elif sym == 'sun':
            c.circle(cx, cy, 3.4, YELLOW)
            c.ring(cx, cy, 3.5, 2.6, ORANGE)
        else:
            diamond(c, cx, cy, 4.5, GREEN)
    # level badge in the middle
    badge = BLUE if level == 1 else PURPLE
    c.circle(16, 16, 6.4, INK)
    c.circle(16, 16, 5.5, badge)
    c.text(14, 13, str(level), WHITE)
    return c


def btn_scrambler(scale=1):
    c = button(scale)
    tiles = (('C', 1, 2, YELLOW), ('A', 11, 9, PINK), ('B', 21, 4, SKY))
    for letter, x, y, colour in tiles:
        c.rect(x, y, 10, 11, INK)
        c.rect(x + 1, y + 1, 8, 9, colour)
        c.rect(x + 1, y + 1, 8, 1, WHITE)       # a little shine on top
        c.text(x + 2, y + 2, letter, INK)
    # curved "shuffle" arrows under the tiles
    c.ring(16, 18, 11.5, 10.0, GREEN, 30, 150)
    c.polygon([(25.5, 20.5), (29.5, 21), (27.5, 26)], GREEN)
    return c


FLAME = ('..o.', '.oo.', '.oyo', 'oyyo')


def btn_birthyear(scale=1):
    c = button(scale)
    c.rect(3, 17, 26, 11, INK)                  # bottom layer, outlined
    c.rect(4, 18, 24, 9, PINK)
    c.rect(6, 10, 20, 8, INK)                   # top layer (chocolate)
    c.rect(7, 11, 18, 6, (170, 100, 60))
    c.rect(7, 11, 18, 2, CREAM)                 # icing with drips
    c.rect(4, 18, 24, 2, CREAM)
    for x in (9, 14, 20, 23):
        c.rect(x, 13, 1, 1 + x % 2, CREAM)
    for x in (6, 11, 17, 25):
        c.rect(x, 20, 1, 1 + x % 2, CREAM)
    sprinkles = ((8, 23, BLUE), (12, 25, GREEN), (16, 22, YELLOW),
                 (20, 24, BLUE), (24, 22, GREEN), (10, 21, YELLOW), (22, 26, YELLOW))
    for x, y, colour in sprinkles:
        c.rect(x, y, 2, 1, colour)
    for x, colour in ((9, BLUE), (15, RED), (21, GREEN)):
        c.rect(x, 5, 2, 5, colour)              # candles with a white stripe
        c.put(x, 6, WHITE)
        c.put(x + 1, 8, WHITE)
        c.put(x, 4, INK)                        # wick
        c.sprite(x - 1, 0, FLAME, {'o': ORANGE, 'y': YELLOW})
    c.rect(1, 27, 30, 3, INK)                   # plate
    c.rect(2, 28, 28, 1, SKY)
    return c


def btn_general_thoughts(scale=1):
    c = button(scale)
    cloud = [(10, 12, 6), (17, 9, 7), (24, 13, 5.5), (19, 16, 6), (11, 17, 5)]
    c.blob(cloud, WHITE, INK)
    c.circle(6.5, 25, 2.3, INK)
    c.circle(6.5, 25, 1.5, WHITE)
    c.circle(3, 29, 1.6, INK)
    c.circle(3, 29, 0.9, WHITE)
    # a little light bulb: a bright idea
    c.circle(17, 11, 3.8, YELLOW)
    c.rect(15, 14, 4, 2, YELLOW)
    c.rect(15, 16, 4, 1, GREY)
    c.rect(15, 18, 4, 1, GREY)
    c.rect(16, 19, 2, 1, INK)
    c.rect(16, 17, 2, 1, (180, 180, 190))
    c.put(15, 9, WHITE)
    c.put(16, 8, WHITE)
    return c


def btn_humorous_thoughts(scale=1):
    c = button(scale)
    c.circle(16, 16, 14.5, INK)
    c.circle(16, 16, 13.5, YELLOW)
    for ex in (10, 22):                         # laughing, squeezed-shut eyes
        c.pixel_line(ex - 3, 10, ex, 12, INK)
        c.pixel_line(ex - 3, 11, ex - 1, 9, INK)
        c.pixel_line(ex - 1, 9, ex + 1, 11, INK)
    # big open grin: half disc with a tongue
    c.shape(lambda x, y: y >= 17 and math.hypot(x - 16, y - 17) <= 8.5,
            (6, 16, 26, 27), INK)
    c.shape(lambda x, y: y >= 18 and math.hypot(x - 16, y - 17) <= 7.3,
            (7, 17, 25, 26), (150, 20, 40))
    c.rect(9, 18, 14, 2, WHITE)                 # teeth
    c.ellipse(16, 23.5, 4, 2, (255, 110, 130))  # tongue
    for tx in (4, 27):                          # tears of joy
        c.ellipse(tx + 0.5, 16, 1.5, 2.5, SKY)
    c.circle(7.5, 18, 1.6, (255, 160, 110))    # rosy cheeks
    c.circle(24.5, 18, 1.6, (255, 160, 110))
    return c


def btn_planner(scale=1):
    c = button(scale)
    c.rect(3, 5, 26, 25, INK)
    c.rect(4, 6, 24, 23, WHITE)
    c.rect(4, 6, 24, 6, RED)
    c.rect(4, 12, 24, 1, INK)
    for x in (8, 22):                           # binder rings
        c.rect(x, 2, 3, 7, INK)
        c.rect(x + 1, 3, 1, 5, (200, 200, 210))
    # the date, doubled-up digits
    c.text(6, 14, '1', BLUE, scale=2, gap=0)
    c.text(16, 14, '5', BLUE, scale=2, gap=0)
    c.rect(6, 28, 22, 1, (210, 210, 220))
    return c


def btn_background_color(scale=1):
    c = button(scale)
    c.ellipse(15, 16.5, 14, 12, INK)            # palette board
    c.ellipse(15, 16.5, 13, 11, (240, 205, 150))
    c.circle(9, 22, 3, INK)                     # thumb hole
    c.circle(9, 22, 2, FACE)
    spots = ((8.5, 11.5, RED), (14.5, 8.5, YELLOW), (21.5, 9.5, GREEN),
             (25.5, 15.5, BLUE), (15.5, 15.5, PURPLE))
    for x, y, colour in spots:
        c.circle(x, y, 2.7, colour)
        c.put(int(x) - 1, int(y) - 1, WHITE)    # a glint of wet paint
    # a brush leaning on the palette: pink tip, grey ferrule, brown handle
    c.sprite(17, 17, BRUSH, {'p': PINK, 'g': (200, 200, 210), 'b': BROWN, '#': INK})
    return c


BRUSH = ('#p#.........', 'pppg........', '#ppgg.......', '.#gggb......',
         '...gbbb.....', '....bbbb....', '.....bbbb...', '......bbbb..',
         '.......bbbb.', '........bbbb', '.........bbb', '..........b.')


HEART = ('.##.##.', '#######', '#######', '.#####.', '..###..', '...#...')


def person(c, x0, width, head_y, head_r, body_top, colour, hair):
    """A simple figure standing on y = 28: round-shouldered body, head, hair."""
    cx = x0 + width / 2
    c.circle(cx, head_y, head_r + 1, INK)
    c.circle(cx, body_top + width / 2, width / 2 + 1, INK)
    c.rect(x0 - 1, int(body_top + width / 2), width + 2, 30 - int(body_top + width / 2), INK)
    c.circle(cx, body_top + width / 2, width / 2, colour)
    c.rect(x0, int(body_top + width / 2), width, 29 - int(body_top + width / 2), colour)
    c.circle(cx, head_y, head_r, SKIN)
    c.shape(lambda x, y: math.hypot(x - cx, y - head_y) <= head_r and y < head_y - head_r * 0.3,
            (x0, head_y - head_r - 1, x0 + width, head_y + 1), hair)
    c.put(int(cx) - 2, int(head_y), INK)        # eyes
    c.put(int(cx) + 1, int(head_y), INK)


def btn_family_names(scale=1):
    c = button(scale)
    c.rect(0, 29, 32, 3, LIME)
    person(c, 2, 10, 7.5, 3.8, 12, BLUE, BROWN)             # parent
    person(c, 20, 10, 7.5, 3.8, 12, PINK, (230, 170, 40))   # parent
    person(c, 12, 8, 16.5, 3.2, 21, GREEN, (90, 50, 20))    # child
    c.sprite(13, 3, HEART, RED)
    return c


def btn_sound(scale=1):
    c = button(scale)
    c.rect(3, 11, 7, 10, INK)
    c.rect(4, 12, 5, 8, GREY)
    c.polygon([(9, 11), (17, 4), (17, 28), (9, 21)], INK)
    c.polygon([(10, 12.5), (16, 6.5), (16, 25.5), (10, 19.5)], (90, 90, 110))
    c.ring(16, 16, 7.5, 5.7, GREEN, -45, 45)
    c.ring(16, 16, 11.5, 9.7, BLUE, -50, 50)
    c.ring(16, 16, 15.5, 13.7, PURPLE, -50, 50)
    return c


def btn_exit(scale=1):
    c = button(scale)
    c.rect(7, 2, 18, 28, INK)                   # frame
    c.rect(8, 3, 16, 26, (255, 236, 150))       # sunny doorway
    c.rect(8, 22, 16, 7, LIME)                  # grass outside
    c.polygon([(8, 3), (2, 6), (2, 30), (8, 29)], INK)     # open door leaf
    c.polygon([(7, 4.5), (3, 6.8), (3, 28.5), (7, 27.6)], WOOD)
    c.put(5, 17, YELLOW)                        # knob
    c.put(5, 18, YELLOW)
    c.rect(0, 30, 32, 2, BROWN)                 # floor
    # arrow heading out through the door
    c.rect(11, 15, 13, 4, INK)
    c.polygon([(21, 10), (31, 17), (21, 24)], INK)
    c.rect(12, 16, 11, 2, GREEN)
    c.polygon([(22, 12), (29.2, 17), (22, 22)], GREEN)
    return c


# Each bar picture lives with what its button opens (src/<folder>/pictures/),
# the program's own buttons with the shell.
BUTTONS = [
    ('activities/crossword', 'btn00_crossword.bmp', btn_crossword),
    ('activities/hangman', 'btn01_hangman.bmp', btn_hangman),
    ('activities/tictactoe', 'btn02_tictactoe.bmp', btn_tictactoe),
    ('activities/matching', 'btn03_matching1.bmp', lambda scale=1: matching(1, scale)),
    ('activities/matching', 'btn04_matching2.bmp', lambda scale=1: matching(2, scale)),
    ('activities/scrambler', 'btn05_scrambler.bmp', btn_scrambler),
    ('activities/birthyear', 'btn06_birthyear.bmp', btn_birthyear),
    ('activities/thoughts', 'btn07_general_thoughts.bmp', btn_general_thoughts),
    ('activities/thoughts', 'btn08_humorous_thoughts.bmp', btn_humorous_thoughts),
    ('activities/planner', 'btn09_planner.bmp', btn_planner),
    ('shell', 'btn10_background_color.bmp', btn_background_color),
    ('activities/matching', 'btn11_family_names.bmp', btn_family_names),
    ('shell', 'btn12_sound.bmp', btn_sound),
    ('shell', 'btn13_exit.bmp', btn_exit),
]

# ---------------------------------------------------------------------------
# The program picture: a rainbow quill over an open book.  Drawn in design
# units of a 128-square, at 4x resolution, then box-filtered down.
# ---------------------------------------------------------------------------


class View:
    """Maps 128-unit design coordinates onto a canvas: scale, then offset."""

    def __init__(self, c, scale, ox=0.0, oy=0.0):
        self.c, self.s, self.ox, self.oy = c, scale, ox, oy

    def pt(self, x, y):
        return self.ox + x * self.s, self.oy + y * self.s

    def polygon(self, pts, colour):
        self.c.polygon([self.pt(x, y) for x, y in pts], colour)

    def circle(self, x, y, r, colour):
        self.c.circle(*self.pt(x, y), r * self.s, colour)

    def line(self, a, b, colour, width):
        self.c.line(*self.pt(*a), *self.pt(*b), colour, width * self.s)


def bezier(p0, p1, p2, steps=24):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def mirrored(pts):
    return [(128 - x, y) for x, y in pts]


def page(outer_x, drop):
    """Outline of the left-hand page; its top edge curls up from the spine."""
    mid = (outer_x + 64) / 2
    top = bezier((outer_x, 68 + drop), (mid, 58 + drop), (64, 76 + drop))
    bottom = bezier((64, 110 + drop), (mid, 94 + drop), (outer_x, 102 + drop))
    return top + bottom


def draw_book(v):
    for outline, colour in ((page(4, 7), INK), (page(6, 6), (220, 60, 70))):
        v.polygon(outline, colour)              # cover
        v.polygon(mirrored(outline), colour)
    for drop, shade in ((4, (225, 205, 170)), (2, (240, 225, 195)), (0, CREAM)):
        v.polygon(page(12, drop), shade)        # a stack of page edges
        v.polygon(mirrored(page(12, drop)), shade)
    v.line((64, 76), (64, 110), (200, 170, 130), 1.6)
    for k in range(5):                          # lines of writing
        off = 9 + k * 6
        for side in (0, 1):
            pts = bezier((18, 68 + off), (41, 58 + off), (60, 75 + off), 12)[1:-1]
            if side:
                pts = mirrored(pts)
            if k == 4:                          # last line ends short
                pts = pts[len(pts) // 2:] if side else pts[:len(pts) // 2 + 1]
            for a, b in zip(pts, pts[1:]):
                v.line(a, b, (150, 170, 210), 1.8)


QUILL_BANDS = [(220, 60, 80), (255, 140, 40), (255, 210, 50),
               (80, 190, 100), (60, 140, 230), (150, 90, 210)]


def draw_quill(v, nib=(74.0, 100.0), tip=(114.0, 14.0)):
    ax, ay = tip[0] - nib[0], tip[1] - nib[1]
    length = math.hypot(ax, ay)
    ux, uy = ax / length, ay / length
    nx, ny = -uy, ux                            # left of the axis (towards the top-left)

    def at(t, w):
        """Point t along the quill (0 = nib, 1 = tip), w to its left."""
        return (nib[0] + ux * length * t + nx * w,
                nib[1] + uy * length * t + ny * w)

    t0 = 0.2                                    # the vane starts here

    def widths(u):
        # asymmetric feather: broad on the left, narrower on the right
        body = math.sin(math.pi * min(1.0, u * 1.05)) ** 0.75 if u < 0.95 else \
            math.sin(math.pi * 0.9975) ** 0.75 * (1 - u) / 0.05
        return 14 * body, -8.5 * body

    def vane(u0, u1, grow, colour, steps):
        left, right = [], []
        for i in range(steps + 1):
            u = u0 + (u1 - u0) * i / steps
            wl, wr = widths(u)
            t = t0 + (1 - t0) * u
            left.append(at(t, wl + grow if wl > 0.01 else grow * 0.5))
            right.append(at(t, wr - grow if wr < -0.01 else -grow * 0.5))
        v.polygon(left + right[::-1], colour)

    vane(0.0, 1.0, 2.0, INK, 40)
    n = len(QUILL_BANDS)
    for i, colour in enumerate(QUILL_BANDS):
        # bands overlap a hair so no seam shows between them
        vane(i / n, (i + 1) / n + (0.002 if i < n - 1 else 0), 0.0, colour, 8)
    for u, side in ((0.3, 1), (0.55, -1), (0.72, 1)):
        w = widths(u)[0 if side > 0 else 1]     # notches make it read as a feather
        t = t0 + (1 - t0) * u
        v.line(at(t, w * 1.05), at(t - 0.05, w * 0.45), INK, 1.6)
    v.line(at(0.06, 0), at(0.98, 0), INK, 3.6)  # shaft
    v.line(at(0.06, 0), at(0.98, 0), (255, 252, 240), 1.8)
    v.polygon([at(0.0, 0), at(0.14, 3.2), at(0.14, -3.2)], INK)   # nib
    v.polygon([at(0.02, 0), at(0.125, 2.0), at(0.125, -2.0)], (90, 90, 110))
    v.circle(nib[0], nib[1] + 2, 2.2, (40, 60, 150))                # ink dot


def sparkle(v, x, y, r, colour):
    k = r * 0.28
    v.polygon([(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k),
               (x, y + r), (x - k, y + k), (x - r, y), (x - k, y - k)], colour)


def draw_motif(c, scale, badge):
    if badge:
        # round badge; the drawing shrinks to sit inside it
        full = View(c, scale)
        full.circle(64, 64, 63, (70, 130, 210))
        full.circle(64, 64, 59.5, (222, 238, 255))
        shrink = 0.8
        v = View(c, scale * shrink, 64 * scale * (1 - shrink), 62 * scale * (1 - shrink))
    else:
        v = View(c, scale)
    draw_book(v)
    draw_quill(v)
    sparkle(v, 32, 34, 9, (255, 200, 40))
    sparkle(v, 50, 20, 5, (255, 120, 170))
    sparkle(v, 20, 52, 4, (90, 190, 120))


def motif(size, badge, k=4):
    big = Canvas(size * k, size * k)
    draw_motif(big, size * k / 128.0, badge)
    return big.downsample(k)


class SvgCanvas:
    """Takes the same filled shapes as Canvas and writes them as SVG, so the
    icon's scalable form is the very drawing the PNGs are rasterised from."""

    def __init__(self, size):
        self.size, self.items = size, []

    @staticmethod
    def colour(c):
        return '#%02x%02x%02x' % tuple(c[:3])

    @staticmethod
    def num(v):
        return ('%.2f' % v).rstrip('0').rstrip('.')

    def polygon(self, pts, c):
        points = ' '.join('%s,%s' % (self.num(x), self.num(y)) for x, y in pts)
        self.items.append('<polygon points="%s" fill="%s"/>' % (points, self.colour(c)))

    def circle(self, cx, cy, r, c):
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                          % (self.num(cx), self.num(cy), self.num(r), self.colour(c)))

    def line(self, x0, y0, x1, y1, c, width=1.0, caps=True):
        cap = 'round' if caps and width > 1.5 else 'butt'   # as Canvas.line draws it
        self.items.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                          'stroke-linecap="%s"/>' % (self.num(x0), self.num(y0), self.num(x1), self.num(y1),
                                                     self.colour(c), self.num(width), cap))

    def svg_bytes(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                'fill-rule="evenodd">' % ((self.size,) * 4))
        return ('\n'.join([head] + self.items + ['</svg>']) + '\n').encode('ascii')


def motif_svg():
    svg = SvgCanvas(128)
    draw_motif(svg, 1.0, badge=True)
    return svg


def about_picture(scale=1):
    pic = Canvas(64, 64, scale=scale)
    for y in range(pic.h):                      # soft sky-to-cream backdrop
        t = y / (pic.h - 1)
        pic.row(y, 0, pic.w, (round(205 + 45 * t), round(228 + 20 * t), round(255 - 30 * t)))
    pic.paste(motif(pic.w, badge=False), 0, 0)
    pic.frame(0, 0, 64, 64, (90, 140, 210))
    return pic


# ---------------------------------------------------------------------------
# Word Scrambler backgrounds, 640x480: calm, light, low contrast.
# ---------------------------------------------------------------------------


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def hills_picture():
    w, h = 640, 480
    c = Canvas(w, h)
    top, horizon = (160, 205, 245), (232, 244, 255)
    for y in range(h):
        c.span(y, 0, w, mix(top, horizon, min(1.0, y / 300)))
    # sun with a soft glow that fades smoothly into the sky
    sx, sy, core, reach = 520, 96, 42, 110
    for y in range(sy - reach, sy + reach):
        for x in range(sx - reach, sx + reach):
            d = math.hypot(x + 0.5 - sx, y + 0.5 - sy)
            if d < reach:
                t = max(0.0, min(1.0, (reach - d) / (reach - core)))
                c.put(x, y, (255, 246, 205, round(150 * t * t)))
    c.circle(sx, sy, core, (255, 232, 140))
    # a few soft clouds, each with a faint shadowed underside
    for cx, cy, sc in ((130, 90, 1.0), (330, 60, 0.75), (250, 150, 0.6)):
        puffs = [(cx + dx * sc, cy + dy * sc, r * sc)
                 for dx, dy, r in ((-40, 6, 22), (-14, -8, 30), (18, 0, 26), (44, 8, 18))]
        c.blob([(x, y + 4 * sc, r) for x, y, r in puffs], (226, 236, 250))
        c.blob(puffs, (252, 253, 255))
    # three rolling hill layers, far to near, with smoothed edges
    layers = [
        (300, ((28, 0.011, 0.0), (14, 0.027, 1.3)), (190, 228, 172)),
        (345, ((34, 0.008, 2.1), (12, 0.021, 0.4)), (164, 215, 142)),
        (400, ((26, 0.006, 4.0), (10, 0.017, 2.7)), (142, 202, 124)),
    ]
    px = c.px
    for base, waves, colour in layers:
        for x in range(w):
            edge = base - sum(a * math.sin(f * x + p) for a, f, p in waves)
            y0 = int(edge)
            frac = 1 - (edge - y0)              # coverage of the edge pixel
            i = (y0 * w + x) * 4
            if 0 <= y0 < h:
                old = px[i:i + 3]
                px[i:i + 3] = bytes(mix(old, colour, frac))
            for y in range(max(0, y0 + 1), h):
                i = (y * w + x) * 4
                px[i:i + 3] = bytes(colour)
    # gentle vertical shading on the nearest hill
    for y in range(400, h):
        c.span(y, 0, w, (255, 255, 230, int(40 * (y - 400) / 80)))
    return c


def tiles_picture():
    w, h = 640, 480
    c = Canvas(w, h)
    top, bottom = (246, 240, 252), (236, 246, 250)
    for y in range(h):
        c.span(y, 0, w, mix(top, bottom, y / (h - 1)))
    rnd = random.Random(1234)
    pastel = [(255, 214, 224), (214, 240, 220), (255, 240, 200), (210, 228, 255), (234, 218, 250)]
    letters = 'QUILLORAWORDSABCDEFGHIJKLMNOPRSTUVXYZ'
    cols, rows = 8, 6
    for row in range(rows):
        for col in range(cols):
            if rnd.random() < 0.28:             # leave some cells empty
                continue
            size = rnd.choice((40, 44, 48, 52))
            x = col * 80 + 14 + rnd.randint(0, 80 - size - 20)
            y = row * 80 + 14 + rnd.randint(0, 80 - size - 20)
            tile = rnd.choice(pastel)
            bg = c.get(x, y)[:3]
            face = mix(bg, tile, 0.75)
            edge = mix(face, (150, 150, 170), 0.25)
            shadow = mix(bg, (170, 170, 190), 0.25)
            c.rect(x + 3, y + 3, size, size, shadow)
            c.rect(x, y, size, size, edge)
            c.rect(x + 2, y + 2, size - 4, size - 4, face)
            scale = 4 if size >= 48 else 3
            ink = mix(face, (110, 110, 150), 0.3)
            ch = rnd.choice(letters)
            c.text(x + (size - 5 * scale) // 2, y + (size - 7 * scale) // 2, ch, ink, scale)
    return c


# ---------------------------------------------------------------------------
# The larger display sizes (125 % to 200 %, as core/DisplaySize.h offers
# them): each built-in picture is drawn again for each, and the drawings go
# into one icon file beside the picture, "<name>.ico", which the program
# adds to the picture so that Qt takes the one drawn for the screen.
# ---------------------------------------------------------------------------

LARGER_SCALES = (1.25, 1.5, 1.75, 2)


def ico_bytes(canvases):
    """An icon file holding each canvas as a PNG entry."""
    directory = struct.pack('<HHH', 0, 1, len(canvases))
    offset = 6 + 16 * len(canvases)
    blobs = []
    for c in canvases:
        data = c.png_bytes()
        directory += struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        blobs.append(data)
    return directory + b''.join(blobs)


# ---------------------------------------------------------------------------


def main():
    """Pictures built into the program go to a pictures/ folder under src/
    (read from the executable, so start-up touches no picture file); pictures
    that the activities load by name go to data/."""
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, '..')
    sources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'src')
    builtin = os.path.join(sources, 'shell', 'pictures')
    content = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, 'data')
    icons = sys.argv[3] if len(sys.argv) > 3 else os.path.join(root, 'packaging', 'icons')
    def write(folder, name, data):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)

    for owner, name, draw in BUTTONS:
        folder = os.path.join(sources, owner, 'pictures')
        write(folder, name, draw().bmp_bytes())
        write(folder, name.replace('.bmp', '.ico'), ico_bytes([draw(s) for s in LARGER_SCALES]))
    write(builtin, 'about.bmp', about_picture().bmp_bytes())
    write(builtin, 'about.ico', ico_bytes([about_picture(s) for s in LARGER_SCALES]))
    write(builtin, 'quillora.png', motif(128, badge=True).png_bytes())
    write(builtin, 'quillora-48.png', motif(48, badge=True).png_bytes())
    write(builtin, 'quillora-48.ico', ico_bytes([motif(round(48 * s), badge=True) for s in LARGER_SCALES]))
    write(icons, 'quillora-256.png', motif(256, badge=True).png_bytes())
    write(icons, 'quillora.svg', motif_svg().svg_bytes())
    write(content, 'Ap1.bmp', hills_picture().bmp_bytes())
    write(content, 'hmm.bmp', tiles_picture().bmp_bytes())


if __name__ == '__main__':
    main()
