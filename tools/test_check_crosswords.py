#!/usr/bin/env python3
"""Each rule of check_crosswords.py fires on a puzzle broken in that one way.

The base puzzle is a Level 1 grid that passes every rule;
each case changes one thing and names the fault it must produce.

Usage: python3 tools/test_check_crosswords.py
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_crosswords as cw  # noqa: E402

COLS, ROWS = cw.LEVELS["e"]

# A 13 x 8 grid, 64 of 104 cells letters, every row and column used:
#   E G G . U M B R E L L A .
#   . H . . . . I . . . . . A
#   T O O T H B R U S H . . U
#   . S . E . . T . . . S . G
#   . T . A L P H A B E T . U
#   I . T . O . D . E . O . S
#   C H O C O L A T E . R A T
#   E . Y . K . Y . . . Y . .
DOWN = [  # (answer, row, column)
    ("GHOST", 0, 1), ("BIRTHDAY", 0, 6), ("AUGUST", 1, 12), ("TEA", 2, 3),
    ("STORY", 3, 10), ("LOOK", 4, 4), ("BEE", 4, 8), ("ICE", 5, 0), ("TOY", 5, 2),
]
ACROSS = [
    ("EGG", 0, 0), ("UMBRELLA", 0, 4), ("TOOTHBRUSH", 2, 0), ("ALPHABET", 4, 3),
    ("CHOCOLATE", 6, 0), ("RAT", 6, 10),
]


def base_puzzle():
    """(pattern, down records, across records) with clue numbers filled in."""
    words = [(a, r * COLS + c, True) for a, r, c in DOWN] + \
            [(a, r * COLS + c, False) for a, r, c in ACROSS]
    letters = [None] * (COLS * ROWS)
    for answer, start, down in words:
        for k, ch in enumerate(answer):
            letters[start + k * (COLS if down else 1)] = ch
    starts = sorted({start for _, start, _ in words})
    number = {s: n for n, s in enumerate(starts, 1)}
    pattern = "".join("1" if i in number else "*" if ch is None else "0"
                      for i, ch in enumerate(letters))
    records = {True: [], False: []}
    for answer, start, down in sorted(words, key=lambda w: w[1]):
        records[down].append([str(number[start]), answer, "A clue", str(start), 0])
    return pattern, records[True], records[False]


def faults_of(puzzle):
    faults = []
    cw.check_puzzle("e", puzzle, "test", faults)
    return faults


def to_bytes(puzzle):
    pattern, down, across = puzzle

    def line(fields):
        return ",".join(f'"{f}"' if "," in f else f for f in fields)
    lines = [line([pattern, "", "", ""])] + [line(r[:4]) for r in down] + \
        [line(["END", "", "", ""])] + [line(r[:4]) for r in across]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def file_faults(data):
    faults = []
    cw.check_bytes(data, "test", faults)
    parsed = cw.read_puzzle(data, "test", faults)
    if parsed is not None:
        cw.check_puzzle("e", parsed, "test", faults)
    return faults


def find(records, answer):
    return next(r for r in records if r[1] == answer)


class GridRules(unittest.TestCase):
    def test_base_puzzle_passes_and_survives_the_file_round_trip(self):
        puzzle = base_puzzle()
        self.assertEqual(faults_of(puzzle), [])
        self.assertEqual(file_faults(to_bytes(puzzle)), [])

    def test_each_broken_rule_is_reported(self):
        def drop_clue(p):
            p[2].remove(find(p[2], "RAT"))

        def shorten(p):
            find(p[1], "BIRTHDAY")[1] = "BIRTHDA"

        def renumber(p):
            find(p[2], "ALPHABET")[0] = "99"

        def extra_number(p):
            p[0] = p[0][:2] + "1" + p[0][3:]

        def clash(p):
            find(p[1], "TEA")[1] = "TEB"

        def lower_case(p):
            find(p[1], "TOY")[1] = "Toy"

        def long_clue(p):
            find(p[2], "TOOTHBRUSH")[2] = "You clean your teeth with it every morning and night"

        def own_answer(p):
            find(p[2], "EGG")[2] = "A hen lays eggs"

        def compound_half(p):
            find(p[2], "TOOTHBRUSH")[2] = "You brush your teeth with it"

        def too_many(p):
            p[2].extend([list(r) for r in p[2]] * 4)

        cases = [
            (drop_clue, "has no clue"),
            (shorten, "has 7 letters, its run 8"),
            (renumber, "carries number"),
            (extra_number, "starts no word"),
            (clash, "which another word fills with"),
            (lower_case, "not capital letters"),
            (long_clue, "twips wider than the grid"),
            (own_answer, "gives away its answer EGG (eggs)"),
            (compound_half, "gives away its answer TOOTHBRUSH (brush)"),
            (too_many, "Across clues, at most 20 fit"),
            (too_many, "appears twice"),
        ]
        for change, expected in cases:
            with self.subTest(expected=expected):
                pattern, down, across = base_puzzle()
                puzzle = [pattern, down, across]
                change(puzzle)
                faults = faults_of(tuple(puzzle))
                self.assertTrue(any(expected in f for f in faults), faults)

    def test_sparse_grid_isolated_word_and_empty_rows_are_reported(self):
        # Keep EGG and GHOST only, and add a word that touches nothing.
        pattern, down, across = base_puzzle()
        keep = {"EGG", "GHOST"}
        down = [r for r in down if r[1] in keep]
        across = [r for r in across if r[1] in keep]
        across.append(["3", "CAT", "A clue", str(7 * COLS + 10), 0])
        letters = ["*"] * (COLS * ROWS)
        for records, step in ((down, COLS), (across, 1)):
            for r in records:
                for k in range(len(r[1])):
                    letters[int(r[3]) + k * step] = "0"
                letters[int(r[3])] = "1"
        faults = faults_of(("".join(letters), down, across))
        for expected in ("under 45 %", "column 5 is empty", "crosses no other word"):
            with self.subTest(expected=expected):
                self.assertTrue(any(expected in f for f in faults), faults)


class Giveaways(unittest.TestCase):
    def test_the_answer_its_stems_and_the_halves_of_a_compound_are_found(self):
        cases = [
            ("A baby pig", "PIGLET", "PIG"),
            ("Short trousers for hot days", "SHORTS", "SHORT"),
            ("You carry a backpack on it", "BACK", "BACKPACK"),
            ("A figure made of snow", "SNOWMAN", "SNOW"),
            ("Mill driven by sails", "WINDMILL", "MILL"),
            ("A person who bakes bread", "BAKER", "BAKES"),
            ("A person who puts out fires", "FIREFIGHTER", "FIRES"),
            ("Citizen of ancient Rome", "ROMAN", "ROME"),
            ("Sweet red berries", "BERRY", "BERRIES"),
            ("Someone who is swimming", "SWIMMER", "SWIMMING"),
            # Letters in common are not a giveaway, nor are short common words.
            ("You wave with it and clap", "HAND", None),
            ("Where the actors perform", "THEATRE", None),
            ("Learning at school", "EARN", None),
        ]
        for clue, answer, word in cases:
            with self.subTest(answer=answer):
                self.assertEqual(cw.clue_giveaway(clue, answer), word)


class FileLayout(unittest.TestCase):
    def test_layout_faults_are_reported(self):
        good = to_bytes(base_puzzle())
        cases = [
            (good.replace(b"\r\n", b"\n"), "LF without CR"),
            (good.replace(b"A clue", b"A clue, really", 1), "field 4 of 4 is followed by a comma"),
            (good.replace(b"A clue", b'"A clue"', 1), "quoted without a comma"),
            (good.replace(b"A clue", b'"A" clue', 1), "text after a closing quote"),
            (good.replace(b"END,,,", b"END,,"), "followed by a line end, not a comma"),
            (good.replace(b"END,,,\r\n", b""), "no END record"),
            (good.rstrip(b"\r\n"), "not ended by CR LF"),
            (good.replace(b"A clue", b"A clu\x81", 1), "not a Windows-1252 character"),
        ]
        for data, expected in cases:
            with self.subTest(expected=expected):
                faults = file_faults(data)
                self.assertTrue(any(expected in f for f in faults), faults)


class Overlap(unittest.TestCase):
    def test_more_than_a_third_shared_is_reported(self):
        first = {f"A{i}" for i in range(9)}
        three_shared = {"A0", "A1", "A2"} | {f"B{i}" for i in range(6)}
        four_shared = {"A0", "A1", "A2", "A3"} | {f"B{i}" for i in range(5)}
        faults = []
        cw.check_overlap("e", {1: first, 2: three_shared}, faults)
        self.assertEqual(faults, [])  # 3 of 9 is exactly a third
        cw.check_overlap("e", {1: first, 2: four_shared}, faults)
        self.assertEqual(len(faults), 1)


if __name__ == "__main__":
    unittest.main()
