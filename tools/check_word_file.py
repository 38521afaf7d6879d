#!/usr/bin/env python3
"""Check the Word Scrambler's word file (WscOtxt.Fil) before it ships.

The file is a comma/quote-delimited text list read field by field, two fields
per record (word, help line), in six level sections.  Levels 1-5 each end with
a marker record whose first field is exactly END; level 6 runs to the end of
the file.  The game cannot play a word whose scramble can never differ from
it, and its tables have fixed room per level, so those limits are checked
here rather than discovered by a player.  The shipped file fills every level
to the table's room, so a level with fewer words is reported too.

A player is judged right only when typing the very word, so a word whose
letters also spell another common word (LEMON and MELON) would be marked
wrong for a fair answer.  Every word is looked up in a word list (one word a
line, such as Debian's wamerican) for other words made of the same letters.

Usage: check_word_file.py [--words LIST] [PATH]
  PATH   the word file (default: data/WscOtxt.Fil beside tools/)
  LIST   the word list (default: /usr/share/dict/american-english)
Exit status 0 when every rule holds, 1 with one line per fault otherwise.
"""

import argparse
import sys
from collections import defaultdict
from pathlib import Path

# Room in the game's word tables, levels 1 to 6.
LEVEL_CAPACITY = (39, 39, 40, 39, 39, 40)
MAX_WORD_LENGTH = 30
END_MARKER = "END"
DEFAULT_WORD_LIST = Path("/usr/share/dict/american-english")
# Words of the list that share their letters with a word of the file but that
# no player would think of typing: rare or technical words.
RARE_ANAGRAMS = frozenset({
    "AUSTERER",   # TREASURE
    "DERANGING",  # GARDENING
    "PLATEN",     # PLANET
    "TIKE",       # KITE
    "WHEAL",      # WHALE
})
CR, LF, QUOTE, COMMA = 13, 10, 34, 44
BLANKS = (32, 9)


class FieldReader:
    """Reads fields with the same rules as the program's text list reader.

    A quoted field runs to the next double quote (commas inside are kept);
    after it everything up to and including the next comma, or up to the line
    end, is skipped.  A plain field starts at the first non-blank character
    and runs to the next comma or line end, trailing blanks removed.  The line
    end (CR LF) that closes a field is consumed, so at_end() is true right
    after the last field of a file that ends with CR LF.
    """

    def __init__(self, data: bytes):
        self.data = data
        self.pos = 0
        self.line = 1
        # Faults of layout that the reader itself tolerates but that would
        # silently change a record (a stray quote cuts a help line short).
        self.layout_faults = []

    def at_end(self) -> bool:
        return self.pos >= len(self.data)

    def _peek(self):
        return self.data[self.pos] if self.pos < len(self.data) else None

    def _consume_separator(self):
        """Eat one comma or one line end after a field."""
        c = self._peek()
        if c == COMMA:
            self.pos += 1
        elif c == CR:
            self.pos += 1
            if self._peek() == LF:
                self.pos += 1
            self.line += 1
        elif c == LF:
            self.pos += 1
            self.line += 1

    def read_field(self):
        """Return (text, line number where the field starts)."""
        while self._peek() in BLANKS:
            self.pos += 1
        start_line = self.line
        if self._peek() == QUOTE:
            end = self.data.find(b'"', self.pos + 1)
            if end < 0:
                self.layout_faults.append(f"line {start_line}: quoted field is never closed")
                end = len(self.data)
            raw = self.data[self.pos + 1:end]
            self.line += raw.count(b"\n")
            self.pos = min(end + 1, len(self.data))
            # Skip to the next comma or line end; anything but blanks here
            # means a quote inside the text ended the field too early.
            skip_start = self.pos
            while self._peek() not in (None, COMMA, CR, LF):
                self.pos += 1
            skipped = self.data[skip_start:self.pos]
            if skipped.strip(b" \t"):
                self.layout_faults.append(
                    f"line {start_line}: text after the closing quote is lost: "
                    f"{skipped.decode('latin-1')!r} (a double quote inside a field?)")
            self._consume_separator()
            return raw.decode("latin-1"), start_line
        begin = self.pos
        while self._peek() not in (None, COMMA, CR, LF):
            self.pos += 1
        raw = self.data[begin:self.pos].rstrip(b" \t")
        self._consume_separator()
        return raw.decode("latin-1"), start_line


def read_word_list(path: Path):
    """Return the list's common words in capitals, grouped by their sorted letters.

    Names (entries with a capital letter), possessives and words with accents
    are left out: only plain lower-case words count.
    """
    by_letters = defaultdict(set)
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        word = line.strip()
        if word.isascii() and word.isalpha() and word.islower():
            word = word.upper()
            by_letters["".join(sorted(word))].add(word)
    return by_letters


def anagram_faults(levels, by_letters):
    """Faults for words whose letters also spell another word of the list or file."""
    faults = []
    in_file = defaultdict(set)
    for entries in levels:
        for word, _, _ in entries:
            in_file["".join(sorted(word))].add(word)
    for number, entries in enumerate(levels, start=1):
        for word, _, line in entries:
            letters = "".join(sorted(word))
            others = (by_letters.get(letters, set()) | in_file[letters]) - {word} - RARE_ANAGRAMS
            if others:
                faults.append(f"line {line} (level {number}) {word!r}: the same letters spell "
                              f"{', '.join(sorted(others))}; a player typing that would be judged wrong")
    return faults


def check_bytes(data: bytes, by_letters=None):
    """Return (faults, words per level) for the contents of a word file.

    by_letters is a word list from read_word_list(); without one, words are
    only checked against each other for shared letters.
    """
    faults = []

    if any(b > 127 for b in data):
        first = next(i for i, b in enumerate(data) if b > 127)
        faults.append(f"byte {first}: non-ASCII character (code {data[first]})")
    terminated_lines = data.split(b"\n")[:-1]  # the rest after the last LF is checked below
    for number, line in enumerate(terminated_lines, start=1):
        if not line.endswith(b"\r"):
            faults.append(f"line {number}: line ends with LF, not CR LF")
            break
        if b"\r" in line[:-1]:
            faults.append(f"line {number}: CR without LF")
            break
    if data and not data.endswith(b"\r\n"):
        faults.append("the file does not end with CR LF")
    if b"\r\n\r\n" in data:
        faults.append("the file holds an empty line (it would read as an empty record)")

    reader = FieldReader(data)
    levels = [[] for _ in LEVEL_CAPACITY]
    level = 0
    while not reader.at_end():
        word, line = reader.read_field()
        if reader.at_end():
            faults.append(f"line {line}: record has a word but no help line")
            break
        help_line, _ = reader.read_field()
        if word == END_MARKER and level < len(LEVEL_CAPACITY) - 1:
            level += 1
            continue
        levels[level].append((word, help_line, line))
    faults.extend(reader.layout_faults)

    if level < len(LEVEL_CAPACITY) - 1:
        faults.append(f"only {level} {END_MARKER} markers found; levels 1-5 each need one")

    seen = {}
    for number, (entries, capacity) in enumerate(zip(levels, LEVEL_CAPACITY), start=1):
        if not entries:
            faults.append(f"level {number}: no words")
        if len(entries) != capacity:
            # More words do not fit the game's table; fewer leave a shipped
            # level short of the variety it is meant to have.
            faults.append(f"level {number}: {len(entries)} words, must be exactly {capacity}")
        for word, help_line, line in entries:
            where = f"line {line} (level {number}) {word!r}"
            if word == END_MARKER:
                faults.append(f"{where}: {END_MARKER} in level 6 would be played as a word")
            if not word or not all("A" <= c <= "Z" for c in word):
                faults.append(f"{where}: word must be capital letters A-Z only")
            if len(set(word)) < 2:
                faults.append(f"{where}: word needs at least two different characters")
            if len(word) > MAX_WORD_LENGTH:
                faults.append(f"{where}: word longer than {MAX_WORD_LENGTH} characters")
            if word in seen:
                faults.append(f"{where}: duplicate of line {seen[word]}")
            seen.setdefault(word, line)
            if not help_line.strip():
                faults.append(f"{where}: empty help line")
            elif word and word.upper() in help_line.upper():
                faults.append(f"{where}: help line gives the word away: {help_line!r}")
            if "\r" in help_line or "\n" in help_line:
                faults.append(f"{where}: help line spans a line end")

    faults.extend(anagram_faults(levels, by_letters or {}))
    return faults, [len(entries) for entries in levels]


def main(argv):
    parser = argparse.ArgumentParser(description="Check the Word Scrambler's word file.")
    parser.add_argument("path", nargs="?", type=Path,
                        default=Path(__file__).resolve().parent.parent / "data" / "WscOtxt.Fil",
                        help="the word file (default: data/WscOtxt.Fil)")
    parser.add_argument("--words", type=Path, default=DEFAULT_WORD_LIST,
                        help=f"word list, one word a line (default: {DEFAULT_WORD_LIST})")
    parser.add_argument("--skip-without-words", action="store_true",
                        help="exit 77 (skipped, for CTest) instead of 1 when the word list cannot be read")
    args = parser.parse_args(argv[1:])
    path = args.path
    try:
        data = path.read_bytes()
    except OSError as error:
        print(f"{path}: cannot read: {error.strerror}", file=sys.stderr)
        return 1
    try:
        by_letters = read_word_list(args.words)
    except OSError as error:
        print(f"{args.words}: cannot read the word list: {error.strerror} "
              "(install the wamerican package, or name a list with --words)", file=sys.stderr)
        return 77 if args.skip_without_words else 1
    faults, counts = check_bytes(data, by_letters)
    if faults:
        for fault in faults:
            print(f"{path}: {fault}", file=sys.stderr)
        print(f"{path}: FAILED ({len(faults)} faults)", file=sys.stderr)
        return 1
    shown = ", ".join(f"{n}/{c}" for n, c in zip(counts, LEVEL_CAPACITY))
    print(f"{path}: OK, words per level {shown}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
