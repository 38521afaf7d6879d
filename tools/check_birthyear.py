#!/usr/bin/env python3
"""Check the Birthyear Information window's data files before they ship.

Bhday1.FIL (the year notes, one 1100-byte record per year 1900-2025):
  - exactly 126 records, 138600 bytes;
  - in every record both 500-byte fields hold Windows-1252 text padded with
    spaces, with no zero byte or control character inside, and neither note
    is empty or longer than 480 characters once the padding is removed;
  - bytes 1000-1099 of every record are zero.

Cost1.Fil (the five-year cost chart):
  - read with the program's text list rules (quoted or plain fields, commas
    and line ends), it yields exactly 100 values, each a plain number;
  - ASCII, every line ended by CR LF.

When the sources in tools/birthyear/ are present, both files must also be
exactly what tools/make_birthyear_file.py builds from them, so a source edit
that was never rebuilt is caught.

Facts once filed under the wrong year, or worded wrongly, must not come back:
every note is matched against MISDATED (a year, a pattern and the correction),
and the prices in COST_RANGES must lie within their known range.

Usage: check_birthyear.py [DATA_DIR]   (default: data/ beside tools/)
Exit status 0 when every rule holds, 1 with one line per fault otherwise.
"""

import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
import make_birthyear_file as builder  # noqa: E402  (the layout constants and the builder)

YEARS = builder.LAST_YEAR - builder.FIRST_YEAR + 1
NUMBER = re.compile(r"^\d+(\.\d+)?$")
COST_VALUES = len(builder.COST_YEARS) * len(builder.COST_ITEMS)

# (year or None for any year, pattern, what is right).
MISDATED = (
    (1991, r"first animated (feature |film )?(film )?(to be )?nominated for (the Academy Award for )?Best Picture",
     "the Best Picture nomination came in February 1992"),
    (2024, r"Eras Tour became the highest-grossing", "it passed every other tour in December 2023"),
    (1941, r"Captain America", "the first issue went on sale in December 1940"),
    (None, r"first (plastic|polymer) (bank)?note",
     "the first plastic (Tyvek) notes came out in 1983; Australia's 1988 note was the first of polypropylene"),
    (1989, r"Simpsons[^.]*weekly", "the weekly series began in January 1990"),
    (1931, r"Statute of Westminster (gave|made) [^.(]*Australia",
     "Australia adopted the Statute of Westminster in 1942"),
)

# (chart year, item column from 0, lowest, highest): prices known for certain.
COST_RANGES = (
    (1925, 3, 260, 300, "the common new car (a Model T) cost about $260-$300 in 1925"),
)


def check_notes_file(data):
    faults = []
    expected = YEARS * builder.RECORD_LENGTH
    if len(data) != expected:
        faults.append(f"Bhday1.FIL: {len(data)} bytes, expected {expected} "
                      f"({YEARS} records of {builder.RECORD_LENGTH})")
    for index in range(min(len(data) // builder.RECORD_LENGTH, YEARS)):
        record = data[index * builder.RECORD_LENGTH:(index + 1) * builder.RECORD_LENGTH]
        year = builder.FIRST_YEAR + index
        for side, start in (("serious", 0), ("lighter", builder.FIELD_LENGTH)):
            where = f"Bhday1.FIL: record {index + 1} ({year}) {side} note"
            raw = record[start:start + builder.FIELD_LENGTH].rstrip(b" ")
            try:
                text = raw.decode(builder.NOTE_ENCODING)
            except UnicodeDecodeError:
                faults.append(f"{where}: byte outside {builder.NOTE_ENCODING}")
                continue
            if any(ord(c) < 32 for c in text):
                faults.append(f"{where}: zero byte or control character")
            elif not text.strip():
                faults.append(f"{where}: empty")
            elif len(text) > builder.MAX_NOTE_LENGTH:
                faults.append(f"{where}: {len(text)} characters, "
                              f"more than {builder.MAX_NOTE_LENGTH}")
        if any(record[2 * builder.FIELD_LENGTH:]):
            faults.append(f"Bhday1.FIL: record {index + 1} ({year}): bytes after the two "
                          "notes are not zero")
    return faults


def check_note_facts(notes):
    """Faults for notes that repeat a fact known to be misdated or misworded."""
    faults = []
    for year, (serious, lighter) in notes.items():
        for side, text in (("serious", serious), ("lighter", lighter)):
            for wrong_year, pattern, correction in MISDATED:
                if wrong_year in (None, year) and re.search(pattern, text, re.IGNORECASE):
                    faults.append(f"sources: {year} {side} note: {correction}")
    return faults


def check_cost_ranges(costs):
    faults = []
    for year, column, lowest, highest, why in COST_RANGES:
        price = float(costs[year][column])
        if not lowest <= price <= highest:
            faults.append(f"sources: {year} {builder.COST_ITEMS[column]} {price:g}: {why}")
    return faults


def text_list_fields(data):
    """Split a text list file into fields the way the program's reader does."""
    fields = []
    pos = 0
    size = len(data)

    def skip_separator(p):
        if p < size and data[p] == ord(","):
            return p + 1
        if p < size and data[p] == 13:
            p += 1
        if p < size and data[p] == 10:
            p += 1
        return p

    while True:
        # The reader's end test: only blanks, line ends or an end-of-file mark remain.
        if all(c in b" \t\r\n\x1a" for c in data[pos:]):
            return fields
        while pos < size and data[pos] in b" \t":
            pos += 1
        if data[pos] == ord('"'):
            close = data.find(b'"', pos + 1)
            close = size if close < 0 else close
            fields.append(data[pos + 1:close].decode("latin-1"))
            pos = min(close + 1, size)
            while pos < size and data[pos] not in b",\r\n":
                pos += 1
        else:
            start = pos
            while pos < size and data[pos] not in b",\r\n":
                pos += 1
            fields.append(data[start:pos].decode("latin-1").rstrip(" \t"))
        pos = skip_separator(pos)


def check_cost_file(data):
    faults = []
    if any(c > 127 for c in data):
        faults.append("Cost1.Fil: byte outside ASCII")
    lines = data.split(b"\n")
    if lines[-1] != b"":
        faults.append("Cost1.Fil: last line has no CR LF")
    for number, line in enumerate(lines[:-1], 1):
        if not line.endswith(b"\r") or b"\r" in line[:-1]:
            faults.append(f"Cost1.Fil: line {number} not ended by CR LF")
    values = text_list_fields(data)
    if len(values) != COST_VALUES:
        faults.append(f"Cost1.Fil: {len(values)} values, expected {COST_VALUES}")
    for k, value in enumerate(values, 1):
        if not NUMBER.match(value):
            faults.append(f"Cost1.Fil: value {k} {value!r} is not a plain number")
    return faults


def check_against_sources(notes_data, cost_data):
    """Faults when the files differ from what the sources build."""
    try:
        notes = builder.read_notes()
        costs = builder.read_costs()
    except builder.SourceError as error:
        return [f"sources: {fault}" for fault in error.faults]
    faults = check_note_facts(notes) + check_cost_ranges(costs)
    if notes_data != builder.notes_file_bytes(notes):
        faults.append(f"Bhday1.FIL: differs from {builder.NOTES_SOURCE.name}; "
                      "run tools/make_birthyear_file.py")
    if cost_data != builder.cost_file_bytes(costs):
        faults.append(f"Cost1.Fil: differs from {builder.COST_SOURCE.name}; "
                      "run tools/make_birthyear_file.py")
    return faults


def main(argv):
    if len(argv) > 2:
        print("usage: check_birthyear.py [DATA_DIR]", file=sys.stderr)
        return 2
    data_dir = Path(argv[1]) if len(argv) == 2 else builder.DEFAULT_OUTPUT
    faults = []
    contents = {}
    for name in ("Bhday1.FIL", "Cost1.Fil"):
        try:
            contents[name] = (data_dir / name).read_bytes()
        except OSError as error:
            faults.append(f"{name}: cannot read ({error.strerror})")
    if "Bhday1.FIL" in contents:
        faults += check_notes_file(contents["Bhday1.FIL"])
    if "Cost1.Fil" in contents:
        faults += check_cost_file(contents["Cost1.Fil"])
    if len(contents) == 2 and builder.NOTES_SOURCE.exists() and builder.COST_SOURCE.exists():
        faults += check_against_sources(contents["Bhday1.FIL"], contents["Cost1.Fil"])
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print(f"Bhday1.FIL: {YEARS} records; Cost1.Fil: {COST_VALUES} values; all checks passed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
