"""Helpers for the check scripts (tests/*_check.py beside a program), which
test what a fixed transcript cannot show: values the generator draws, or
input too large for a case file.

A script writes the expected screen as the program's texts joined in order,
with each typed answer as «answer»; values that the generator draws are read
back from the actual screen, checked against their rules and put into the
expected screen, which must then match the actual one exactly. Every helper
that finds a fault prints it and ends the script with status 1.
"""
import ctypes
import difflib
import os
import re
import struct
import sys

from transcript import session


def f32(x):
    """The single-precision value nearest to x."""
    return struct.unpack("f", struct.pack("f", x))[0]


def rule(hyphens):
    """A rule of `hyphens` hyphens on a line of its own, after a tab."""
    return "\n\t" + "-" * hyphens


def answer(text):
    """An answer typed, with the line end the user types after it."""
    return "«" + text + "»\n"


def ends(count):
    return "\n" * count


def asked(prompt, error, tries):
    """A prompt with 500 ms before each read: the first answer, then the
    error text before each further one."""
    s = prompt + "[wait 500]" + answer(tries[0])
    for t in tries[1:]:
        s += error + "[wait 500]" + answer(t)
    return s


def answers_of(expected):
    return re.findall("«(.*?)»", expected, re.S)


def screen_of(program, answers):
    """Runs the program on `answers` in an empty directory; its screen. The
    program must end with status 0 and leave no file."""
    status, screen, files = session(program, answers)
    if status != 0:
        fail(f"exit status {status}")
    if files:
        fail(f"files left behind: {sorted(files)}")
    return screen


def run(program, expected):
    """Runs the program on the answers of `expected`; returns its screen."""
    return screen_of(program, answers_of(expected))


def same_screen(expected, actual):
    """`actual` must be `expected` with its answers in place."""
    wanted = re.sub("«(.*?)»", r"\1", expected, flags=re.S)
    if wanted != actual:
        fail("".join(difflib.unified_diff(wanted.splitlines(keepends=True), actual.splitlines(keepends=True),
                                          "expected screen", "actual screen")))


def values(pattern, screen, count):
    """The integers of the first group of `pattern`, matched `count` times
    from the start of the screen."""
    found = [int(m.group(1)) for m in re.finditer(pattern, screen)]
    if len(found) != count:
        fail(f"{len(found)} values found by {pattern!r}, {count} expected")
    return found


def within(drawn, low, high):
    bad = [v for v in drawn if not low <= v <= high]
    if bad:
        fail(f"values outside {low} to {high}: {bad}")


def seeded_draws():
    """The values rand() yields after srand(1), as the test build seeds, from
    this system's C library: an endless iterator, or None when the program
    runs under a launcher and so uses another C library."""
    if os.environ.get("TRANSCRIPT_LAUNCHER"):
        return None
    libc = ctypes.CDLL(None)
    libc.srand(1)

    def draws():
        while True:
            yield libc.rand()

    return draws()


def matrices(screen, opening, shapes, cell=r"(\d+)\t"):
    """The matrices printed after each `opening` text, one (rows, columns)
    shape each, as lists of rows; `cell` finds each value in a row."""
    starts = [m.end() for m in re.finditer(re.escape(opening), screen)]
    if len(starts) != len(shapes):
        fail(f"{len(starts)} matrices shown, {len(shapes)} expected")
    found = []
    for start, (row_count, col_count) in zip(starts, shapes):
        row = re.compile(r"\n\t((?:[^\t\n]*\t\[wait 500\]){%d})" % col_count)
        rows = []
        pos = start
        for _ in range(row_count):
            m = row.match(screen, pos)
            if not m:
                fail(f"no matrix row at: {screen[pos:pos + 80]!r}")
            rows.append([int(v) for v in re.findall(cell, m.group(1))])
            pos = m.end()
        found.append(rows)
    return found


def drawn_values(program, expected, pattern, count, low, high):
    """Runs the program on the answers of `expected(values)` (any `count`
    values serve: here all are 1) and reads back the `count` values the
    first group of `pattern` finds, each in `low` to `high`; the screen must
    be `expected` of those. Returns them."""
    screen = run(program, expected([1] * count))
    drawn = values(pattern, screen, count)
    within(drawn, low, high)
    same_screen(expected(drawn), screen)
    return drawn


def drawn_matrices(program, expected, opening, shapes, filler, cell=r"(\d+)\t"):
    """Runs the program on the answers of `expected(matrices)` (any matrices
    of `shapes` serve: here every element is `filler`) and reads back the
    matrix drawn after each `opening`; the screen must be `expected` of
    those. Returns the elements of each matrix, row by row, in one list."""
    screen = run(program, expected([[[filler] * m for _ in range(n)] for n, m in shapes]))
    drawn = matrices(screen, opening, shapes, cell)
    same_screen(expected(drawn), screen)
    return [[v for row in maba for v in row] for maba in drawn]


def drawn_rows(screen, row_pattern, cycles, rows):
    """The groups of every row matching `row_pattern` (a regex that ends in
    the row's wait), split into `cycles` tables of `rows` rows each."""
    found = [tuple(int(v) for v in m.groups()) for m in re.finditer(row_pattern, screen)]
    if len(found) != cycles * rows:
        fail(f"{len(found)} rows shown, {cycles * rows} expected")
    return [found[c * rows:(c + 1) * rows] for c in range(cycles)]


def check_tables(program, replies, row_pattern, rows, cycle, valid):
    """Runs the program with one list of repeat answers a cycle; reads each
    cycle's `rows` drawn rows back with `row_pattern`; the screen must be
    the cycles that `cycle(values)` builds up to the repeat question and its
    wait, each with its answers (200 ms after each error text), then the
    closing pause. Every row must pass `valid` and every cycle, seeded
    alike, must draw the rows of the first."""
    screen = screen_of(program, [a for answers in replies for a in answers])
    tables = drawn_rows(screen, row_pattern, len(replies), rows)
    expected = ""
    for values_drawn, answers in zip(tables, replies):
        expected += cycle(values_drawn) + answer(answers[0])
        expected += "".join("\n\tError. Digite S o  N\t[wait 200]" + answer(a) for a in answers[1:])
    same_screen(expected + "\n\n\t[pause]", screen)
    if not all(valid(r) for values_drawn in tables for r in values_drawn):
        fail("a drawn value out of its range")
    if any(values_drawn != tables[0] for values_drawn in tables):
        fail("cycles seeded alike drew different values")
    print("ok")


def fail(message):
    print(message)
    sys.exit(1)
