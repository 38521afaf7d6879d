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
  (those are never asked when the choices are hidden);
- a question whose text holds the right answer of another question of the
  same level (word-bounded, any case, a leading "a", "an" or "the" of the
  answer left off, answers of four letters or more): the two can be drawn in
  one game, and the first one read gives the other away.  Pairs reviewed as
  harmless (the answer named in another sense, or without the fact the other
  question asks for) are listed in question_giveaways_allowed.txt beside this
  script; an entry there that no longer matches a flagged pair is a fault too,
  so the list cannot go stale;
- for the default files in data/: a file that differs from what
  make_question_files.py builds from its source in tools/questions/.

Usage: check_question_files.py [PATH ...]
       (default: whichever of the four question files are in data/ beside tools/)
Exit status 0 when every file passes, 1 with one line per fault otherwise.
"""

import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
from check_word_file import FieldReader  # noqa: E402
import make_question_files as builder  # noqa: E402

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
ALLOW_LIST = Path(__file__).resolve().with_name("question_giveaways_allowed.txt")
SOURCE_DIR = Path(__file__).resolve().parent / "questions"
GIVEAWAY_MIN_LETTERS = 4
LEADING_ARTICLE = re.compile(r"^(?:a|an|the)\s+", re.IGNORECASE)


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


def question_text(question: str) -> str:
    """The question as the player reads it, without its type marker."""
    return question[1:] if question[:1] in TYPE_MARKERS else question


def question_key(question: str) -> str:
    return " ".join(question_text(question).casefold().split()).rstrip("?. ")


def giveaways(level):
    """Yield (holding question, asking question, answer) for every question of
    one level, given as (question, right answer) pairs, whose text holds the
    right answer of another question of that level."""
    for asking, answer in level:
        core = LEADING_ARTICLE.sub("", answer.strip())
        if sum(ch.isalnum() for ch in core) < GIVEAWAY_MIN_LETTERS:
            continue
        # Word-bounded: "Egypt" is not in "Egyptians", "Noah" is in "Noah's".
        pattern = re.compile(r"(?<!\w)" + re.escape(core) + r"(?!\w)", re.IGNORECASE)
        for holding, _ in level:
            if holding != asking and pattern.search(question_text(holding)):
                yield holding, asking, answer


def read_allow_list(text: str):
    """Return ({file name: {(holding, asking)}}, faults) for the allow-list.

    One reviewed pair a line: `FILE | holding question | asking question | why
    it gives nothing away`, the questions exactly as stored; `#` lines and
    blank lines are notes."""
    allowed, faults = {}, []
    for number, line in enumerate(text.splitlines(), start=1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [f.strip() for f in line.split(" | ")]
        if len(fields) != 4 or not all(fields):
            faults.append(f"{ALLOW_LIST.name}:{number}: need 'FILE | holding question | "
                          f"asking question | why', found {line!r}")
            continue
        name, holding, asking, _why = fields
        if name not in ROOM:
            faults.append(f"{ALLOW_LIST.name}:{number}: {name!r} is not a question file name")
            continue
        allowed.setdefault(name, set()).add((holding, asking))
    return allowed, faults


def check_giveaways(levels, allowed, faults):
    """Report every flagged pair not in `allowed`, and every allowed pair
    that is no longer flagged (a reworded or removed question)."""
    seen = set()
    for index, level in enumerate(levels[:LEVELS], start=1):
        for holding, asking, answer in giveaways(level):
            seen.add((holding, asking))
            if (holding, asking) not in allowed:
                faults.append(f"level {index}: {holding!r} names {answer!r}, the answer to "
                              f"{asking!r}")
    for holding, asking in sorted(allowed - seen):
        faults.append(f"{ALLOW_LIST.name}: the pair {holding!r} / {asking!r} is no longer "
                      f"flagged; remove its entry")


def check_bytes(data: bytes, room, allowed=frozenset()):
    """Return (faults, questions per level) for the contents of a question file.

    `allowed` holds the (holding question, asking question) pairs reviewed as
    harmless give-aways for this file."""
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
        levels[-1].append((question, answers[2:].split("*")[0]))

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
        if level and all(q.startswith("1") for q, _ in level):
            faults.append(f"level {index}: every question is type 1 "
                          f"(none could be asked with the choices hidden)")
    check_giveaways(levels, set(allowed), faults)
    return faults, [len(level) for level in levels]


def source_faults(path: Path, data: bytes, source_dir: Path = SOURCE_DIR):
    """Faults when the file differs from what its source in tools/questions/ builds."""
    source = source_dir / f"{path.name}.txt"
    if not source.exists():
        return []
    try:
        built = builder.render(builder.parse_source(source.read_text(encoding="utf-8"), source.name))
    except builder.SourceError as error:
        return [f"source {source.name}: {line}" for line in str(error).splitlines()]
    if built != data:
        return [f"differs from what make_question_files.py builds from {source.name}; "
                f"run it after editing the source"]
    return []


def main(argv):
    data_dir = Path(__file__).resolve().parent.parent / "data"
    shipped = not argv[1:]
    paths = [Path(p) for p in argv[1:]] or [data_dir / n for n in ROOM if (data_dir / n).exists()]
    if not paths:
        print("no question file found", file=sys.stderr)
        return 1
    status = 0
    allowed, list_faults = read_allow_list(ALLOW_LIST.read_text(encoding="utf-8")
                                           if ALLOW_LIST.exists() else "")
    for fault in list_faults:
        print(fault, file=sys.stderr)
        status = 1
    for path in paths:
        room = ROOM.get(path.name)
        if room is None:
            print(f"{path}: not a question file name ({', '.join(ROOM)})", file=sys.stderr)
            status = 1
            continue
        data = path.read_bytes()
        faults, counts = check_bytes(data, room, allowed.get(path.name, set()))
        if shipped:
            faults += source_faults(path, data)
        for fault in faults:
            print(f"{path.name}: {fault}", file=sys.stderr)
        if faults:
            status = 1
        else:
            print(f"{path.name}: OK, {'/'.join(map(str, counts))} questions")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
