"""Helpers for the check scripts of the random array programs.

A script builds the expected screen from the program's texts, with the
drawn values read back from the actual screen and every derived value
computed here from them; the two screens must then be the same.
"""
import difflib
import re
import struct
import sys

from transcript import session


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def hyphens(count):
    return "\n\t" + "-" * count


def typed(text):
    return "«" + text + "»\n"


def screen_of(program, answers):
    status, screen, files = session(program, answers)
    if status != 0:
        fail(f"exit status {status}")
    if files:
        fail(f"files left behind: {sorted(files)}")
    return screen


def drawn_rows(screen, row_pattern, cycles, rows):
    """The groups of every row matching `row_pattern` (a regex that ends in
    the row's wait), split into `cycles` tables of `rows` rows each."""
    found = [tuple(int(v) for v in m.groups()) for m in re.finditer(row_pattern, screen)]
    if len(found) != cycles * rows:
        fail(f"{len(found)} rows shown, {cycles * rows} expected")
    return [found[c * rows:(c + 1) * rows] for c in range(cycles)]


def check(program, replies, row_pattern, rows, cycle, valid):
    """Runs the program with one list of repeat answers a cycle; reads each
    cycle's `rows` drawn rows back with `row_pattern`; the screen must be
    the cycles that `cycle(values)` builds up to the repeat question and its
    wait, each with its answers (200 ms after each error text), then the
    closing pause. Every row must pass `valid` and every cycle, seeded
    alike, must draw the rows of the first."""
    screen = screen_of(program, [a for answers in replies for a in answers])
    tables = drawn_rows(screen, row_pattern, len(replies), rows)
    expected = ""
    for values, answers in zip(tables, replies):
        expected += cycle(values) + typed(answers[0])
        expected += "".join("\n\tError. Digite S o  N\t[wait 200]" + typed(a) for a in answers[1:])
    same_screen(expected + "\n\n\t[pause]", screen)
    if not all(valid(r) for values in tables for r in values):
        fail("a drawn value out of its range")
    if any(values != tables[0] for values in tables):
        fail("cycles seeded alike drew different values")
    print("ok")


def same_screen(expected, actual):
    wanted = re.sub("«(.*?)»", r"\1", expected)
    if wanted != actual:
        fail("".join(difflib.unified_diff(wanted.splitlines(keepends=True), actual.splitlines(keepends=True),
                                          "expected screen", "actual screen")))


def fail(message):
    print(message)
    sys.exit(1)
