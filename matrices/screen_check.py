"""Helpers for the check scripts of the random matrix programs.

A script writes the expected screen as the program's texts joined in order,
with each typed answer as «answer»; the values that the generator draws are
read back from the actual screen, checked against their rules and put into
the expected screen, which must then match the actual one exactly.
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


def rule(hyphens):
    return "\n\t" + "-" * hyphens


def answer(text):
    return "«" + text + "»\n"


def asked(prompt, error, tries):
    """A prompt with 500 ms before each read: the first answer, then the
    error text before each further one."""
    s = prompt + "[wait 500]" + answer(tries[0])
    for t in tries[1:]:
        s += error + "[wait 500]" + answer(t)
    return s


def run(program, expected):
    """Runs the program on the answers of `expected`; returns its screen."""
    typed = re.findall("«(.*?)»", expected)
    status, screen, files = session(program, typed)
    if status != 0:
        fail(f"exit status {status}")
    if files:
        fail(f"files left behind: {sorted(files)}")
    return screen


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


def same_screen(expected, actual):
    wanted = re.sub("«(.*?)»", r"\1", expected)
    if wanted != actual:
        lines = difflib.unified_diff(wanted.splitlines(keepends=True), actual.splitlines(keepends=True),
                                     "expected screen", "actual screen")
        fail("".join(lines))


def fail(message):
    print(message)
    sys.exit(1)
