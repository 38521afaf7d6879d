#!/usr/bin/env python3
"""The give-away rule of check_question_files.py: a question whose text holds
another same-level question's right answer is flagged unless the pair is on
the reviewed allow-list, and an allow-list entry that no longer matches is
flagged too.

Each case builds a small question file with one question per level besides
the pair under test, so only the give-away rule can fire.

Usage: python3 tools/test_check_question_files.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_question_files as cq  # noqa: E402

ASKING = "Which shepherd boy fought Goliath?"
FILLER = [("Which colour is the sky on a clear day?", "Blue"),
          ("How many legs does a spider have?", "Eight"),
          ("Which animal says moo?", "A cow"),
          ("What do bees make?", "Honey")]


def file_bytes(levels):
    """A question file of four levels, each a list of (question, right answer)."""
    lines = []
    for index, level in enumerate(levels):
        for question, right in level:
            wrong = [w for w in ("Red", "Nine", "Grass", "Stone", "Ladder") if w != right][:3]
            lines.append(cq.render_field(question) + "," + "x*" + "".join(a + "*" for a in [right] + wrong))
        if index < cq.LEVELS - 1:
            lines.append("END,END")
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def faults_of(pair_level, allowed=()):
    """Faults of a file holding FILLER plus `pair_level` as its first level."""
    levels = [list(pair_level)] + [[f] for f in FILLER[1:]]
    levels[0].append(FILLER[0])
    room = tuple(len(level) for level in levels)
    faults, _ = cq.check_bytes(file_bytes(levels), room, set(allowed))
    return faults


class GiveAwayTest(unittest.TestCase):
    def test_holding_text_is_matched_as_the_player_reads_it(self):
        cases = [  # (holding question, answer of ASKING, flagged?)
            ("What did David sling at Goliath?", "David", True),
            ("2What did DAVID sling at Goliath?", "David", True),  # any case, after the type marker
            ("3David's sling threw a:", "David", True),  # a possessive is still the word
            ("3Mayflower passengers founded the colony of:", "The Mayflower", True),  # the answer's article left off
            ("Which Davidson wrote this?", "David", False),  # word-bounded
            ("Who was Eve's husband?", "Eve", False),  # answers under four letters are left alone
        ]
        for holding, answer, flagged in cases:
            with self.subTest(holding=holding):
                faults = faults_of([(holding, "A stone"), (ASKING, answer)])
                giveaway = [f for f in faults if "the answer to" in f]
                self.assertEqual(bool(giveaway), flagged, faults)
                if flagged:
                    self.assertEqual(len(giveaway), 1, faults)
                    self.assertIn(repr(ASKING), giveaway[0])

    def test_questions_of_different_levels_are_not_compared(self):
        levels = [[("What did David sling at Goliath?", "A stone")], [(ASKING, "David")],
                  [FILLER[2]], [FILLER[3]]]
        faults, _ = cq.check_bytes(file_bytes(levels), (1, 1, 1, 1))
        self.assertEqual(faults, [])

    def test_allowed_pair_passes_and_a_stale_entry_is_reported(self):
        holding = "What did David sling at Goliath?"
        self.assertEqual(faults_of([(holding, "A stone"), (ASKING, "David")],
                                   allowed={(holding, ASKING)}), [])
        stale = faults_of([("What did the boy sling at Goliath?", "A stone"), (ASKING, "David")],
                          allowed={(holding, ASKING)})
        self.assertEqual(len(stale), 1, stale)
        self.assertIn("no longer flagged", stale[0])


class SourceAgreementTest(unittest.TestCase):
    def test_a_file_that_was_not_rebuilt_from_its_source_is_reported(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder) / "OTTXT.Fil.txt"
            source.write_text("== level 1\nQ: What do bees make?\nA: Honey | Milk | Silk | Wax\n"
                              "== level 2\n== level 3\n== level 4\n", encoding="utf-8")
            built = b"What do bees make?,x*Honey*Milk*Silk*Wax*\r\nEND,END\r\nEND,END\r\nEND,END\r\n"
            path = Path("OTTXT.Fil")
            self.assertEqual(cq.source_faults(path, built, Path(folder)), [])
            stale = cq.source_faults(path, built.replace(b"Silk", b"Salt"), Path(folder))
            self.assertEqual(len(stale), 1, stale)
            self.assertIn("make_question_files.py", stale[0])


class AllowListTest(unittest.TestCase):
    def test_reads_entries_by_file_and_reports_bad_lines(self):
        allowed, faults = cq.read_allow_list(
            "# note\n"
            "\n"
            "OTTXT.Fil | Q one? | Q two? | named in another sense\n"
            "OTTXT.Fil | Q three? | Q four?\n"
            "NOSUCH.Fil | Q one? | Q two? | why\n")
        self.assertEqual(allowed, {"OTTXT.Fil": {("Q one?", "Q two?")}})
        self.assertEqual(len(faults), 2, faults)
        self.assertIn(":4:", faults[0])
        self.assertIn("NOSUCH.Fil", faults[1])

    def test_shipped_allow_list_reads_cleanly(self):
        _, faults = cq.read_allow_list(cq.ALLOW_LIST.read_text(encoding="utf-8"))
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
