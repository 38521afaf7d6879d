#!/usr/bin/env python3
"""Build the Knowledge Tic-Tac-Toe question files from their readable sources.

Every source `tools/questions/<DATAFILE>.txt` becomes `data/<DATAFILE>`
(for example `tools/questions/NTSCTXT.Fil.txt` -> `data/NTSCTXT.Fil`).

Source format (UTF-8):

    # a comment line
    == level 1
    Q: 2Which planet is known as the Red Planet?
    A: Mars | Venus | Jupiter | Saturn
    == level 2
    ...

`Q:` is the question exactly as stored, with its question-type digit if any;
`A:` holds the four answers, the right one first, separated by ` | `.  Blank
lines and lines starting with `#` are ignored.  There are exactly four
levels, in order.

Output: one record per line, `question,answers`, ended by CR LF, in
Windows-1252.  The answers field is `x*a1*a2*a3*a4*`.  A field is put in
double quotes only when it contains a comma.  Levels 1 to 3 are each closed by
the record `END,END`; level 4 runs to the end of the file.

Usage: make_question_files.py [SOURCE_DIR [DATA_DIR]]
       (defaults: tools/questions and data beside tools/)
Exit status 0 when every source was written, 1 with one line per fault
otherwise (a source with a fault writes no file).
"""

import sys
from pathlib import Path

LEVELS = 4
END_RECORD = "END,END"
ENCODING = "cp1252"


class SourceError(Exception):
    pass


def parse_source(text: str, name: str):
    """Return a list of four levels, each a list of (question, [4 answers])."""
    levels = []
    pending_question = None
    pending_line = 0
    faults = []
    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.rstrip()
        where = f"{name}:{number}"
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line.startswith("=="):
            if pending_question is not None:
                faults.append(f"{name}:{pending_line}: question without an A: line")
                pending_question = None
            label = line[2:].strip()
            expected = f"level {len(levels) + 1}"
            if label != expected:
                faults.append(f"{where}: expected '== {expected}', found {line!r}")
            levels.append([])
            continue
        if line.startswith("Q:"):
            if not levels:
                faults.append(f"{where}: question before the first '== level 1'")
                continue
            if pending_question is not None:
                faults.append(f"{name}:{pending_line}: question without an A: line")
            pending_question = line[2:].strip()
            pending_line = number
            if not pending_question:
                faults.append(f"{where}: empty question")
            continue
        if line.startswith("A:"):
            if pending_question is None:
                faults.append(f"{where}: A: line without a question")
                continue
            answers = [a.strip() for a in line[2:].split("|")]
            if len(answers) != 4:
                faults.append(f"{where}: {len(answers)} answers, need 4")
            levels[-1].append((pending_question, answers, pending_line))
            pending_question = None
            continue
        faults.append(f"{where}: line is not Q:, A:, '== level N', a comment or blank")
    if pending_question is not None:
        faults.append(f"{name}:{pending_line}: question without an A: line")
    if len(levels) != LEVELS:
        faults.append(f"{name}: {len(levels)} levels, need {LEVELS}")
    for level in levels:
        for question, answers, line in level:
            for text in [question] + answers:
                if '"' in text:
                    faults.append(f"{name}:{line}: double quote in {text!r}")
                if "*" in text:
                    faults.append(f"{name}:{line}: '*' in {text!r}")
                try:
                    text.encode(ENCODING)
                except UnicodeEncodeError:
                    faults.append(f"{name}:{line}: not encodable in Windows-1252: {text!r}")
            if any(not a for a in answers):
                faults.append(f"{name}:{line}: empty answer")
    if faults:
        raise SourceError("\n".join(faults))
    return [[(q, a) for q, a, _ in level] for level in levels]


def field(text: str) -> str:
    return f'"{text}"' if "," in text else text


def render(levels) -> bytes:
    lines = []
    for index, level in enumerate(levels, start=1):
        for question, answers in level:
            lines.append(field(question) + "," + field("x*" + "".join(a + "*" for a in answers)))
        if index < LEVELS:
            lines.append(END_RECORD)
    return "".join(line + "\r\n" for line in lines).encode(ENCODING)


def main(argv):
    tools = Path(__file__).resolve().parent
    source_dir = Path(argv[1]) if len(argv) > 1 else tools / "questions"
    data_dir = Path(argv[2]) if len(argv) > 2 else tools.parent / "data"
    sources = sorted(source_dir.glob("*.txt"))
    if not sources:
        print(f"no question sources in {source_dir}", file=sys.stderr)
        return 1
    status = 0
    for source in sources:
        target = data_dir / source.name[: -len(".txt")]
        try:
            levels = parse_source(source.read_text(encoding="utf-8"), source.name)
        except SourceError as error:
            print(error, file=sys.stderr)
            status = 1
            continue
        target.write_bytes(render(levels))
        counts = "/".join(str(len(level)) for level in levels)
        print(f"{target.name}: {counts}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
