#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Carries English texts to where a text moved, after lupdate (see README.md).

When a text moves to another class, lupdate marks its old entry vanished and adds it, unfinished,
in the new class's context. This gives every unfinished entry the English text of the vanished
entry with the same source, when all such entries agree, and then drops the vanished entries and
the contexts left empty. What it cannot carry (a new source, or vanished entries that disagree) it
lists and leaves unfinished. Run lupdate again afterwards: it writes the file in its own form.

Usage: ts_carry.py <file.ts>
"""
import sys
import xml.etree.ElementTree as ET


def text_of(translation):
    # A plural entry holds its forms as <numerusform> children.
    forms = translation.findall("numerusform")
    return tuple(f.text or "" for f in forms) if forms else (translation.text or "",)


def set_text(translation, text):
    forms = translation.findall("numerusform")
    if forms:
        for form, value in zip(forms, text):
            form.text = value
    else:
        translation.text = text[0]


def main(path):
    tree = ET.parse(path)
    root = tree.getroot()
    carried = {}  # (source, comment) -> the English texts of its vanished entries
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation.get("type") == "vanished":
            key = (message.findtext("source"), message.findtext("comment"))
            carried.setdefault(key, set()).add(text_of(translation))
    left = []
    for context in root.findall("context"):
        for message in context.findall("message"):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind == "vanished":
                context.remove(message)
            elif kind == "unfinished":
                key = (message.findtext("source"), message.findtext("comment"))
                texts = carried.get(key, set())
                if len(texts) == 1:
                    set_text(translation, next(iter(texts)))
                    del translation.attrib["type"]
                else:
                    left.append((context.findtext("name"), key[0], len(texts)))
        if not context.findall("message"):
            root.remove(context)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    for name, source, count in left:
        why = "no earlier English text" if count == 0 else f"{count} different earlier texts"
        print(f"{name}: {source!r}: {why}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
