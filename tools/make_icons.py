#!/usr/bin/env python3
"""Draw the Matching Game's 27 card pictures, data/1.ico ... data/27.ico.

Each file is a Windows icon holding the same picture twice, 32x32 (the size a
card shows) and 64x64, both as 32-bit BGRA DIBs with an AND mask.  The
pictures are fruit, animals and household things in bold shapes and strong
colours with a dark outline, on a see-through background, so that they tell
apart at a glance on a grey card.  2.ico, a smiling sun, is also the Humorous
Thoughts window icon.

Standard library only; the drawing primitives come from make_pictures.py.
Every run writes the same bytes.

Usage: python3 tools/make_icons.py [out-dir]          (default: data/)
       python3 tools/make_icons.py --preview sheet.png [dir]
           decode the .ico files in dir (default: data/) and write a contact
           sheet of every picture at both sizes on a card-grey background
"""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import (Canvas, FACE, INK, WHITE, CREAM, RED,  # noqa: E402
                           ORANGE, YELLOW, BLUE, SKY, PURPLE, BROWN, GREY)

SIZES = (32, 64)        # the order of the images in every file; 32 is read first
SUPER = 4               # drawn at four times the size, then box-filtered down
UNITS = 64.0            # every picture is designed on a 64 x 64 grid

# extra colours for the cards
PINK = (255, 150, 185)
DEEP_PINK = (236, 90, 140)
GOLD = (246, 190, 40)
DARK_GOLD = (200, 140, 20)
LEAF = (60, 170, 60)
DARK_GREEN = (30, 120, 50)
LIME = (176, 214, 60)
CRIMSON = (200, 20, 60)
TEAL = (20, 170, 170)
LILAC = (205, 165, 245)
TAN = (210, 150, 90)
DARK_BROWN = (110, 64, 30)
NIGHT = (44, 48, 66)
CARROT = (250, 130, 30)


# ---------------------------------------------------------------------------
# A pen over the canvas: 64-unit design coordinates, an optional rotation, and
# shapes drawn with a dark outline around the union of their parts.
# ---------------------------------------------------------------------------


class Circle:
    def __init__(self, x, y, r):
        self.x, self.y, self.r = x, y, r


class Poly:
    def __init__(self, pts):
        self.pts = list(pts)


def ellipse(cx, cy, rx, ry, rot=0.0, a0=0.0, a1=360.0, n=64):
    """Ellipse (or, with a0..a1 in degrees, y down, the part of it between
    those angles closed through the centre when not whole) as a polygon;
    rot turns it clockwise about its centre."""
    t = math.radians(rot)
    cos_t, sin_t = math.cos(t), math.sin(t)
    whole = a1 - a0 >= 360
    steps = max(4, int(n * (a1 - a0) / 360))
    pts = []
    for i in range(steps if whole else steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * cos_t - y * sin_t, cy + x * sin_t + y * cos_t))
    return Poly(pts)


def rect(x0, y0, x1, y1):
    return Poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rounded(x0, y0, x1, y1, r, n=8):
    """Rectangle with quarter-circle corners of radius r."""
    pts = []
    for cx, cy, a in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
                      (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            t = math.radians(a + 90 * i / n)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return Poly(pts)


def bezier(p0, p1, p2, steps=20):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


class Pen:
    def __init__(self, size):
        self.size = size
        self.c = Canvas(size * SUPER, size * SUPER)
        self.s = size * SUPER / UNITS
        # outline width in design units: 2 px at 64, a little over 1 px at 32
        self.o = 2.0 if size >= 64 else 2.6
        self.small = size < 48
        self.turn = None

    def rotate(self, degrees, cx, cy):
        """Turn everything drawn from now on clockwise about (cx, cy)."""
        if degrees:
            t = math.radians(degrees)
            self.turn = (math.cos(t), math.sin(t), cx, cy)
        else:
            self.turn = None

    def pt(self, x, y):
        if self.turn:
            ct, st, cx, cy = self.turn
            dx, dy = x - cx, y - cy
            x, y = cx + dx * ct - dy * st, cy + dx * st + dy * ct
        return x * self.s, y * self.s

    # plain fills -----------------------------------------------------------

    def fill(self, part, colour, grow=0.0):
        if isinstance(part, Circle):
            self.c.circle(*self.pt(part.x, part.y), (part.r + grow) * self.s, colour)
            return
        pts = [self.pt(x, y) for x, y in part.pts]
        self.c.polygon(pts, colour)
        if grow > 0:
            w = 2 * grow * self.s
            for a, b in zip(pts, pts[1:] + pts[:1]):
                self.c.line(*a, *b, colour, w, caps=False)
            for x, y in pts:
                self.c.circle(x, y, grow * self.s, colour)

    def draw(self, parts, colour, outline=True):
        """Fill the union of parts, with one outline around the whole."""
        if isinstance(parts, (Circle, Poly)):
            parts = [parts]
        if outline:
            for p in parts:
                self.fill(p, INK, self.o)
        for p in parts:
            self.fill(p, colour)

    def circle(self, x, y, r, colour, outline=True):
        self.draw(Circle(x, y, r), colour, outline)

    def line(self, a, b, colour, width, outline=False):
        if outline:
            self.c.line(*self.pt(*a), *self.pt(*b), INK, (width + 2 * self.o) * self.s)
        self.c.line(*self.pt(*a), *self.pt(*b), colour, width * self.s)

    def path(self, pts, colour, width, outline=False):
        """Polyline with round joints."""
        for pass_colour, w in (((INK, width + 2 * self.o),) if outline else ()) + \
                ((colour, width),):
            for a, b in zip(pts, pts[1:]):
                self.c.line(*self.pt(*a), *self.pt(*b), pass_colour, w * self.s)

    def arc(self, cx, cy, r, a0, a1, colour, width, outline=False):
        """Arc from a0 to a1 degrees (0 = right, 90 = down)."""
        n = max(6, int(abs(a1 - a0) / 8))
        pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
               for i in range(n + 1)]
        self.path(pts, colour, width, outline)

    def eye(self, x, y, r, look=(0.0, 0.0)):
        """A white eye with a dark pupil and a glint."""
        self.circle(x, y, r, WHITE)
        px, py = x + look[0] * r * 0.35, y + look[1] * r * 0.35
        self.circle(px, py, r * 0.58, INK, outline=False)
        if not self.small:
            self.circle(px - r * 0.2, py - r * 0.22, r * 0.2, WHITE, outline=False)

    def dot_eye(self, x, y, r):
        """A plain dark eye with a glint."""
        self.circle(x, y, r, INK, outline=False)
        if not self.small:
            self.circle(x - r * 0.3, y - r * 0.35, r * 0.36, WHITE, outline=False)

    def shine(self, x, y, rx, ry, rot=-30.0):
        """A soft white highlight."""
        self.draw(ellipse(x, y, rx, ry, rot), (255, 255, 255, 150), outline=False)

    def erase(self, part):
        """Make the pixels inside part see-through again (a hole)."""
        mark = Canvas(self.c.w, self.c.h)
        saved, self.c = self.c, mark
        self.fill(part, (255, 255, 255))
        self.c = saved
        for i in range(3, len(mark.px), 4):
            if mark.px[i]:
                self.c.px[i - 3:i + 1] = b'\0\0\0\0'

    def image(self):
        return self.c.downsample(SUPER)


# ---------------------------------------------------------------------------
# The 27 pictures.  Each takes a pen and draws on the 64-unit grid.
# ---------------------------------------------------------------------------


def apple(p):
    p.line((32, 24), (35, 8), DARK_BROWN, 4, outline=True)
    p.draw(ellipse(44, 13, 10, 5, -25), LEAF)
    if not p.small:
        p.line((36, 16), (52, 10), DARK_GREEN, 1.2)
    p.draw([Circle(23, 38, 17), Circle(41, 38, 17), Circle(32, 45, 15)], RED)
    p.shine(20, 31, 4, 7, 25)


def sun(p):
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        w = math.radians(9)
        rays.append(Poly([(32 + 19 * math.cos(a - w), 32 + 19 * math.sin(a - w)),
                          (32 + 30 * math.cos(a), 32 + 30 * math.sin(a)),
                          (32 + 19 * math.cos(a + w), 32 + 19 * math.sin(a + w))]))
    p.draw(rays, ORANGE)
    p.circle(32, 32, 20, YELLOW)
    p.circle(21, 37, 3.6, (255, 150, 120), outline=False)
    p.circle(43, 37, 3.6, (255, 150, 120), outline=False)
    p.dot_eye(25, 27, 3)
    p.dot_eye(39, 27, 3)
    p.arc(32, 32, 11, 25, 155, INK, 2.8)


def cat(p):
    for s in (1, -1):
        def m(x):
            return 32 + s * (x - 32)
        p.draw(Poly([(m(10), 32), (m(12), 6), (m(30), 20)]), ORANGE)
    p.draw(ellipse(32, 38, 24, 20), ORANGE)
    for s in (1, -1):
        def m(x):
            return 32 + s * (x - 32)
        p.draw(Poly([(m(14), 26), (m(15), 12), (m(24), 21)]), PINK, outline=False)
        p.line((m(4), 42), (m(16), 44), INK, 1.6)
        p.line((m(4), 49), (m(16), 47), INK, 1.6)
    for x in (27, 32, 37):              # forehead stripes
        p.line((x, 20), (x, 26), (215, 100, 10), 2.4)
    for x in (24, 40):
        p.draw(ellipse(x, 36, 4, 5), (120, 200, 80))
        p.draw(ellipse(x, 36, 1.5, 4), INK, outline=False)
    p.draw(Poly([(28.5, 43), (35.5, 43), (32, 47)]), DEEP_PINK, outline=False)
    p.arc(28.5, 47, 3.5, 10, 170, INK, 1.8)
    p.arc(35.5, 47, 3.5, 10, 170, INK, 1.8)


def house(p):
    p.draw(rect(41, 10, 49, 26), (180, 80, 50))               # chimney
    p.draw(rect(12, 28, 52, 58), CREAM)                       # walls
    p.draw(Poly([(5, 31), (32, 7), (59, 31)]), RED)           # roof
    p.draw(rect(27, 41, 37, 58), BROWN)                       # door
    p.circle(34.5, 50, 1.3, GOLD, outline=False)
    for x in (15, 41):
        p.draw(rect(x, 36, x + 8, 45), SKY)
        p.line((x + 4, 36), (x + 4, 45), INK, 1.4)
        p.line((x, 40.5), (x + 8, 40.5), INK, 1.4)


def banana(p):
    spine = bezier((9, 16), (20, 60), (58, 24), 24)
    upper, lower = [], []
    n = len(spine) - 1
    for i, (x, y) in enumerate(spine):
        a, b = spine[max(0, i - 1)], spine[min(n, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy)
        nx, ny = -dy / d, dx / d            # points up and right of the curve
        t = i / n
        w = 1.2 + 8.5 * math.sin(math.pi * t) ** 0.8
        upper.append((x + nx * w * 0.75, y + ny * w * 0.75))
        lower.append((x - nx * w, y - ny * w))
    p.draw(Poly(upper + lower[::-1]), YELLOW)
    p.path(lower[5:-5], (230, 175, 20), 2.4)  # shading along the belly
    p.line((58, 24), (61, 19), DARK_BROWN, 3.5, outline=True)   # stalk
    p.circle(9, 16, 1.8, DARK_BROWN, outline=False)


def fish(p):
    body = (40, 130, 235)
    p.draw(Poly([(42, 32), (60, 16), (56, 32), (60, 48)]), (250, 180, 40))   # tail
    p.draw(Poly([(22, 21), (32, 10), (40, 22)]), (250, 180, 40))              # fin
    p.draw(ellipse(28, 33, 23, 15), body)
    for x in (30, 38):
        p.arc(x - 16, 33, 16, -38, 38, (110, 190, 255), 2.6)
    p.eye(16, 29, 4.5)
    p.arc(5, 36, 4, -40, 40, INK, 1.8)
    if not p.small:
        p.circle(8, 12, 3, (200, 235, 255))
        p.circle(14, 5, 2, (200, 235, 255))


def flower(p):
    p.line((32, 34), (32, 61), LEAF, 4, outline=True)
    p.draw(ellipse(22, 51, 9, 4, -30), LEAF)
    p.draw(ellipse(42, 47, 9, 4, 30), LEAF)
    petals = [Circle(32 + 12 * math.cos(math.radians(a)), 23 + 12 * math.sin(math.radians(a)), 8.5)
              for a in range(-90, 270, 60)]
    p.draw(petals, PINK)
    p.circle(32, 23, 8, YELLOW)
    if not p.small:
        for dx, dy in ((-3, -2), (2, -3), (3, 2), (-2, 3), (0, 0)):
            p.circle(32 + dx, 23 + dy, 0.9, (220, 150, 20), outline=False)


def mug(p):
    p.draw(Circle(47, 36, 11), TEAL)                  # handle
    p.erase(Circle(47, 36, 6))
    p.arc(47, 36, 6 + p.o / 2, 0, 360, INK, p.o)   # the hole's own outline
    p.draw(rounded(9, 20, 45, 58, 6), TEAL)
    p.draw(ellipse(27, 20, 18, 4), (120, 80, 50))     # tea
    p.draw([Circle(23, 39, 4), Circle(31, 39, 4),
            Poly([(19.4, 40.8), (34.6, 40.8), (27, 49)])], WHITE, outline=False)
    for x in (19, 27, 35):                            # steam
        p.path([(x, 14), (x - 2.5, 10), (x, 6), (x - 2.5, 2)], (150, 150, 165), 2.4)


def pig(p):
    for s in (1, -1):
        def m(x):
            return 32 + s * (x - 32)
        p.draw(Poly([(m(9), 22), (m(10), 5), (m(25), 12)]), DEEP_PINK)
    p.draw(ellipse(32, 35, 24, 21), PINK)
    p.draw(ellipse(32, 42, 10.5, 7.5), DEEP_PINK)
    p.draw(ellipse(28, 42, 1.9, 3.2), (150, 40, 80), outline=False)
    p.draw(ellipse(36, 42, 1.9, 3.2), (150, 40, 80), outline=False)
    p.dot_eye(23, 30, 3)
    p.dot_eye(41, 30, 3)
    p.arc(32, 48, 5, 30, 150, INK, 1.8)


def grapes(p):
    p.line((32, 14), (29, 3), DARK_BROWN, 3.5, outline=True)
    rows = ((20, (14, 26, 38, 50)), (31, (20, 32, 44)), (42, (26, 38)), (53, (32,)))
    for y, xs in rows:
        for x in xs:
            p.circle(x, y, 7.2, PURPLE)
            p.circle(x - 2.3, y - 2.4, 2.0 if p.small else 1.8, (215, 170, 250), outline=False)
    p.draw(ellipse(43, 8, 10, 4.5, 10), LEAF)
    if not p.small:
        p.line((35, 6.6), (51, 9.4), DARK_GREEN, 1.2)


def car(p):
    p.draw(Poly([(16, 33), (22, 17), (43, 17), (51, 33)]), BLUE)          # cabin
    p.draw(rounded(3, 30, 61, 48, 6), BLUE)                                  # body
    p.draw(Poly([(20, 31), (24.5, 21), (31, 21), (31, 31)]), SKY)
    p.draw(Poly([(35, 31), (35, 21), (41, 21), (46.5, 31)]), SKY)
    p.draw(rounded(55, 34, 61, 39, 2), YELLOW, outline=False)               # headlight
    p.draw(rect(3, 35, 6, 39), (255, 90, 70), outline=False)                 # tail light
    for x in (17, 47):
        p.circle(x, 48, 8, NIGHT)
        p.circle(x, 48, 3.4, (200, 200, 210))


def tree(p):
    p.draw(Poly([(27, 60), (28, 36), (36, 36), (37, 60)]), BROWN)
    crown = [Circle(32, 16, 13), Circle(19, 27, 12), Circle(45, 27, 12),
             Circle(26, 36, 11), Circle(39, 36, 11)]
    p.draw(crown, LEAF)
    for x, y, r in ((27, 13, 4), (16, 25, 3.5), (42, 23, 4), (33, 31, 3.5)):
        p.circle(x, y, r, (120, 210, 90), outline=False)


def frog(p):
    green = (80, 190, 60)
    p.draw([ellipse(32, 41, 27, 17), Circle(19, 23, 10), Circle(45, 23, 10)], green)
    p.eye(19, 22, 6.5, (0.3, 0.3))
    p.eye(45, 22, 6.5, (-0.3, 0.3))
    p.circle(14, 44, 4, (255, 150, 150, 200), outline=False)
    p.circle(50, 44, 4, (255, 150, 150, 200), outline=False)
    p.circle(29, 36, 1.1, INK, outline=False)
    p.circle(35, 36, 1.1, INK, outline=False)
    p.arc(32, 30, 17, 40, 140, INK, 2.6)


def key(p):
    p.rotate(-40, 32, 32)
    p.draw([Circle(15, 32, 12), rect(24, 28.5, 60, 35.5),
            rect(45, 34, 50, 44), rect(53, 34, 58, 41)], GOLD)
    p.erase(Circle(13, 32, 4.5))
    p.arc(13, 32, 4.5 + p.o / 2, 0, 360, INK, p.o)
    p.line((28, 32), (58, 32), DARK_GOLD, 1.6)
    p.rotate(0, 0, 0)


def watermelon(p):
    def half(r):
        return ellipse(32, 15, r, r * 1.22, a0=0, a1=180)
    p.draw(half(29), (40, 150, 60))
    p.draw(half(26), (200, 240, 160), outline=False)
    p.draw(half(23), (240, 60, 75), outline=False)
    for x, y, a in ((20, 23, 30), (32, 24, 0), (44, 23, -30), (26, 33, 15),
                    (38, 33, -15), (32, 42, 0)):
        p.draw(ellipse(x, y, 1.6, 2.8, a), INK, outline=False)


def duck(p):
    p.draw(Poly([(6, 30), (14, 38), (8, 42)]), YELLOW)                   # tail
    p.draw([ellipse(30, 44, 24, 14), Circle(39, 22, 12)], YELLOW)
    p.draw(ellipse(54, 25, 7, 3.8, 5), ORANGE)                           # beak
    p.dot_eye(42, 18, 2.8)
    p.arc(27, 34, 12, 35, 145, (225, 170, 10), 2.6)                      # wing
    p.arc(27, 38, 12, 40, 140, (225, 170, 10), 2.6)


def umbrella(p):
    p.line((32, 30), (32, 54), (80, 60, 40), 3)
    p.arc(27.5, 54, 4.5, 0, 180, (80, 60, 40), 3)
    xs = [4, 18, 32, 46, 60]
    panels = []
    for i in range(4):
        top, bottom = [], []
        for j in range(13):
            x = xs[i] + (xs[i + 1] - xs[i]) * j / 12
            u = max(-1.0, min(1.0, (x - 32) / 28))
            top.append((x, 31 - 23 * math.sqrt(1 - u * u)))
            bottom.append((x, 31 - 4 * math.sin(math.pi * j / 12)))
        panels.append(Poly(top + bottom[::-1]))
    p.draw(panels, PURPLE)
    for i, panel in enumerate(panels):
        p.fill(panel, PURPLE if i % 2 == 0 else LILAC)
    for x in xs[1:-1]:
        p.line((32, 8), (x, 31), INK, 1.3)
    p.line((32, 8), (32, 3), INK, 2.4)


def dog(p):
    fur = TAN
    p.draw(ellipse(32, 33, 18, 20), fur)
    p.draw(ellipse(38, 27, 7, 8, 20), (170, 105, 50), outline=False)   # patch
    p.draw(ellipse(12, 32, 7, 15, 22), DARK_BROWN)                     # ears
    p.draw(ellipse(52, 32, 7, 15, -22), DARK_BROWN)
    p.draw(ellipse(32, 44, 11, 9), (245, 225, 190))                     # muzzle
    p.draw(ellipse(32, 40, 5, 3.5), INK, outline=False)
    p.line((32, 42), (32, 47), INK, 1.6)
    p.arc(28.5, 46, 3.5, 20, 160, INK, 1.6)
    p.arc(35.5, 46, 3.5, 20, 160, INK, 1.6)
    p.draw(ellipse(32, 53, 3, 3.5), DEEP_PINK, outline=not p.small)   # tongue
    p.dot_eye(25, 29, 3)
    p.dot_eye(39, 29, 3)


def pear(p):
    p.line((32, 15), (35, 4), DARK_BROWN, 3.5, outline=True)
    p.draw(ellipse(44, 9, 8, 4, -20), LEAF)
    p.draw([Circle(32, 44, 17), Circle(32, 25, 10),
            Poly([(22, 25), (42, 25), (48.5, 40), (15.5, 40)])], LIME)
    p.shine(24, 41, 3.5, 7, 10)


def alarm_clock(p):
    for s in (1, -1):
        def m(x):
            return 32 + s * (x - 32)
        p.line((m(22), 52), (m(15), 60), INK, 3.5)
        p.draw(ellipse(m(14), 15, 8, 7, -35 * s), GOLD)
    p.line((32, 12), (32, 6), INK, 2.5)
    p.circle(32, 6, 2.6, GOLD)
    p.circle(32, 36, 23, ORANGE)
    p.circle(32, 36, 17, WHITE)
    for a in range(0, 360, 90):
        t = math.radians(a)
        p.line((32 + 13.5 * math.cos(t), 36 + 13.5 * math.sin(t)),
               (32 + 16 * math.cos(t), 36 + 16 * math.sin(t)), INK, 2.2)
    p.line((32, 36), (32, 25), INK, 2.8)
    p.line((32, 36), (40, 39), INK, 2.8)
    p.circle(32, 36, 2, RED, outline=False)


def ladybird(p):
    p.line((29, 10), (23, 3), INK, 1.8)
    p.line((35, 10), (41, 3), INK, 1.8)
    p.circle(23, 3, 2, INK, outline=False)
    p.circle(41, 3, 2, INK, outline=False)
    p.draw(ellipse(32, 17, 10, 8), NIGHT)
    p.circle(28, 15, 2.2, WHITE, outline=False)
    p.circle(36, 15, 2.2, WHITE, outline=False)
    p.circle(32, 38, 22, RED)
    p.line((32, 17), (32, 60), INK, 2.4)
    for x, y, r in ((22, 28, 4.5), (42, 28, 4.5), (18, 42, 4), (46, 42, 4),
                    (25, 52, 3.6), (39, 52, 3.6)):
        p.circle(x, y, r, INK, outline=False)
    p.shine(20, 24, 2.5, 4, 40)


def sailboat(p):
    waves = [(2, 62), (2, 52)]
    for i in range(13):
        x = 2 + 60 * i / 12
        waves.append((x, 52 - 2.5 * math.sin(i * math.pi / 2)))
    waves.append((62, 62))
    p.draw(Poly(waves), (50, 140, 230))
    p.draw(Poly([(7, 42), (57, 42), (49, 54), (15, 54)]), (200, 60, 50))   # hull
    p.line((32, 42), (32, 5), DARK_BROWN, 2.4, outline=True)               # mast
    p.draw(Poly([(35, 7), (35, 39), (56, 39)]), WHITE)                     # mainsail
    p.draw(Poly([(29, 11), (29, 39), (10, 39)]), (255, 214, 30))           # jib
    p.draw(Poly([(32, 5), (32, 1), (40, 3)]), RED, outline=False)          # flag
    p.line((9, 48), (55, 48), WHITE, 2.2)


def carrot(p):
    p.rotate(25, 32, 34)
    for x, y, a in ((26, 10, -25), (32, 7, 0), (38, 10, 25)):
        p.draw(ellipse(x, y, 3.6, 9, a), LEAF)
    body = bezier((20, 18), (24, 46), (32, 62), 12) + bezier((32, 62), (40, 46), (44, 18), 12)[1:]
    body += [(32 + 12 * math.cos(math.radians(a)), 18 - 5 * math.sin(math.radians(a)))
             for a in range(10, 180, 10)]
    p.draw(Poly(body), CARROT)
    for y, x0, x1 in ((27, 23, 28), (34, 36, 40), (42, 26, 30), (50, 33, 36)):
        p.line((x0, y), (x1, y), (205, 90, 10), 1.8)
    p.rotate(0, 0, 0)


def penguin(p):
    p.draw(ellipse(24, 61, 7, 3), ORANGE)
    p.draw(ellipse(40, 61, 7, 3), ORANGE)
    p.draw([ellipse(12, 40, 5, 13, 25), ellipse(52, 40, 5, 13, -25)], NIGHT)
    p.draw([ellipse(32, 38, 18, 23), Circle(32, 17, 12)], NIGHT)
    p.draw([ellipse(32, 43, 12, 16), Circle(27, 22, 6), Circle(37, 22, 6)],
           WHITE, outline=False)
    p.dot_eye(27, 20, 2.6)
    p.dot_eye(37, 20, 2.6)
    p.draw(Poly([(27.5, 26), (36.5, 26), (32, 32)]), ORANGE)


def beach_ball(p):
    colours = (RED, WHITE, BLUE, WHITE, YELLOW, WHITE)
    cx, cy, r = 32 * p.s, 33 * p.s, 27 * p.s
    p.circle(32, 33, 27, WHITE)
    for k, colour in enumerate(colours):
        if colour == WHITE:
            continue

        def inside(x, y, k=k):
            d = math.hypot(x - cx, y - cy)
            if d > r:
                return False
            a = math.atan2(y - cy, x - cx) - 1.1 * d / r
            return int((a % (2 * math.pi)) / (2 * math.pi / 6)) == k
        p.c.shape(inside, (cx - r - 1, cy - r - 1, cx + r + 2, cy + r + 2), colour)
    p.circle(32, 33, 5, WHITE)
    p.shine(21, 21, 4, 7, 45)


def cherries(p):
    p.path(bezier((20, 44), (24, 24), (38, 9)), DARK_GREEN, 2.8, outline=True)
    p.path(bezier((45, 46), (44, 26), (38, 9)), DARK_GREEN, 2.8, outline=True)
    p.draw(ellipse(48, 10, 10, 5, 15), LEAF)
    p.circle(19, 47, 12, CRIMSON)
    p.circle(45, 49, 12, CRIMSON)
    p.shine(15, 43, 2.5, 4.5, 30)
    p.shine(41, 45, 2.5, 4.5, 30)


def snail(p):
    body = (176, 210, 120)
    p.line((9, 34), (5, 19), body, 2.6, outline=True)
    p.line((15, 34), (17, 19), body, 2.6, outline=True)
    p.circle(5, 19, 3, INK, outline=False)
    p.circle(17, 19, 3, INK, outline=False)
    p.draw([ellipse(34, 53, 28, 6), ellipse(12, 44, 8, 13)], body)
    p.arc(12, 44, 4, 30, 150, INK, 1.6)
    p.circle(38, 32, 19, (225, 140, 60))
    spiral = []
    for i in range(49):
        t = i / 48
        a = math.radians(-90 + 720 * t)
        rr = 15 * (1 - t) + 1.5
        spiral.append((38.5 + rr * math.cos(a) * (1 - 0.05 * t),
                       33 + rr * math.sin(a)))
    p.path(spiral, (140, 70, 20), 2.4)


PICTURES = [
    (1, 'apple', apple),
    (2, 'smiling sun', sun),
    (3, 'cat', cat),
    (4, 'house', house),
    (5, 'banana', banana),
    (6, 'fish', fish),
    (7, 'flower', flower),
    (8, 'mug of tea', mug),
    (9, 'pig', pig),
    (10, 'grapes', grapes),
    (11, 'car', car),
    (12, 'tree', tree),
    (13, 'frog', frog),
    (14, 'key', key),
    (15, 'watermelon slice', watermelon),
    (16, 'rubber duck', duck),
    (17, 'umbrella', umbrella),
    (18, 'dog', dog),
    (19, 'pear', pear),
    (20, 'alarm clock', alarm_clock),
    (21, 'ladybird', ladybird),
    (22, 'sailing boat', sailboat),
    (23, 'carrot', carrot),
    (24, 'penguin', penguin),
    (25, 'beach ball', beach_ball),
    (26, 'cherries', cherries),
    (27, 'snail', snail),
]


def render(draw, size):
    pen = Pen(size)
    draw(pen)
    return pen.image()


# ---------------------------------------------------------------------------
# ICO writing and reading
# ---------------------------------------------------------------------------


def dib_bytes(img):
    """BITMAPINFOHEADER (height doubled for the mask), BGRA rows bottom-up,
    then the 1-bit AND mask (set where the picture is see-through)."""
    w, h = img.w, img.h
    xor = bytearray()
    mask = bytearray()
    mask_row = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_row)
        for x in range(w):
            r, g, b, a = img.get(x, y)
            if a == 0:
                r = g = b = 0
                bits[x >> 3] |= 0x80 >> (x & 7)
            xor += bytes((b, g, r, a))
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def ico_bytes(images):
    count = len(images)
    offset = 6 + 16 * count
    directory = struct.pack('<HHH', 0, 1, count)
    blobs = []
    for img in images:
        data = dib_bytes(img)
        directory += struct.pack('<BBBBHHII', img.w % 256, img.h % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
        blobs.append(data)
    return directory + b''.join(blobs)


def read_ico(data):
    """Decode an icon of 32-bit DIB entries, checking its structure; returns
    one Canvas per entry, in file order."""
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    if reserved != 0 or kind != 1 or count < 1:
        raise ValueError('not an icon file')
    out = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, offset = struct.unpack_from('<BBBBHHII', data, 6 + 16 * i)
        w, h = w or 256, h or 256
        if offset + size > len(data):
            raise ValueError('entry %d runs past the end of the file' % i)
        hsize, dw, dh, dplanes, dbits, comp = struct.unpack_from('<IiiHHI', data, offset)
        if (hsize, dw, dh, dplanes, dbits, comp) != (40, w, 2 * h, 1, 32, 0) or bits != 32:
            raise ValueError('entry %d is not a plain 32-bit %dx%d DIB' % (i, w, h))
        mask_row = ((w + 31) // 32) * 4
        if size != 40 + w * h * 4 + mask_row * h:
            raise ValueError('entry %d has the wrong size' % i)
        img = Canvas(w, h)
        base = offset + 40
        for row in range(h):
            y = h - 1 - row
            for x in range(w):
                b, g, r, a = data[base + (row * w + x) * 4:base + (row * w + x) * 4 + 4]
                masked = data[base + w * h * 4 + row * mask_row + (x >> 3)] & (0x80 >> (x & 7))
                if bool(masked) != (a == 0):
                    raise ValueError('entry %d: mask and alpha disagree at %d,%d' % (i, x, y))
                img.px[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes((r, g, b, a))
        out.append(img)
    return out


def preview(sheet_path, folder):
    """Contact sheet: each picture at 32 (as a card shows it) and at 64, on
    the card-grey face, three pairs to a row."""
    per_row, cell_w, cell_h = 3, 112, 72
    rows = (len(PICTURES) + per_row - 1) // per_row
    sheet = Canvas(per_row * cell_w, rows * cell_h, FACE)
    for n, name, _ in PICTURES:
        with open(os.path.join(folder, '%d.ico' % n), 'rb') as f:
            images = read_ico(f.read())
        if [(i.w, i.h) for i in images] != [(s, s) for s in SIZES]:
            raise ValueError('%d.ico does not hold the sizes %s' % (n, SIZES))
        col, row = (n - 1) % per_row, (n - 1) // per_row
        x, y = col * cell_w, row * cell_h
        sheet.frame(x, y, cell_w, cell_h, GREY)
        sheet.text(x + 3, y + 3, str(n), INK)
        sheet.paste(images[0], x + 8, y + 24)
        sheet.paste(images[1], x + 44, y + 4)
    with open(sheet_path, 'wb') as f:
        f.write(sheet.png_bytes())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, '..', 'data')
    args = sys.argv[1:]
    if args and args[0] == '--preview':
        if len(args) < 2:
            sys.exit(__doc__)
        preview(args[1], args[2] if len(args) > 2 else default)
        return
    out = args[0] if args else default
    os.makedirs(out, exist_ok=True)
    for n, _, draw in PICTURES:
        data = ico_bytes([render(draw, size) for size in SIZES])
        with open(os.path.join(out, '%d.ico' % n), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
