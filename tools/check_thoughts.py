#!/usr/bin/env python3
"""Check the two thought files before they ship.

Thought1.Fil holds the general thoughts, one field per record; Thought2.Fil
holds the humorous stories, two fields per record (the set-up, then the rest
of the story).  Both are text list files: every record is one line of quoted
fields separated by commas, lines end in CR LF, the text is Windows-1252, and
an asterisk inside a field starts a new display line.

The window draws each text centred on a display panel at 14 points with no
wrapping of its own, so every display line must fit the panel's width and the
lines together its height.  The smaller panel is the humorous one, 6960 by
2375 twips inside its frame (the general panel is larger).  Widths here are
measured with the advance widths of a wide bold sans-serif face (the bold
DejaVu Sans, table below), which is wider than the usual display fonts:

- one display line at most MAX_LINE_EM em wide: 21 em at 14 points is
  21 x 280 = 5880 twips, about 85 % of the panel, and narrower than the 27
  capital N (22.6 em) that the window's font check keeps inside the panel;
- at most 4 display lines for a general thought and 5 for each part of a
  humorous story; a line is 1.164 em high, so 5 lines take 5 x 1.164 x 280
  = 1630 twips of the 2375.

Other rules: the minimum counts, no empty field or empty display line, no
blank at either end of a display line, no double quote inside a text, no
entry twice and no two entries nearly alike (nor two general thoughts with
the same closing words, nor two stories whose set-ups and punch lines turn on
the same words), none of the words that would
take a thought off-topic (politics, religion, frights, insults or drink), every line
ended by CR LF, no empty line, only Windows-1252 characters.

Usage: check_thoughts.py [GENERAL_FILE HUMOROUS_FILE]
       (default: data/Thought1.Fil and data/Thought2.Fil beside tools/)
Exit status 0 when every rule holds, 1 with one line per fault otherwise.
"""

import difflib
import re
import sys
from itertools import combinations
from pathlib import Path

MIN_ENTRIES = {"general": 200, "humorous": 100}
FIELDS_PER_ENTRY = {"general": 1, "humorous": 2}
MAX_DISPLAY_LINES = {"general": 4, "humorous": 5}
MAX_LINE_EM = 21.0
LINE_HEIGHT_EM = 1.164
FONT_POINTS = 14
TWIPS_PER_POINT = 20
PANEL_TWIPS = (6960, 2375)
LINE_BREAK = "*"

# Advance widths of the characters space (32) to tilde (126) in thousandths
# of an em, bold DejaVu Sans.  Any other character counts as WIDEST_EM.
ASCII_WIDTHS = (
    348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365,
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580,
    1000, 774, 762, 734, 830, 683, 683, 821, 837, 372, 372, 775, 637, 995, 837, 850,
    733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457, 365, 457, 838, 500,
    500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,
    716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838,
)
WIDEST_EM = 1.103

# Whole words that do not belong in a family thought collection.
OFF_TOPIC_WORDS = frozenset("""
    god gods lord jesus christ church bible pray prayer prayers heaven hell devil
    angel angels sin holy blessed blessing blessings amen
    president election elections vote votes voting senator congress parliament
    democrat democrats republican republicans government politics political
    war wars gun guns kill killed killing dead death die dies dying blood bloody
    ghost ghosts zombie zombies vampire vampires skeleton skeletons monster monsters
    witch witches scary scared terror horror nightmare grave graves coffin
    stupid idiot idiots dumb ugly fat loser losers hate hates moron
    beer wine drunk cigarette
""".split())

# Words too common to tell two entries apart (with the knock-knock frame).
COMMON_WORDS = frozenset("""
    a an the and or but so of to in on at by for with from as is are was were be
    been it its it's this that these those you your you're i i'm me my we our us
    he she him her his they them their what who why how when where which do does
    did don't not no yes can could would will i'll if then than there here one
    all just up out about into over more most very too also only have has had
    knock who's there's
""".split())

# Words that only frame a story (who speaks, the riddle's question): two
# stories sharing one of them in the set-up and the rest are still different jokes.
STORY_FRAME_WORDS = frozenset("""
    teacher student says said asks doctor man boy girl mom dad call because well
    good two take fly kind
""".split())
# General thoughts that end in the same three words repeat one saying
# ("one page at a time", "one seed at a time").
SAME_ENDING_WORDS = 3

NEAR_DUPLICATE_RATIO = 0.75      # word-sequence similarity of whole entries
NEAR_DUPLICATE_OVERLAP = 0.5     # distinctive words in common, of both entries' together,
NEAR_DUPLICATE_SHARED = 3        # when they share at least this many
LINE_LAYOUT = {
    1: re.compile(r'"([^"]*)"'),
    2: re.compile(r'"([^"]*)","([^"]*)"'),
}


def char_em(ch: str) -> float:
    code = ord(ch)
    if 32 <= code <= 126:
        return ASCII_WIDTHS[code - 32] / 1000.0
    return WIDEST_EM


def line_em(text: str) -> float:
    """Width of one display line in em of the display font."""
    return sum(char_em(ch) for ch in text)


def em_to_twips(em: float) -> int:
    return round(em * FONT_POINTS * TWIPS_PER_POINT)


class FieldReader:
    """Reads fields with the same rules as the program's text list reader.

    Leading blanks are skipped.  A quoted field runs to the next double
    quote, across commas and line ends; after it everything up to and
    including the next comma, or up to and including the line end, is
    skipped.  A plain field runs to the next comma or line end, trailing
    blanks removed, and its comma or line end is consumed.  The end is
    reached when only blanks, line ends or an end-of-file mark remain.
    """

    def __init__(self, text: str):
        self.text = text
        self.pos = 0

    def at_end(self) -> bool:
        return all(c in " \t\r\n\x1a" for c in self.text[self.pos:])

    def _end_field(self):
        t, n = self.text, len(self.text)
        if self.pos < n and t[self.pos] == ",":
            self.pos += 1
            return
        if self.pos < n and t[self.pos] == "\r":
            self.pos += 1
        if self.pos < n and t[self.pos] == "\n":
            self.pos += 1

    def read_field(self) -> str:
        t, n = self.text, len(self.text)
        while self.pos < n and t[self.pos] in " \t":
            self.pos += 1
        if self.pos >= n:
            return ""
        if t[self.pos] == '"':
            close = t.find('"', self.pos + 1)
            if close < 0:
                close = n
            field = t[self.pos + 1:close]
            self.pos = min(close + 1, n)
            while self.pos < n and t[self.pos] not in ",\r\n":
                self.pos += 1
        else:
            start = self.pos
            while self.pos < n and t[self.pos] not in ",\r\n":
                self.pos += 1
            field = t[start:self.pos].rstrip(" \t")
        self._end_field()
        return field


def words_of(text: str):
    return re.findall(r"[a-z0-9']+", text.lower().replace(LINE_BREAK, " "))


def distinctive_words(text: str):
    return {w for w in words_of(text) if len(w) > 2 and w not in COMMON_WORDS}


def check_display_text(kind: str, where: str, text: str, faults: list):
    """The rules for one field: its lines, their width and their number."""
    if not text.strip():
        faults.append(f"{where}: empty text")
        return
    lines = text.split(LINE_BREAK)
    if len(lines) > MAX_DISPLAY_LINES[kind]:
        faults.append(f"{where}: {len(lines)} display lines, at most "
                      f"{MAX_DISPLAY_LINES[kind]} fit")
    for number, line in enumerate(lines, 1):
        if not line.strip():
            faults.append(f"{where}: display line {number} is empty "
                          f"(an asterisk at an end or two in a row)")
            continue
        if line != line.strip(" "):
            faults.append(f"{where}: display line {number} starts or ends with a blank")
        if "  " in line:
            faults.append(f"{where}: display line {number} has two blanks in a row")
        if any(ord(c) < 32 for c in line):
            faults.append(f"{where}: display line {number} holds a control character")
        width = line_em(line)
        if width > MAX_LINE_EM:
            faults.append(f"{where}: display line {number} is {width:.1f} em wide "
                          f"({em_to_twips(width)} twips), at most {MAX_LINE_EM} em fit: {line}")
    for word in words_of(text):
        if word.strip("'") in OFF_TOPIC_WORDS:
            faults.append(f"{where}: off-topic word '{word}'")


def read_entries(kind: str, path: Path, faults: list):
    """Check the file's layout and return its entries as tuples of fields."""
    name = path.name
    faults_before = len(faults)
    try:
        raw = path.read_bytes()
    except OSError as error:
        faults.append(f"{name}: cannot read: {error}")
        return []
    try:
        text = raw.decode("cp1252")
    except UnicodeDecodeError as error:
        faults.append(f"{name}: byte {error.start} is not a Windows-1252 character")
        text = raw.decode("cp1252", errors="replace")
    if not text.endswith("\r\n"):
        faults.append(f"{name}: the last line is not ended by CR LF")

    fields_per_entry = FIELDS_PER_ENTRY[kind]
    layout = LINE_LAYOUT[fields_per_entry]
    entries = []
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            faults.append(f"{name} line {number}: a CR or LF that is not part of a CR LF")
            continue
        if not line:
            faults.append(f"{name} line {number}: empty line")
            continue
        match = layout.fullmatch(line)
        if not match:
            faults.append(f"{name} line {number}: not {fields_per_entry} quoted field(s) "
                          f"separated by a comma (a double quote inside a text?)")
            continue
        entries.append(match.groups())

    # The program reads fields until the end of the file; it must see
    # exactly the entries above, field for field.
    reader = FieldReader(text)
    fields = []
    while not reader.at_end():
        fields.append(reader.read_field())
    if len(fields) % fields_per_entry:
        faults.append(f"{name}: {len(fields)} fields do not make whole entries "
                      f"of {fields_per_entry}")
    read_back = [tuple(fields[i:i + fields_per_entry])
                 for i in range(0, len(fields) - fields_per_entry + 1, fields_per_entry)]
    if len(faults) == faults_before and read_back != entries:
        faults.append(f"{name}: the program's reader would not see the entries as written")
    return entries


def check_duplicates(kind: str, name: str, entries, faults: list):
    def label(index):
        return f"{name} entry {index + 1} ({' '.join(words_of(entries[index][0])[:5])} ...)"

    parts = ["entry"] + (["set-up", "rest"] if kind == "humorous" else [])
    for part in parts:
        seen = {}
        for index, entry in enumerate(entries):
            text = " ".join(entry) if part == "entry" else entry[parts.index(part) - 1]
            key = " ".join(words_of(text))
            if key in seen:
                faults.append(f"{label(index)}: same {part} as entry {seen[key] + 1}")
            else:
                seen[key] = index

    word_lists = [words_of(" ".join(entry)) for entry in entries]
    distinct = [distinctive_words(" ".join(entry)) for entry in entries]
    for a, b in combinations(range(len(entries)), 2):
        if word_lists[a] == word_lists[b]:
            continue  # reported as the same entry above
        ratio = difflib.SequenceMatcher(None, word_lists[a], word_lists[b],
                                        autojunk=False).ratio()
        shared = len(distinct[a] & distinct[b])
        overlap = shared / len(distinct[a] | distinct[b]) if shared else 0.0
        if ratio >= NEAR_DUPLICATE_RATIO or (shared >= NEAR_DUPLICATE_SHARED
                                             and overlap >= NEAR_DUPLICATE_OVERLAP):
            faults.append(f"{label(b)}: nearly the same as entry {a + 1} "
                          f"(similarity {ratio:.2f}, shared words {overlap:.0%})")


def check_repeated_frames(kind: str, name: str, entries, faults: list):
    """Two entries built on one idea: a general thought's ending, or a story
    whose set-up and punch line both turn on the same words (a ladder to
    reach the high notes, a ladder to go to high school)."""
    if kind == "general":
        seen = {}
        for index, (text,) in enumerate(entries):
            ending = tuple(words_of(text)[-SAME_ENDING_WORDS:])
            if ending in seen:
                faults.append(f"{name} entry {index + 1}: ends like entry {seen[ending] + 1} "
                              f"('{' '.join(ending)}'), the same saying twice")
            else:
                seen[ending] = index
        return
    setups = [distinctive_words(setup) - STORY_FRAME_WORDS for setup, _ in entries]
    rests = [distinctive_words(rest) - STORY_FRAME_WORDS for _, rest in entries]
    for a, b in combinations(range(len(entries)), 2):
        both = (setups[a] & setups[b], rests[a] & rests[b])
        if all(both):
            faults.append(f"{name} entry {b + 1}: the same joke as entry {a + 1} "
                          f"(set-ups share {sorted(both[0])}, punch lines {sorted(both[1])})")


def check_file(kind: str, path: Path, faults: list) -> str:
    entries = read_entries(kind, path, faults)
    name = path.name
    if len(entries) < MIN_ENTRIES[kind]:
        faults.append(f"{name}: {len(entries)} entries, at least {MIN_ENTRIES[kind]} wanted")
    for index, entry in enumerate(entries):
        for part, text in enumerate(entry):
            where = f"{name} entry {index + 1}"
            if kind == "humorous":
                where += " set-up" if part == 0 else " rest"
            check_display_text(kind, where, text, faults)
    check_duplicates(kind, name, entries, faults)
    check_repeated_frames(kind, name, entries, faults)

    texts = [text for entry in entries for text in entry]
    lines = [line for text in texts for line in text.split(LINE_BREAK)]
    widest = max((line_em(line) for line in lines), default=0.0)
    most = max((len(text.split(LINE_BREAK)) for text in texts), default=0)
    return (f"{name}: {len(entries)} {kind} entries; widest line {widest:.1f} em "
            f"({em_to_twips(widest)} of {PANEL_TWIPS[0]} twips), most lines {most} "
            f"({em_to_twips(most * LINE_HEIGHT_EM)} of {PANEL_TWIPS[1]} twips)")


def main(argv) -> int:
    if len(argv) not in (1, 3):
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    if len(argv) == 3:
        paths = [Path(argv[1]), Path(argv[2])]
    else:
        data = Path(__file__).resolve().parent.parent / "data"
        paths = [data / "Thought1.Fil", data / "Thought2.Fil"]
    faults = []
    summaries = [check_file(kind, path, faults)
                 for kind, path in zip(("general", "humorous"), paths)]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    for summary in summaries:
        print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
