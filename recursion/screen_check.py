"""Helpers for the check scripts of the recursion programs that draw random
values or take input too large for a case file.

A script writes the expected screen as the program's texts joined in order,
with each typed answer as «answer»; values that the generator draws are read
back from the actual screen, checked against their rules and put into the
expected screen, which must then match the actual one exactly.
"""
import difflib
import re
import sys

from transcript import session


def rule(hyphens):
    return "\n\t" + "-" * hyphens


def answer(text):
    return "«" + text + "»\n"


def ends(count):
    return "\n" * count


def run(program, expected):
    """Runs the program on the answers of `expected`; returns its screen."""
    typed = re.findall("«(.*?)»", expected, re.S)
    status, screen, files = session(program, typed)
    if status != 0:
        fail(f"exit status {status}")
    if files:
        fail(f"files left behind: {sorted(files)}")
    return screen


def values(pattern, screen, count):
    """The integers of the first group of `pattern`, matched `count` times
    from the start of the screen."""
    found = [int(m.group(1)) for m in re.finditer(pattern, screen)]
    if len(found) != count:
        fail(f"{len(found)} values found by {pattern!r}, {count} expected")
    return found


def same_screen(expected, actual):
    wanted = re.sub("«(.*?)»", r"\1", expected, flags=re.S)
    if wanted != actual:
        lines = difflib.unified_diff(wanted.splitlines(keepends=True), actual.splitlines(keepends=True),
                                     "expected screen", "actual screen")
        fail("".join(lines))


def within(drawn, low, high):
    bad = [v for v in drawn if not low <= v <= high]
    if bad:
        fail(f"values outside {low} to {high}: {bad}")


def fail(message):
    print(message)
    sys.exit(1)
