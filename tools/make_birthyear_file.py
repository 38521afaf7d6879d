#!/usr/bin/env python3
"""Build the Birthyear Information window's two data files from their sources.

  tools/birthyear/notes.txt  ->  Bhday1.FIL  (the year notes, a record file)
  tools/birthyear/cost.txt   ->  Cost1.Fil   (the five-year cost chart, a text list)

Bhday1.FIL holds one 1100-byte record per year, 1900 to 2025, record n for
year 1899 + n, with no header (126 records, 138600 bytes):

  offset    0 -  499   the "more serious side" note, Windows-1252, one byte per
                       character, left-aligned and padded with spaces to 500
  offset  500 -  999   the "lighter side" note, the same form
  offset 1000 - 1099   not used by the program; written as zero bytes, as the
                       program's own record writer does

Cost1.Fil holds the 100 chart prices as plain numbers, 20 a line separated by
commas, CR LF line ends, one line per item in chart column order: the gallon of
gas, the gallon of milk, the loaf of bread, the new car and the new home, each
line running from 1900 to 1995 in steps of five years.  Value k (from 1) thus
lands in column (k - 1) div 20 + 1, row (k - 1) mod 20 + 1 of the chart.

Usage: make_birthyear_file.py [OUTPUT_DIR]   (default: data/ beside tools/)
Both files come out the same, byte for byte, on every run.  Exit status 0 on
success, 1 with one line per fault in the sources otherwise.
"""

import re
import sys
from pathlib import Path

FIRST_YEAR = 1900
LAST_YEAR = 2025
RECORD_LENGTH = 1100
FIELD_LENGTH = 500
# The editor shows a note's length in red above this many characters, so the
# shipped notes stay at or under it.
MAX_NOTE_LENGTH = 480
NOTE_ENCODING = "cp1252"
SIDES = ("S", "L")  # serious, lighter: the order of the two fields

COST_YEARS = tuple(range(1900, 2000, 5))  # 20 chart rows
COST_ITEMS = ("Gallon of Gas", "Gallon of Milk", "Loaf of Bread", "A New Auto", "A New Home")

TOOLS_DIR = Path(__file__).resolve().parent
NOTES_SOURCE = TOOLS_DIR / "birthyear" / "notes.txt"
COST_SOURCE = TOOLS_DIR / "birthyear" / "cost.txt"
DEFAULT_OUTPUT = TOOLS_DIR.parent / "data"

NOTE_LINE = re.compile(r"^(\d{4}) ([SL]): (.*)$")
NUMBER = re.compile(r"^\d+(\.\d+)?$")


class SourceError(Exception):
    """Faults found in a source file, one message per fault."""

    def __init__(self, faults):
        super().__init__("\n".join(faults))
        self.faults = faults


def _content_lines(path):
    """Yield (line number, text) for every line that is not blank or a comment.

    Sources are UTF-8 (plain ASCII in practice); each note must still fit the
    one-byte code page of the record file, which note_faults checks.
    """
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        raise SourceError([f"{path.name}: not UTF-8 text ({error.reason} at byte {error.start})"])
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            yield number, line


def note_faults(text):
    """Faults of one note's text (empty list when it can be stored)."""
    faults = []
    if not text.strip():
        faults.append("empty note")
    if text != text.strip():
        faults.append("leading or trailing blanks")
    if len(text) > MAX_NOTE_LENGTH:
        faults.append(f"{len(text)} characters, more than {MAX_NOTE_LENGTH}")
    if any(ord(c) < 32 for c in text):
        faults.append("control character")
    try:
        text.encode(NOTE_ENCODING)
    except UnicodeEncodeError:
        faults.append(f"character outside {NOTE_ENCODING}")
    return faults


def read_notes(path=NOTES_SOURCE):
    """Return {year: (serious, lighter)} for every year, or raise SourceError."""
    notes = {}
    faults = []
    for number, line in _content_lines(path):
        match = NOTE_LINE.match(line)
        if not match:
            faults.append(f"{path.name}:{number}: not a 'YYYY S: ...' or 'YYYY L: ...' line")
            continue
        year, side, text = int(match.group(1)), match.group(2), match.group(3)
        where = f"{path.name}:{number}: {year} {side}"
        if not FIRST_YEAR <= year <= LAST_YEAR:
            faults.append(f"{where}: year outside {FIRST_YEAR}-{LAST_YEAR}")
            continue
        if (year, side) in notes:
            faults.append(f"{where}: second note for the same year and side")
            continue
        faults.extend(f"{where}: {fault}" for fault in note_faults(text))
        notes[(year, side)] = text
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        for side in SIDES:
            if (year, side) not in notes:
                faults.append(f"{path.name}: no {side} note for {year}")
    if faults:
        raise SourceError(faults)
    return {year: (notes[(year, "S")], notes[(year, "L")])
            for year in range(FIRST_YEAR, LAST_YEAR + 1)}


def year_record(serious, lighter):
    """The 1100 bytes of one year's record."""
    def field(text):
        return text.encode(NOTE_ENCODING)[:FIELD_LENGTH].ljust(FIELD_LENGTH, b" ")
    record = field(serious) + field(lighter)
    return record + bytes(RECORD_LENGTH - len(record))


def notes_file_bytes(notes):
    return b"".join(year_record(*notes[year]) for year in range(FIRST_YEAR, LAST_YEAR + 1))


def read_costs(path=COST_SOURCE):
    """Return {year: [five price texts]} for the chart years, or raise SourceError."""
    rows = {}
    faults = []
    for number, line in _content_lines(path):
        cells = line.split()
        where = f"{path.name}:{number}"
        if len(cells) != 1 + len(COST_ITEMS):
            faults.append(f"{where}: expected a year and {len(COST_ITEMS)} prices")
            continue
        year, prices = cells[0], cells[1:]
        if not year.isdigit() or int(year) not in COST_YEARS:
            faults.append(f"{where}: year {year} is not a chart year")
            continue
        if int(year) in rows:
            faults.append(f"{where}: second row for {year}")
            continue
        for item, price in zip(COST_ITEMS, prices):
            if not NUMBER.match(price):
                faults.append(f"{where}: {item} price {price!r} is not a plain number")
        rows[int(year)] = prices
    for year in COST_YEARS:
        if year not in rows:
            faults.append(f"{path.name}: no row for {year}")
    if faults:
        raise SourceError(faults)
    return rows


def cost_file_bytes(rows):
    """Cost1.Fil: one line per item (chart column), the years in row order."""
    lines = []
    for column in range(len(COST_ITEMS)):
        lines.append(",".join(rows[year][column] for year in COST_YEARS))
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def main(argv):
    if len(argv) > 2:
        print("usage: make_birthyear_file.py [OUTPUT_DIR]", file=sys.stderr)
        return 2
    out_dir = Path(argv[1]) if len(argv) == 2 else DEFAULT_OUTPUT
    try:
        notes = read_notes()
        costs = read_costs()
    except SourceError as error:
        for fault in error.faults:
            print(fault, file=sys.stderr)
        return 1
    out_dir.mkdir(parents=True, exist_ok=True)
    (out_dir / "Bhday1.FIL").write_bytes(notes_file_bytes(notes))
    (out_dir / "Cost1.Fil").write_bytes(cost_file_bytes(costs))
    print(f"wrote {out_dir / 'Bhday1.FIL'} ({len(notes)} years) and {out_dir / 'Cost1.Fil'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
