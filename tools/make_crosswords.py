#!/usr/bin/env python3
"""Build the forty crossword puzzle files from our own word-and-clue lists.

    tools/crossword/words_easy.txt  ->  Cwpoe1.Fil .. Cwpoe20.Fil  (13 x 8 grid)
    tools/crossword/words_hard.txt  ->  Cwpoh1.Fil .. Cwpoh20.Fil  (18 x 8 grid)

Each grid is filled by placing words one at a time, every new word crossing
the words already there.  A word may only go where it leaves no letters
touching it sideways except at its crossings and where the cells before and
after it are free, so every run of two or more letters in the finished grid
is exactly one placed word.  Each step takes the best-scoring placement
(new letters, crossings, rows and columns reached for the first time, and a
little seeded noise); a puzzle is the best of several such fills.  Words of
earlier puzzles of the same level are left out, so no two puzzles share
answers; a word whose answer shows up in another clue of the puzzle, or
inside another answer (CORN and POPCORN), is never put beside it.

The random generator is seeded from the level and puzzle number, so every
run writes the same bytes.  Before anything is written, every puzzle goes
through the same checks as check_crosswords.py.

With --clues-only the grids of the puzzle files already in DIR are kept and
only their clue texts are taken from the lists again, so a reworded clue
does not lay any grid out afresh.  A clue that would name another answer of
its puzzle stops the run.

Usage: make_crosswords.py [--clues-only] [DIR]   (default: data/ beside tools/)
"""

import random
import sys
from pathlib import Path

import check_crosswords as cw

HERE = Path(__file__).resolve().parent
WORD_LISTS = {"e": HERE / "crossword" / "words_easy.txt",
              "h": HERE / "crossword" / "words_hard.txt"}
# Fills tried per puzzle; the best one is kept.
ATTEMPTS = {"e": 40, "h": 30}
SEED = 20240611
ACROSS, DOWN = 1, 2


class Word:
    __slots__ = ("answer", "clue", "mentions")

    def __init__(self, answer, clue):
        self.answer = answer
        self.clue = clue
        # Answers this clue would give away if they were in the same puzzle.
        words = "".join(c if c.isalpha() else " " for c in clue.upper()).split()
        self.mentions = set(words)
        for w in words:
            for ending in ("ES", "S"):
                if w.endswith(ending):
                    self.mentions.add(w[:-len(ending)])


def load_words(level: str):
    """Read a word list; stop with a message on any entry the puzzles could
    not use."""
    path = WORD_LISTS[level]
    cols, rows = cw.LEVELS[level]
    words, seen, problems = [], set(), []
    for n, line in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 2:
            problems.append(f"{path.name}:{n}: not ANSWER<TAB>clue")
            continue
        answer, clue = parts
        where = f"{path.name}:{n}: {answer}"
        if not (answer.isascii() and answer.isalpha() and answer.isupper()):
            problems.append(f"{where}: answer is not capital letters A-Z")
        elif not cw.MIN_ANSWER_LENGTH <= len(answer) <= max(cols, rows):
            problems.append(f"{where}: answer length {len(answer)} does not fit the grid")
        if answer in seen:
            problems.append(f"{where}: answer listed twice")
        seen.add(answer)
        if not clue or clue != clue.strip() or '"' in clue or not clue.isascii():
            problems.append(f"{where}: clue is empty, padded, not plain ASCII or quoted")
        if cw.clue_mentions(clue, answer):
            problems.append(f"{where}: clue gives the answer away")
        # The clue must fit the clue line in every direction the word can take.
        for down in (False, True):
            if (rows if down else cols) >= len(answer):
                over = cw.clue_line_overflow(level, clue, len(answer), down)
                if over > 0:
                    problems.append(f"{where}: clue is {over:.0f} twips too long "
                                    f"for a {'Down' if down else 'Across'} answer")
        words.append(Word(answer, clue))
    if problems:
        sys.exit("\n".join(problems))
    return words


class Fill:
    """One grid being filled."""

    def __init__(self, cols, rows, words):
        self.cols, self.rows = cols, rows
        self.words = words
        self.letter = [None] * (cols * rows)
        self.covered = [0] * (cols * rows)  # ACROSS and/or DOWN bits
        self.placed = []                    # (word index, start cell, direction)
        self.used = set()
        self.mentioned = set()              # words named in placed clues

    def step(self, direction):
        return 1 if direction == ACROSS else self.cols

    def fits(self, answer, start, direction):
        """(crossings, new letters) when the answer can go there, else None."""
        cols, rows = self.cols, self.rows
        row, col = divmod(start, cols)
        length = len(answer)
        if direction == ACROSS:
            if row < 0 or col < 0 or col + length > cols:
                return None
            before = start - 1 if col > 0 else None
            after = start + length if col + length < cols else None
        else:
            if row < 0 or col < 0 or col >= cols or row + length > rows:
                return None
            before = start - cols if row > 0 else None
            after = start + length * cols if row + length < rows else None
        if before is not None and self.letter[before] is not None:
            return None
        if after is not None and self.letter[after] is not None:
            return None
        step = self.step(direction)
        crossings = new = 0
        for k, ch in enumerate(answer):
            cell = start + k * step
            here = self.letter[cell]
            if here is not None:
                if here != ch or self.covered[cell] & direction:
                    return None
                crossings += 1
                continue
            new += 1
            r, c = divmod(cell, cols)
            if direction == ACROSS:
                if r > 0 and self.letter[cell - cols] is not None:
                    return None
                if r < rows - 1 and self.letter[cell + cols] is not None:
                    return None
            else:
                if c > 0 and self.letter[cell - 1] is not None:
                    return None
                if c < cols - 1 and self.letter[cell + 1] is not None:
                    return None
        if new == 0:
            return None
        return crossings, new

    def allowed(self, index):
        word = self.words[index]
        if index in self.used or word.answer in self.mentioned:
            return False
        for i, _, _ in self.placed:
            other = self.words[i].answer
            # No answer named in the other's clue, none hidden in the other.
            if other in word.mentions or other in word.answer or word.answer in other:
                return False
        return True

    def place(self, index, start, direction):
        answer = self.words[index].answer
        step = self.step(direction)
        for k, ch in enumerate(answer):
            cell = start + k * step
            self.letter[cell] = ch
            self.covered[cell] |= direction
        self.placed.append((index, start, direction))
        self.used.add(index)
        self.mentioned |= self.words[index].mentions

    def count(self, direction):
        return sum(1 for _, _, d in self.placed if d == direction)


def fill_grid(level, words, pool, by_letter, rng):
    """One seeded greedy fill; returns the Fill."""
    cols, rows = cw.LEVELS[level]
    grid = Fill(cols, rows, words)
    first = [i for i in pool if 6 <= len(words[i].answer) <= cols]
    index = first[rng.randrange(len(first))]
    length = len(words[index].answer)
    grid.place(index, rng.randrange(rows) * cols + rng.randrange(cols - length + 1), ACROSS)
    limits = {ACROSS: cw.MAX_ACROSS, DOWN: cw.MAX_DOWN}
    while True:
        rows_used = {cell // cols for cell, ch in enumerate(grid.letter) if ch is not None}
        cols_used = {cell % cols for cell, ch in enumerate(grid.letter) if ch is not None}
        best = None
        tried = set()
        for cell, ch in enumerate(grid.letter):
            if ch is None or grid.covered[cell] == ACROSS | DOWN:
                continue
            direction = DOWN if grid.covered[cell] & ACROSS else ACROSS
            if grid.count(direction) >= limits[direction]:
                continue
            step = grid.step(direction)
            for index, k in by_letter.get(ch, ()):
                start = cell - k * step
                key = (index, start, direction)
                if key in tried:
                    continue
                tried.add(key)
                if direction == ACROSS and start // cols != cell // cols:
                    continue
                answer = words[index].answer
                fit = grid.fits(answer, start, direction)
                if fit is None or not grid.allowed(index):
                    continue
                crossings, new = fit
                reach = 0
                for j in range(len(answer)):
                    r, c = divmod(start + j * step, cols)
                    reach += (r not in rows_used) + (c not in cols_used)
                score = new + crossings + 0.7 * reach + 3 * rng.random()
                if best is None or score > best[0]:
                    best = (score, key)
        if best is None:
            return grid
        grid.place(*best[1])


def to_records(level, grid):
    """The puzzle as (pattern, down clues, across clues) in file order."""
    cols, rows = cw.LEVELS[level]
    starts = sorted({start for _, start, _ in grid.placed})
    number = {start: n for n, start in enumerate(starts, 1)}
    pattern = "".join(
        cw.NUMBERED if cell in number else cw.BLOCK if ch is None else cw.PLAIN
        for cell, ch in enumerate(grid.letter))
    down, across = [], []
    for index, start, direction in sorted(grid.placed, key=lambda p: p[1]):
        word = grid.words[index]
        entry = (str(number[start]), word.answer, word.clue, str(start))
        (down if direction == DOWN else across).append(entry)
    return pattern, down, across


def field(text):
    # A text with a comma is written in double quotes; no text holds a quote.
    assert '"' not in text
    return f'"{text}"' if "," in text else text


def file_bytes(pattern, down, across):
    lines = [",".join(map(field, (pattern, "", "", "")))]
    lines += [",".join(map(field, entry)) for entry in down]
    lines.append(",".join(map(field, (cw.END_MARKER, "", "", ""))))
    lines += [",".join(map(field, entry)) for entry in across]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def quality(level, grid):
    """Score of a finished fill, or None when it breaks a rule."""
    cols, rows = cw.LEVELS[level]
    letters = sum(ch is not None for ch in grid.letter)
    if letters * 100 < cw.MIN_LETTER_PERCENT * cols * rows:
        return None
    for r in range(rows):
        if all(ch is None for ch in grid.letter[r * cols:(r + 1) * cols]):
            return None
    for c in range(cols):
        if all(ch is None for ch in grid.letter[c::cols]):
            return None
    if grid.count(ACROSS) == 0 or grid.count(DOWN) == 0:
        return None
    return letters + 1.5 * len(grid.placed)


def build_level(level, words):
    by_letter = {}
    for index, word in enumerate(words):
        for k, ch in enumerate(word.answer):
            by_letter.setdefault(ch, []).append((index, k))
    taken = set()
    puzzles = []
    for number in range(1, cw.PUZZLES_PER_LEVEL + 1):
        pool = [i for i in range(len(words)) if i not in taken]
        pool_set = set(pool)
        pool_letters = {ch: [(i, k) for i, k in entries if i in pool_set]
                        for ch, entries in by_letter.items()}
        best = None
        for attempt in range(ATTEMPTS[level]):
            rng = random.Random(f"{SEED}-{level}-{number}-{attempt}")
            grid = fill_grid(level, words, pool, pool_letters, rng)
            score = quality(level, grid)
            if score is not None and (best is None or score > best[0]):
                best = (score, grid)
        if best is None:
            sys.exit(f"{cw.puzzle_file_name(level, number)}: no fill met the rules")
        grid = best[1]
        taken |= grid.used
        puzzles.append(to_records(level, grid))
        letters = sum(ch is not None for ch in grid.letter)
        print(f"{cw.puzzle_file_name(level, number)}: {len(grid.placed)} words, "
              f"{letters} of {len(grid.letter)} cells", flush=True)
    print(f"level {level}: {len(taken)} of {len(words)} words used")
    return puzzles


def reclued_level(level, words, directory):
    """The puzzles of a level as they are in `directory`, each clue text
    taken from the word list again."""
    by_answer = {word.answer: word for word in words}
    puzzles, problems = [], []
    for number in range(1, cw.PUZZLES_PER_LEVEL + 1):
        name = cw.puzzle_file_name(level, number)
        faults = []
        parsed = cw.read_puzzle((directory / name).read_bytes(), name, faults)
        if parsed is None or faults:
            sys.exit("\n".join(faults or [f"{name}: cannot be read"]))
        pattern, down, across = parsed
        answers = {record[1] for record in down + across}
        records = ([], [])
        for out, old in zip(records, (down, across)):
            for number_text, answer, _, start_text, _ in old:
                word = by_answer.get(answer)
                if word is None:
                    problems.append(f"{name}: {answer} is no longer in the word list")
                    continue
                named = (answers - {answer}) & word.mentions
                if named:
                    problems.append(f"{name}: the clue of {answer} names {', '.join(sorted(named))}, "
                                    "another answer of the puzzle")
                out.append((number_text, answer, word.clue, start_text))
        puzzles.append((pattern, *records))
    if problems:
        sys.exit("\n".join(problems))
    return puzzles


def main(argv):
    args = argv[1:]
    clues_only = "--clues-only" in args
    args = [a for a in args if a != "--clues-only"]
    out = Path(args[0]) if args else HERE.parent / "data"
    built = {}
    faults = []
    for level in cw.LEVELS:
        words = load_words(level)
        puzzles = reclued_level(level, words, out) if clues_only else build_level(level, words)
        answer_sets = {}
        for number, (pattern, down, across) in enumerate(puzzles, 1):
            name = cw.puzzle_file_name(level, number)
            data = file_bytes(pattern, down, across)
            # Read back through the checker's reader, exactly as shipped.
            cw.check_bytes(data, name, faults)
            parsed = cw.read_puzzle(data, name, faults)
            if parsed is not None:
                answer_sets[number] = set(cw.check_puzzle(level, parsed, name, faults))
            built[name] = data
        cw.check_overlap(level, answer_sets, faults)
    if faults:
        sys.exit("\n".join(faults))
    out.mkdir(parents=True, exist_ok=True)
    for name, data in built.items():
        (out / name).write_bytes(data)
    print(f"wrote {len(built)} puzzle files to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
