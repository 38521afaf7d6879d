#!/usr/bin/env python3
"""Check the crossword puzzle files (Cwpoe1.Fil .. Cwpoe20.Fil, Cwpoh1.Fil ..
Cwpoh20.Fil) before they ship.

A puzzle file is a comma/quote-delimited text list read field by field, four
fields per record:

    header        pattern, "", "", ""
    Down clues    number, ANSWER, clue, start cell    (zero or more)
    end marker    END, "", "", ""
    Across clues  number, ANSWER, clue, start cell    (to the end of the file)

The pattern has one character per grid cell, row by row from the top left:
"1" a letter cell where a word starts (it shows the next clue number), "*" a
block, "0" any other letter cell.  A Down word of length L starting at cell s
occupies s, s + columns, ...; an Across word s, s + 1, ... within one row.

The game trusts these files completely, so every rule a player would trip
over is checked here: the words and the pattern agree run for run, numbers
and start cells agree, crossings agree, the grid is well used, clue texts
fit the clue line, and the twenty puzzles of a level do not repeat each
other.

Usage: check_crosswords.py [DIR]   (default: data/ beside tools/)
Exit status 0 when every rule holds, 1 with one line per fault otherwise.
"""

import sys
from pathlib import Path

# Grid geometry per level: file-name letter -> (columns, rows).
LEVELS = {"e": (13, 8), "h": (18, 8)}
PUZZLES_PER_LEVEL = 20
SUBJECT = "o"
MAX_DOWN = 29
MAX_ACROSS = 20
MIN_LETTER_PERCENT = 45
MIN_ANSWER_LENGTH = 3
END_MARKER = "END"
NUMBERED, BLOCK, PLAIN = "1", "*", "0"

# The clue line above the grid shows a blank, the clue and a colon, and the
# entry box for the answer follows right behind the colon: 190 twips a letter
# for an Across answer, 200 for a Down answer, 700 when that comes to less
# than 600.  The line starts 100 twips into the panel and must end, box
# included, within the grid's right edge (13 cells 450 apart and 460 wide
# from 250; 18 cells 330 apart and 340 wide from 210).
CLUE_LINE_LEFT = 100
GRID_RIGHT = {"e": 250 + 12 * 450 + 460, "h": 210 + 17 * 330 + 340}
# Text is measured with Arial/Helvetica advance widths (thousandths of an
# em).  The window places the box by subtracting 1770 twips for the 30
# blanks it appends to the measured line, so one blank is 59 twips; a blank
# is 0.278 em, which fixes the em at about 212 twips.
EM_TWIPS = 1770 / 30 / 0.278
_WIDTHS = {
    " ": 278, "!": 278, "#": 556, "$": 556, "%": 889, "&": 667, "'": 191,
    "(": 333, ")": 333, "*": 389, "+": 584, ",": 278, "-": 333, ".": 278,
    "/": 278, ":": 278, ";": 278, "<": 584, "=": 584, ">": 584, "?": 556,
    "@": 1015, "[": 278, "\\": 278, "]": 278, "^": 469, "_": 556, "`": 333,
}
_WIDTHS.update({d: 556 for d in "0123456789"})
_WIDTHS.update(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                   (667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,
                    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611)))
_WIDTHS.update(zip("abcdefghijklmnopqrstuvwxyz",
                   (556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,
                    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500)))
WIDEST = 1015  # characters outside the table count as wide as "@"

CR, LF, QUOTE, COMMA = 13, 10, 34, 44
BLANKS = (32, 9)


def text_width(text: str) -> float:
    """Estimated width of a text on the clue line, in twips."""
    return sum(_WIDTHS.get(c, WIDEST) for c in text) * EM_TWIPS / 1000


def entry_box_width(answer_length: int, down: bool) -> int:
    width = answer_length * (200 if down else 190)
    return 700 if width < 600 else width


def clue_line_overflow(level: str, clue: str, answer_length: int, down: bool) -> float:
    """Twips by which the clue line and its entry box pass the grid's right
    edge (zero or less when they fit)."""
    right = CLUE_LINE_LEFT + text_width(" " + clue + ":") + entry_box_width(answer_length, down)
    return right - GRID_RIGHT[level]


def puzzle_file_name(level: str, number: int) -> str:
    return f"Cwp{SUBJECT}{level}{number}.Fil"


class FieldReader:
    """Reads fields with the same rules as the program's text list reader.

    A quoted field runs to the next double quote (commas inside are kept);
    after it everything up to and including the next comma, or up to the line
    end, is skipped.  A plain field starts at the first non-blank character
    and runs to the next comma or line end, trailing blanks removed.  The
    line end that closes a field is consumed.  Each field is returned with
    how it was written and what ended it, so that the layout can be checked
    as well as the values.
    """

    def __init__(self, data: bytes):
        self.data = data
        self.pos = 0
        self.line = 1
        self.faults = []

    def at_end(self) -> bool:
        # The program's reader also counts trailing blanks and line ends as
        # the end of the file.
        return all(b in (32, 9, CR, LF, 26) for b in self.data[self.pos:])

    def _peek(self):
        return self.data[self.pos] if self.pos < len(self.data) else None

    def _separator(self) -> str:
        """Eat one comma or one line end after a field; say which it was."""
        c = self._peek()
        if c == COMMA:
            self.pos += 1
            return "comma"
        if c == CR:
            self.pos += 1
            if self._peek() == LF:
                self.pos += 1
            else:
                self.faults.append(f"line {self.line}: line end is CR without LF")
            self.line += 1
            return "line"
        if c == LF:
            self.faults.append(f"line {self.line}: line end is LF without CR")
            self.pos += 1
            self.line += 1
            return "line"
        return "end"

    def read_field(self):
        """Return (text, quoted, separator)."""
        while self._peek() in BLANKS:
            self.pos += 1
        if self._peek() == QUOTE:
            end = self.data.find(b'"', self.pos + 1)
            if end < 0:
                self.faults.append(f"line {self.line}: quoted field is never closed")
                end = len(self.data)
            raw = self.data[self.pos + 1:end]
            if b"\r" in raw or b"\n" in raw:
                self.faults.append(f"line {self.line}: quoted field runs over a line end")
                self.line += raw.count(b"\n")
            self.pos = min(end + 1, len(self.data))
            start = self.pos
            while self._peek() not in (None, COMMA, CR, LF):
                self.pos += 1
            if self.data[start:self.pos].strip(b" \t"):
                self.faults.append(
                    f"line {self.line}: text after a closing quote "
                    "(a double quote inside a text?)")
            quoted = True
        else:
            start = self.pos
            while self._peek() not in (None, COMMA, CR, LF):
                self.pos += 1
            raw = self.data[start:self.pos].rstrip(b" \t")
            quoted = False
        return raw.decode("cp1252", errors="replace"), quoted, self._separator()


def check_bytes(data: bytes, where: str, faults: list):
    """Faults of the file as bytes: code page and line ends."""
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as e:
        faults.append(f"{where}: byte {e.start} is not a Windows-1252 character")
    if not data.endswith(b"\r\n"):
        faults.append(f"{where}: the last line is not ended by CR LF")
    if b"\r\n\r\n" in data or data.startswith(b"\r\n"):
        faults.append(f"{where}: empty line")


def read_puzzle(data: bytes, where: str, faults: list):
    """Parse one puzzle file.  Returns (pattern, down, across) where down and
    across are lists of (number text, answer, clue, start text, line); None
    when the file is too broken to go on."""
    reader = FieldReader(data)

    def record():
        line = reader.line
        fields = []
        for k in range(4):
            if reader.at_end():
                faults.append(f"{where} line {line}: record ends after {k} of 4 fields")
                return None
            text, quoted, sep = reader.read_field()
            want = "line" if k == 3 else "comma"
            if sep != want and not (k == 3 and sep == "end"):
                faults.append(f"{where} line {line}: field {k + 1} of 4 is followed by a "
                              f"{'line end' if sep == 'line' else sep}, not a "
                              f"{'line end' if want == 'line' else want}")
            # (A plain field cannot hold a comma: one unquoted comma splits
            # the text and shifts every later field, reported above.)
            if quoted and "," not in text:
                faults.append(f"{where} line {line}: field {k + 1} is quoted without a comma in it")
            fields.append(text)
        fields.append(line)
        return fields

    header = record()
    if header is None:
        return None
    if any(header[1:4]):
        faults.append(f"{where}: header fields 2 to 4 are not empty")
    down = []
    while True:
        rec = record()
        if rec is None:
            faults.append(f"{where}: no {END_MARKER} record after the Down clues")
            return None
        if rec[0] == END_MARKER:
            if any(rec[1:4]):
                faults.append(f"{where} line {rec[4]}: {END_MARKER} record has non-empty fields")
            break
        down.append(rec)
    across = []
    while not reader.at_end():
        rec = record()
        if rec is None:
            break
        across.append(rec)
    for fault in reader.faults:
        faults.append(f"{where} {fault}")
    return header[0], down, across


def runs(letter, cols: int, rows: int, down: bool):
    """Maximal runs of two or more letter cells: list of (start, length)."""
    out = []
    outer = range(cols) if down else range(rows)
    for o in outer:
        cells = [o + k * cols for k in range(rows)] if down else [o * cols + k for k in range(cols)]
        k = 0
        while k < len(cells):
            if letter[cells[k]]:
                j = k
                while j < len(cells) and letter[cells[j]]:
                    j += 1
                if j - k >= 2:
                    out.append((cells[k], j - k))
                k = j
            else:
                k += 1
    return out


# Endings taken off a clue word or an answer to find the word they are made
# from (BAKES, BAKER and BAKING all come from BAKE; PIES from PIE).
_ENDINGS = ("IES", "IED", "ING", "ERS", "EST", "ED", "ER", "ES", "S", "LY", "D", "Y")
# Short words that begin or end many answers without giving them away
# (HAND and "and", THEATRE and "the").
_SMALL_WORDS = {
    "ALL", "AND", "ANY", "ARE", "BUT", "CAN", "FOR", "HAD", "HAS", "HER", "HIS", "HOW",
    "ITS", "MAY", "NOT", "OFF", "ONE", "OUR", "OUT", "SHE", "THE", "USE", "WAS", "WHO",
    "WHY", "YOU",
}


def word_forms(word: str) -> set:
    """The word and the words it may be made from by a common ending: SWIMMING
    gives SWIMM, SWIM and SWIMME; BERRIES gives BERRY; ROME gives ROM (ROMAN)."""
    forms = {word}
    if word.endswith("E"):
        forms.add(word[:-1])  # ROME in ROMAN
    for ending in _ENDINGS:
        if word.endswith(ending) and len(word) - len(ending) >= 3:
            base = word[:-len(ending)] + ("Y" if ending in ("IES", "IED") else "")
            forms |= {base, base + "E"}
            if base[-1] == base[-2]:
                forms.add(base[:-1])
    return {f for f in forms if len(f) >= 3}


def clue_giveaway(clue: str, answer: str):
    """The word of a clue that gives its answer away, or None. A clue gives
    its answer away when one of its words
    - comes from the same word as the answer (SHORT for SHORTS, BAKES for BAKER);
    - is a part the answer begins or ends with (PIG for PIGLET, SNOW or MAN for
      SNOWMAN, FIRES for FIREFIGHTER), short common words aside;
    - begins or ends with the whole answer (BACKPACK for BACK, HEAR for EAR)."""
    answer = answer.upper()
    answer_forms = word_forms(answer)
    words = "".join(c if c.isalpha() else " " for c in clue.upper()).split()
    for word in words:
        forms = word_forms(word)
        if forms & answer_forms:
            return word
        if any(f != answer and f not in _SMALL_WORDS and (answer.startswith(f) or answer.endswith(f))
               for f in forms):
            return word
        if word.startswith(answer) or word.endswith(answer):
            return word
    return None


def clue_mentions(clue: str, answer: str) -> bool:
    """True when a clue gives its answer away (see clue_giveaway)."""
    return clue_giveaway(clue, answer) is not None


def check_puzzle(level: str, parsed, where: str, faults: list):
    """Check one parsed puzzle; returns its list of answers."""
    cols, rows = LEVELS[level]
    cells = cols * rows
    pattern, down, across = parsed
    if len(pattern) != cells:
        faults.append(f"{where}: pattern has {len(pattern)} characters, the grid {cells} cells")
        return [r[1] for r in down + across]
    bad = sorted(set(pattern) - {NUMBERED, BLOCK, PLAIN})
    if bad:
        faults.append(f"{where}: pattern holds characters other than 1, 0 and *: {''.join(bad)}")
    is_letter = [ch != BLOCK for ch in pattern]

    if len(down) > MAX_DOWN:
        faults.append(f"{where}: {len(down)} Down clues, at most {MAX_DOWN} fit")
    if len(across) > MAX_ACROSS:
        faults.append(f"{where}: {len(across)} Across clues, at most {MAX_ACROSS} fit")
    if not down or not across:
        faults.append(f"{where}: needs both Down and Across clues")

    # Running numbers of the numbered cells, in cell order.
    number_of = {}
    for i, ch in enumerate(pattern):
        if ch == NUMBERED:
            number_of[i] = len(number_of) + 1

    letters = [None] * cells
    owners = [0] * cells  # how many answers pass through each cell
    placed = {}           # (start, down) -> answer length
    starts = set()
    answers = []
    for is_down, records in ((True, down), (False, across)):
        name = "Down" if is_down else "Across"
        previous = 0
        for number_text, answer, clue, start_text, line in records:
            at = f"{where} line {line} ({name} {number_text})"
            answers.append(answer)
            if not (number_text.isdigit() and str(int(number_text)) == number_text):
                faults.append(f"{at}: number is not a plain decimal")
                continue
            if not (start_text.isdigit() and str(int(start_text)) == start_text):
                faults.append(f"{at}: start cell is not a plain decimal")
                continue
            number, start = int(number_text), int(start_text)
            if number <= previous:
                faults.append(f"{at}: clue numbers do not rise in file order")
            previous = number
            if not answer.isascii() or not answer.isalpha() or not answer.isupper():
                faults.append(f"{at}: answer {answer!r} is not capital letters A-Z")
                continue
            if len(answer) < MIN_ANSWER_LENGTH:
                faults.append(f"{at}: answer {answer} is shorter than {MIN_ANSWER_LENGTH}")
            if not clue or clue != clue.strip():
                faults.append(f"{at}: clue is empty or has blanks at its ends")
            if '"' in clue:
                faults.append(f"{at}: clue holds a double quote")
            try:
                clue.encode("cp1252")
            except UnicodeEncodeError:
                faults.append(f"{at}: clue has a character outside Windows-1252")
            giveaway = clue_giveaway(clue, answer)
            if giveaway:
                faults.append(f"{at}: clue gives away its answer {answer} ({giveaway.lower()})")
            over = clue_line_overflow(level, clue, len(answer), is_down)
            if over > 0:
                faults.append(f"{at}: clue line with the entry box is {over:.0f} twips "
                              "wider than the grid")
            if start >= cells:
                faults.append(f"{at}: start cell {start} is outside the grid")
                continue
            row, col = divmod(start, cols)
            if (row + len(answer) > rows) if is_down else (col + len(answer) > cols):
                faults.append(f"{at}: {answer} runs off the grid")
                continue
            if start not in number_of:
                faults.append(f"{at}: start cell {start} is not a numbered cell")
            elif number_of[start] != number:
                faults.append(f"{at}: cell {start} carries number {number_of[start]}, "
                              f"not {number}")
            if (start, is_down) in placed:
                faults.append(f"{at}: a second {name} word starts at cell {start}")
            placed[(start, is_down)] = len(answer)
            starts.add(start)
            step = cols if is_down else 1
            for k, ch in enumerate(answer):
                cell = start + k * step
                if not is_letter[cell]:
                    faults.append(f"{at}: letter {k + 1} of {answer} is on a block (cell {cell})")
                elif letters[cell] not in (None, ch):
                    faults.append(f"{at}: {answer} puts {ch} in cell {cell}, "
                                  f"which another word fills with {letters[cell]}")
                letters[cell] = ch
                owners[cell] += 1

    # Numbered cells are exactly the start cells.
    for cell in sorted(set(number_of) - starts):
        faults.append(f"{where}: numbered cell {cell} starts no word")

    # Every run of two or more letter cells is exactly one clued word.
    for is_down in (True, False):
        name = "Down" if is_down else "Across"
        run_list = runs(is_letter, cols, rows, is_down)
        for start, length in run_list:
            got = placed.get((start, is_down))
            if got is None:
                faults.append(f"{where}: {name} run of {length} cells from cell {start} "
                              "has no clue")
            elif got != length:
                faults.append(f"{where}: {name} word at cell {start} has {got} letters, "
                              f"its run {length}")
        run_starts = {s for s, _ in run_list}
        for (start, d), _ in placed.items():
            if d == is_down and start not in run_starts:
                faults.append(f"{where}: {name} word at cell {start} does not start a run")

    # Every letter cell is part of a word; every word crosses another.
    for cell in range(cells):
        if is_letter[cell] and owners[cell] == 0:
            faults.append(f"{where}: letter cell {cell} belongs to no word")
    for (start, is_down), length in placed.items():
        step = cols if is_down else 1
        if all(owners[start + k * step] < 2 for k in range(length)):
            faults.append(f"{where}: the {'Down' if is_down else 'Across'} word at cell "
                          f"{start} crosses no other word")

    # The grid is used well.
    count = sum(is_letter)
    if count * 100 < MIN_LETTER_PERCENT * cells:
        faults.append(f"{where}: {count} of {cells} cells hold letters, "
                      f"under {MIN_LETTER_PERCENT} %")
    for r in range(rows):
        if not any(is_letter[r * cols:(r + 1) * cols]):
            faults.append(f"{where}: row {r + 1} is empty")
    for c in range(cols):
        if not any(is_letter[c::cols]):
            faults.append(f"{where}: column {c + 1} is empty")

    seen = set()
    for answer in answers:
        if answer in seen:
            faults.append(f"{where}: answer {answer} appears twice")
        seen.add(answer)
    return answers


def check_overlap(level: str, answer_sets: dict, faults: list):
    """No two puzzles of a level share more than a third of their answers."""
    numbers = sorted(answer_sets)
    for i, a in enumerate(numbers):
        for b in numbers[i + 1:]:
            shared = answer_sets[a] & answer_sets[b]
            smaller = min(len(answer_sets[a]), len(answer_sets[b]))
            if len(shared) * 3 > smaller:
                faults.append(f"{puzzle_file_name(level, a)} and {puzzle_file_name(level, b)} "
                              f"share {len(shared)} of {smaller} answers: "
                              + " ".join(sorted(shared)))


def check_file(path: Path, level: str, faults: list):
    data = path.read_bytes()
    check_bytes(data, path.name, faults)
    parsed = read_puzzle(data, path.name, faults)
    if parsed is None:
        return []
    return check_puzzle(level, parsed, path.name, faults)


def check_directory(directory: Path) -> list:
    faults = []
    for level in LEVELS:
        answer_sets = {}
        for number in range(1, PUZZLES_PER_LEVEL + 1):
            path = directory / puzzle_file_name(level, number)
            if not path.is_file():
                faults.append(f"{path.name}: missing")
                continue
            answer_sets[number] = set(check_file(path, level, faults))
        check_overlap(level, answer_sets, faults)
    return faults


def main(argv):
    directory = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    faults = check_directory(directory)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} fault(s)", file=sys.stderr)
        return 1
    print(f"{len(LEVELS) * PUZZLES_PER_LEVEL} crossword puzzle files pass")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
