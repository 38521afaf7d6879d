#!/usr/bin/env python3
"""Checks packaging/copyright, the machine-readable (DEP-5) copyright file,
against the source tree and the metainfo:

- every Files pattern matches a file of the tree, each Files paragraph has a
  Copyright and a License, and every licence named has its own License
  paragraph (and every such paragraph is used);
- every licence's full text is in LICENSES/<id>.txt, or its paragraph gives
  the address of the official legal code;
- the files resolve (the last matching Files paragraph wins) to the licence
  they are published under: the program's code GPL-3.0-or-later, the shipped
  content and pictures CC-BY-SA-4.0, the metainfo CC0-1.0;
- the metainfo's metadata_license is the one the copyright file gives the
  metainfo, and its project_license names exactly the licences of all the
  other files.

Usage: copyright_test.py SOURCE_FOLDER
"""

import os
import re
import sys

METAINFO = 'packaging/io.github.quillora.Quillora.metainfo.xml'
GPL, CC_BY_SA, CC0 = 'GPL-3.0-or-later', 'CC-BY-SA-4.0', 'CC0-1.0'


def paragraphs(text):
    """DEP-5 paragraphs as lists of (field, value) in order; continuation
    lines join the value with newlines."""
    result = []
    for block in re.split(r'\n\s*\n', text.strip()):
        fields = []
        for line in block.split('\n'):
            if line[:1] in (' ', '\t'):
                name, value = fields[-1]
                fields[-1] = (name, value + '\n' + line.strip())
            else:
                name, _, value = line.partition(':')
                fields.append((name.strip(), value.strip()))
        result.append(fields)
    return result


def pattern_regex(pattern):
    # DEP-5: '*' matches any characters, '/' included; '?' one character.
    return re.compile(re.escape(pattern).replace(r'\*', '.*').replace(r'\?', '.') + r'\Z')


def tree_files(root):
    for folder, dirs, files in os.walk(root):
        if folder == root:
            dirs[:] = [d for d in dirs if d not in ('.git', 'build')]
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), root)


def main():
    root = sys.argv[1]
    with open(os.path.join(root, 'packaging', 'copyright'), encoding='utf-8') as f:
        paras = [dict(p) for p in paragraphs(f.read())]
    errors = []
    header, rest = paras[0], paras[1:]
    if header.get('Format') != 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/':
        errors.append('the first paragraph is not a DEP-5 header: %r' % header)
    files_paras = [p for p in rest if 'Files' in p]
    licence_paras = {p['License'].split('\n')[0]: p['License'] for p in rest if 'Files' not in p}
    if len(licence_paras) != len(rest) - len(files_paras):
        errors.append('a licence has two License paragraphs')

    files = sorted(tree_files(root))
    stanzas = []   # (compiled patterns, licence) in file order
    for p in files_paras:
        licence = p.get('License', '').split('\n')[0]
        if not p.get('Copyright') or not licence:
            errors.append('Files: %s lacks a Copyright or a License' % p['Files'].split()[0])
        patterns = p['Files'].split()
        for pattern in patterns:
            regex = pattern_regex(pattern)
            if not any(regex.match(f) for f in files):
                errors.append('the pattern %s matches no file' % pattern)
        stanzas.append(([pattern_regex(x) for x in patterns], licence))

    used = {licence for _, licence in stanzas}
    for licence in sorted(used - set(licence_paras)):
        errors.append('%s has no License paragraph' % licence)
    for licence in sorted(set(licence_paras) - used):
        errors.append('the License paragraph %s is used by no Files paragraph' % licence)
    for licence, body in sorted(licence_paras.items()):
        if len(body.split('\n')) < 2:
            errors.append('the License paragraph %s is empty' % licence)
        text = os.path.join(root, 'LICENSES', licence + '.txt')
        has_text = os.path.isfile(text) and os.path.getsize(text) > 1000
        if not has_text and not re.search(r'https://\S+/legalcode', body):
            errors.append('%s has neither LICENSES/%s.txt nor the address of its legal code' % (licence, licence))

    def licence_of(path):
        found = None
        for regexes, licence in stanzas:
            if any(r.match(path) for r in regexes):
                found = licence
        return found

    expected = {
        'src/app/main.cpp': GPL,
        'src/content/CMakeLists.txt': GPL,
        'tools/make_pictures.py': GPL,
        'scripts/package.sh': GPL,
        'packaging/io.github.quillora.Quillora.desktop': GPL,
        'README.md': GPL,
        'tools/questions/HISTXT.FIL.txt': CC_BY_SA,
        'packaging/icons/quillora.svg': CC_BY_SA,
        'packaging/screenshots/main-window.png': CC_BY_SA,
        METAINFO: CC0,
    }
    for path in files:
        if path.startswith('data/') or '/pictures/' in path:
            expected[path] = CC_BY_SA
    for path, licence in sorted(expected.items()):
        if path not in files:
            errors.append('%s is not in the tree' % path)
        elif licence_of(path) != licence:
            errors.append('%s falls under %s, not %s' % (path, licence_of(path), licence))

    with open(os.path.join(root, METAINFO), encoding='utf-8') as f:
        metainfo = f.read()
    metadata = re.search(r'<metadata_license>(.*?)</metadata_license>', metainfo)
    project = re.search(r'<project_license>(.*?)</project_license>', metainfo)
    if not metadata or metadata.group(1) != licence_of(METAINFO):
        errors.append('the metainfo\'s metadata_license is not %s' % licence_of(METAINFO))
    others = {licence_of(f) for f in files if f != METAINFO}
    named = set(re.findall(r'[A-Za-z0-9.+-]+', project.group(1))) - {'AND', 'OR', 'WITH'} if project else set()
    if named != others:
        errors.append('the metainfo\'s project_license names %s; the files are under %s'
                      % (sorted(named), sorted(others)))

    for error in errors:
        print('FAIL:', error)
    if errors:
        return 1
    print('copyright file: %d Files paragraphs over %d files; licences %s'
          % (len(stanzas), len(files), ', '.join(sorted(used))))
    return 0


if __name__ == '__main__':
    sys.exit(main())
