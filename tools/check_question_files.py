#!/usr/bin/env python3
"""Check the Knowledge Tic-Tac-Toe question files before they ship.

Each file is a comma/quote-delimited text list, one record per line:
`question,answers`.  Levels 1-3 each end with a record whose first field is
exactly END; level 4 runs to the end of the file.  The answers field is
`x*a1*a2*a3*a4*`, answer 1 being the right one.  The game's tables have a
fixed room per topic and level, and the shipped files fill every level
exactly.

Reported faults, one per line:
- level counts not equal to the room table, missing or extra END records;
- a line not ended by CR LF, an empty line, bytes that are not Windows-1252;
- a record that is not exactly two fields, a double quote inside a text, a
  field quoted without holding a comma (or holding one unquoted), leading or
  trailing blanks (the reader drops them);
- an answers field not of the form `x*a1*a2*a3*a4*`, an empty answer, a
  duplicate choice, or a wrong choice whose text ends with the right answer
  (the game takes a choice as right when its text ends with the answer);
- a question that is empty, starts with a digit other than the type markers
  1, 2 and 3, or is only a marker;
- the same question twice in a file, a level made only of type 1 questions
  (those are never asked when the choices are hidden).

Usage: check_question_files.py [PATH ...]
       (default: whichever of the four question files are in data/ beside tools/)
Exit status 0 when every file passes, 1 with one line per fault otherwise.
"""

import sys
from pathlib import Path

from check_word_file import FieldReader

# Room in the game's question tables, levels 1 to 4, by file name.
ROOM = {
    "NTSCTXT.Fil": (60, 59, 59, 60),
    "OTTXT.Fil": (37, 37, 37, 38),
    "HISTXT.FIL": (44, 65, 45, 49),
    "DCTXT2.Fil": (51, 51, 54, 52),
}
LEVELS = 4
END_MARKER = "END"
TYPE_MARKERS = "123"


def render_field(text: str) -> str:
    return f'"{text}"' if "," in text else text


def check_record_line(line: bytes, number: int, faults):
    """Return the two fields of one line, or None when the line is malformed."""
    reader = FieldReader(line)
    fields = []
    while not reader.at_end() and len(fields) < 3:
        fields.append(reader.read_field()[0])
    if len(fields) != 2 or not reader.at_end():
        faults.append(f"line {number}: {len(fields) if len(fields) < 3 else 'more than 2'} "
                      f"fields, need 2 (a stray comma or double quote?)")
        return None
    text = line.decode("cp1252")
    expected = ",".join(render_field(f) for f in fields)
    if text != expected:
        if '"' in "".join(fields) or text.count('"') not in (0, 2, 4):
            faults.append(f"line {number}: a double quote inside a text")
        else:
            faults.append(f"line {number}: field quoting or blanks differ from the "
                          f"standard form {expected!r}")
    return fields


def check_entry(question: str, answers: str, number: int, faults):
    if not question:
        faults.append(f"line {number}: empty question")
    elif question[0].isdigit():
        if question[0] not in TYPE_MARKERS:
            faults.append(f"line {number}: question starts with {question[0]!r}, "
                          f"not a type marker 1, 2 or 3")
        elif not question[1:].strip():
            faults.append(f"line {number}: question is only a type marker")
        elif question[1] in " \t":
            faults.append(f"line {number}: blank after the type marker")
    if not (answers.startswith("x*") and answers.endswith("*")):
        faults.append(f"line {number}: answers field must be x*a1*a2*a3*a4*, got {answers!r}")
        return
    parts = answers[2:-1].split("*")
    if len(parts) != 4:
        faults.append(f"line {number}: {len(parts)} answers, need 4")
        return
    for part in parts:
        if not part.strip():
            faults.append(f"line {number}: empty answer")
        elif part != part.strip():
            faults.append(f"line {number}: blanks around answer {part!r}")
    folded = [p.strip().casefold() for p in parts]
    if len(set(folded)) != 4:
        faults.append(f"line {number}: duplicate choice in {parts}")
    right = parts[0]
    for wrong in parts[1:]:
        if right and wrong.endswith(right):
            faults.append(f"line {number}: wrong choice {wrong!r} ends with the right "
                          f"answer {right!r} and would be taken as right")


def question_key(question: str) -> str:
    text = question[1:] if question[:1] in TYPE_MARKERS else question
    return " ".join(text.casefold().split()).rstrip("?. ")


def check_bytes(data: bytes, room):
    """Return (faults, questions per level) for the contents of a question file."""
    faults = []
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as error:
        faults.append(f"byte {error.start}: not a Windows-1252 character")
        return faults, []
    if not data.endswith(b"\r\n"):
        faults.append("the last line is not ended by CR LF")
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    levels = [[]]
    seen = {}
    for number, line in enumerate(lines, start=1):
        if line.endswith(b"\r"):
            line = line[:-1]
        elif number < len(lines) or data.endswith(b"\n"):
            faults.append(f"line {number}: line ends with LF, not CR LF")
        if b"\r" in line:
            faults.append(f"line {number}: CR inside a line")
        if not line.strip():
            faults.append(f"line {number}: empty line")
            continue
        fields = check_record_line(line, number, faults)
        if fields is None:
            continue
        question, answers = fields
        if question == END_MARKER:
            if len(levels) == LEVELS:
                faults.append(f"line {number}: END record after level 4 has begun")
            levels.append([])
            continue
        check_entry(question, answers, number, faults)
        key = question_key(question)
        if key in seen:
            faults.append(f"line {number}: same question as line {seen[key]}")
        else:
            seen[key] = number
        levels[-1].append(question)

    # The program reads field by field across the whole file; it must see
    # exactly the records seen line by line.
    reader = FieldReader(data)
    field_count = 0
    while not reader.at_end():
        reader.read_field()
        field_count += 1
    if field_count != 2 * len([l for l in lines if l.strip(b"\r ")]):
        faults.append(f"the reader sees {field_count} fields, not two per line")

    if len(levels) != LEVELS:
        faults.append(f"{len(levels) - 1} END records, need {LEVELS - 1}")
    for index, level in enumerate(levels[:LEVELS], start=1):
        want = room[index - 1]
        if len(level) != want:
            faults.append(f"level {index}: {len(level)} questions, room is {want}")
        if level and all(q.startswith("1") for q in level):
            faults.append(f"level {index}: every question is type 1 "
                          f"(none could be asked with the choices hidden)")
    return faults, [len(level) for level in levels]


def main(argv):
    data_dir = Path(__file__).resolve().parent.parent / "data"
    paths = [Path(p) for p in argv[1:]] or [data_dir / n for n in ROOM if (data_dir / n).exists()]
    if not paths:
        print("no question file found", file=sys.stderr)
        return 1
    status = 0
    for path in paths:
        room = ROOM.get(path.name)
        if room is None:
            print(f"{path}: not a question file name ({', '.join(ROOM)})", file=sys.stderr)
            status = 1
            continue
        faults, counts = check_bytes(path.read_bytes(), room)
        for fault in faults:
            print(f"{path.name}: {fault}", file=sys.stderr)
        if faults:
            status = 1
        else:
            print(f"{path.name}: OK, {'/'.join(map(str, counts))} questions")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
