#!/usr/bin/env python3
"""Build the two thought files from their readable sources.

Sources (beside this script):
  thoughts/general.txt   -> Thought1.Fil, one field per record
  thoughts/humorous.txt  -> Thought2.Fil, two fields per record
                            (the set-up, then the rest of the story)

Source layout: one entry per block, blocks separated by empty lines, lines
starting with # ignored.  In a humorous block a line holding only -- ends the
set-up.  Every source line starts a new display line; a source line wider
than the display panel is wrapped into the fewest lines that fit, balanced
so the centred lines have about the same width.  Width and line limits are
those of check_thoughts.py.

Output: one record per line, every field in double quotes, the two fields of
a humorous record separated by a comma, display lines joined by an asterisk,
lines ended by CR LF, Windows-1252.

Usage: make_thoughts.py [OUT_DIR]     write both files (default: data/)
       make_thoughts.py --check [DIR] exit 1 if the files there differ from
                                      what the sources build
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep tools/ free of a cache folder
from check_thoughts import (FIELDS_PER_ENTRY, LINE_BREAK,  # noqa: E402
                            MAX_DISPLAY_LINES, MAX_LINE_EM, line_em)

TOOLS = Path(__file__).resolve().parent
OUTPUTS = (("general", TOOLS / "thoughts" / "general.txt", "Thought1.Fil"),
           ("humorous", TOOLS / "thoughts" / "humorous.txt", "Thought2.Fil"))
PART_SEPARATOR = "--"
SPACE_EM = line_em(" ")


class SourceError(Exception):
    pass


# Small words that read badly at the end of a display line, and the cost of
# ending a line with one (or, as a bonus, with a punctuation mark), in the
# same unit as the squared widths (em squared) that measure unevenness.
WEAK_ENDINGS = frozenset("a an the of to in on at by for from with and or but as is "
                         "are was be your my our their his her its that this what "
                         "so than very".split())
WEAK_ENDING_COST = 150.0
PUNCTUATION_BONUS = 60.0


def wrap(line: str, where: str):
    """Split one source line into the fewest display lines that fit,
    choosing among those the split with the most even widths, preferring
    breaks after a punctuation mark and avoiding a small word at a line end."""
    words = line.split()
    widths = [line_em(word) for word in words]
    for word, width in zip(words, widths):
        if width > MAX_LINE_EM:
            raise SourceError(f"{where}: the word '{word}' alone is too wide")

    def span(i, j):  # width of words[i:j] on one line
        return sum(widths[i:j]) + SPACE_EM * (j - i - 1)

    def ending_cost(j):  # a line ending with words[j - 1], before more words
        if j == len(words):
            return 0.0
        last = words[j - 1]
        if last[-1] in ",.;:!?":
            return -PUNCTUATION_BONUS
        return WEAK_ENDING_COST if last.lower() in WEAK_ENDINGS else 0.0

    n = len(words)
    # best[k][j]: least cost (squared widths plus ending costs) of words[:j] on k lines.
    infinity = float("inf")
    best = [[infinity] * (n + 1) for _ in range(n + 1)]
    start = [[0] * (n + 1) for _ in range(n + 1)]
    best[0][0] = 0.0
    for k in range(1, n + 1):
        for j in range(1, n + 1):
            for i in range(j - 1, -1, -1):
                width = span(i, j)
                if width > MAX_LINE_EM:
                    break
                cost = best[k - 1][i] + width * width + ending_cost(j)
                if cost < best[k][j]:
                    best[k][j], start[k][j] = cost, i
        if best[k][n] < infinity:
            lines, j = [], n
            for level in range(k, 0, -1):
                i = start[level][j]
                lines.append(" ".join(words[i:j]))
                j = i
            return lines[::-1]
    raise SourceError(f"{where}: cannot be wrapped")


def check_source_text(text: str, where: str):
    if '"' in text:
        raise SourceError(f"{where}: a double quote would end the field early")
    if LINE_BREAK in text:
        raise SourceError(f"{where}: an asterisk would be read as a line break")
    if "\t" in text:
        raise SourceError(f"{where}: a tab character")
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as error:
        raise SourceError(f"{where}: '{text[error.start]}' is not a Windows-1252 character")


def display_text(kind: str, source_lines, where: str) -> str:
    if not source_lines:
        raise SourceError(f"{where}: empty part")
    lines = []
    for number, line in source_lines:
        check_source_text(line, f"line {number}")
        lines.extend(wrap(line, f"line {number}"))
    if len(lines) > MAX_DISPLAY_LINES[kind]:
        raise SourceError(f"{where}: {len(lines)} display lines after wrapping, at most "
                          f"{MAX_DISPLAY_LINES[kind]} fit: " + " / ".join(lines))
    return LINE_BREAK.join(lines)


def read_source(kind: str, path: Path):
    """Return the entries of a source file as tuples of display texts."""
    blocks, block = [], []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = " ".join(line.split())
        if line.startswith("#"):
            continue
        if line:
            block.append((number, line))
        elif block:
            blocks.append(block)
            block = []
    if block:
        blocks.append(block)

    entries = []
    for block in blocks:
        where = f"entry from line {block[0][0]}"
        if kind == "general":
            if any(line == PART_SEPARATOR for _, line in block):
                raise SourceError(f"{where}: a general thought has no second part")
            entries.append((display_text(kind, block, where),))
        else:
            cuts = [i for i, (_, line) in enumerate(block) if line == PART_SEPARATOR]
            if len(cuts) != 1:
                raise SourceError(f"{where}: needs exactly one {PART_SEPARATOR} line")
            cut = cuts[0]
            entries.append((display_text(kind, block[:cut], where + " (set-up)"),
                            display_text(kind, block[cut + 1:], where + " (rest)")))
    for entry in entries:
        assert len(entry) == FIELDS_PER_ENTRY[kind]
    return entries


def file_bytes(entries) -> bytes:
    records = [",".join(f'"{field}"' for field in entry) for entry in entries]
    return "".join(record + "\r\n" for record in records).encode("cp1252")


def main(argv) -> int:
    args = argv[1:]
    check_only = bool(args) and args[0] == "--check"
    if check_only:
        args = args[1:]
    if len(args) > 1:
        print(__doc__.strip().splitlines()[-4], file=sys.stderr)
        return 2
    out_dir = Path(args[0]) if args else TOOLS.parent / "data"

    stale = []
    for kind, source, name in OUTPUTS:
        try:
            entries = read_source(kind, source)
        except SourceError as error:
            print(f"{source.name}: {error}", file=sys.stderr)
            return 1
        data = file_bytes(entries)
        target = out_dir / name
        if check_only:
            if not target.is_file() or target.read_bytes() != data:
                stale.append(name)
        else:
            target.write_bytes(data)
            print(f"{target.name}: {len(entries)} entries")
    if stale:
        print("not built from the current sources: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
