#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the focus rings on a screenshot (binary PPM on standard input): connected pixels of the
# ring's colour that make a closed border, two pixels wide, round a box. Prints each box as
# "left top width height" and exits 0; exits 1 when there is no such ring.
# Usage: import -window root ppm:- | focus_ring.py [RRGGBB]
import sys


def read_ppm(data):
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit("not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def rings(pixels, width, colour):
    """The boxes round which the pixels of `colour` make a closed border two pixels wide."""
    found = set()
    at = pixels.find(colour)
    while at >= 0:
        if at % 3 == 0:
            found.add((at // 3 % width, at // 3 // width))
        at = pixels.find(colour, at + 1)
    boxes = []
    while found:
        # One connected piece at a time.
        piece, todo = set(), [found.pop()]
        while todo:
            x, y = todo.pop()
            piece.add((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in found:
                    found.remove(n)
                    todo.append(n)
        left = min(x for x, _ in piece)
        right = max(x for x, _ in piece)
        top = min(y for _, y in piece)
        bottom = max(y for _, y in piece)
        if right - left < 8 or bottom - top < 8:
            continue
        border = set()
        for d in (0, 1):
            border |= {(x, top + d) for x in range(left, right + 1)}
            border |= {(x, bottom - d) for x in range(left, right + 1)}
            border |= {(left + d, y) for y in range(top, bottom + 1)}
            border |= {(right - d, y) for y in range(top, bottom + 1)}
        if border <= piece:
            boxes.append((left, top, right - left + 1, bottom - top + 1))
    return sorted(boxes, key=lambda b: (b[1], b[0]))


def main():
    colour = bytes.fromhex(sys.argv[1] if len(sys.argv) > 1 else "0054c0")
    width, _, pixels = read_ppm(sys.stdin.buffer.read())
    boxes = rings(pixels, width, colour)
    if not boxes:
        print("no closed 2-pixel ring of the ring's colour", file=sys.stderr)
        return 1
    for box in boxes:
        print(*box)
    return 0


if __name__ == "__main__":
    sys.exit(main())
