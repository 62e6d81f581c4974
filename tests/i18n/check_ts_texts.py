#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation file's contexts are classes of the program, and its texts are whole.

A context is the class that shows or makes its texts: a class defined in the sources that has
tr() of its own (Q_OBJECT, Q_DECLARE_TR_FUNCTIONS), or one that the sources name as a context on
purpose (QT_TRANSLATE_NOOP("Class", ...), translate("Class", ...): a law's core, which has no
tr()). A name that is no class ("Frame", "platform") is a catch-all; a plain class that is never
named is where lupdate put a QT_TR_NOOP it misread.

A source text is a piece of a sentence when it starts with white space or ends with a space: the
rest is glued to it in the code. So is one that ends in ':' or '=', as something stands after
it: whole only as the caption beside a control (a field, a list), and then a translator's note
(//: in the source) says what it stands beside. A value after it belongs in the text as %1.

Usage: check_ts_texts.py <file.ts> <source folder>...
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

DEFINITION = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{(\s*Q_OBJECT\b)?")
TR_FUNCTIONS = re.compile(r"\bQ_DECLARE_TR_FUNCTIONS\(\s*(\w+)\s*\)")
NAMED_CONTEXT = re.compile(r"\b(?:QT_TRANSLATE_NOOP3?|translate)\(\s*\"(\w+)\"")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def read_classes(folders):
    """The classes the sources define, those with tr() of their own, and the named contexts."""
    defined, with_tr, named = set(), set(), set()
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            code = COMMENT.sub(" ", path.read_text(encoding="utf-8"))
            code = re.sub(r"\benum\s+(?:class|struct)\b", "enum", code)
            for match in DEFINITION.finditer(code):
                defined.add(match.group(1))
                if match.group(2):
                    with_tr.add(match.group(1))
            with_tr.update(TR_FUNCTIONS.findall(code))
            named.update(NAMED_CONTEXT.findall(code))
    return defined, with_tr, named


def problems(ts_path, folders):
    defined, with_tr, named = read_classes(folders)
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        if name not in defined:
            found.append(f"context {name!r} is not a class of the program")
        elif name not in with_tr and name not in named:
            found.append(f"context {name!r} has no tr() and no source names it as a context")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            if source[:1].isspace() or source.endswith((" ", "\t")):
                found.append(f"{where} starts or ends with white space: a piece of a sentence")
            elif source.endswith((":", "=")) and not message.findtext("extracomment"):
                found.append(f"{where} ends in {source[-1]!r} with no note of what stands after it")
    return found


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    found = problems(argv[1], argv[2:])
    for problem in found:
        print(problem)
    print(f"{len(found)} problems in {argv[1]}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
