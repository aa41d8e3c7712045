#!/usr/bin/env python3
"""Runs one program's test build under hostile input.

Three kinds of input, from a fixed seed (printed, so a failure reproduces):
- every transcript case's answers cut short after each answer (the end of
  input arriving at every prompt);
- random answers: numbers at and beyond every bound, text where numbers go,
  words, phrases with and without ".", blank lines;
- random bytes: NUL, CR, bytes above 127, invalid UTF-8, a 100 kB line.

Each run starts from the files of a case, or with a directory in the place
of one of the files the cases name.

Every run must end with status 0 within the time bound and print nothing on
the real standard error (a sanitizer report goes there). Data files must be
as they were or completely rewritten: every line ended, no scratch file
"tempo.txt" left behind.

Usage: robustness.py PROGRAM TESTS_DIR [RUNS] [SEED]
"""
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from transcript import Case, to_cp1252  # noqa: E402

TIMEOUT = 20

NUMBERS = ["0", "-1", "1", "2", "3", "5", "6", "7", "9", "10", "11", "20", "25", "26", "50", "100", "999",
           "9999", "10000", "2147483647", "-2147483648", "2147483648", "99999999999", "1e39", "-1e39",
           "1e-39", "nan", "inf", "-inf", "12abc", "4,5", "4.5", "0.5", "-0.1", ".", "-", "+", "1e",
           "0x1F", "3.0", "1000000", "120000000"]
WORDS = ["S", "s", "N", "n", "si", "f", "F", "x", "abc", "Peña", "ÁÉÍÓÚ", "hola mundo", "a b c", "ñ",
         "reconocer", "FFFF", "zz", "G", "1A", "-5"]
PHRASES = ["hola mundo.", "una frase sin punto", ".", "  dos  blancos  .", "Ana María López.",
           "anita lava la tina.", "uno.dos.tres.", "á é í ó ú ñ."]


def read_config(tests_dir):
    """A program's tests/robustness.cfg may narrow the random answers: a
    `numbers = ...` line replaces the numbers, `digits-in-bytes = no` keeps
    digits out of the random bytes (for a program whose output grows with
    the numbers typed)."""
    config = {}
    path = os.path.join(tests_dir, "robustness.cfg")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                key, sep, value = line.partition("=")
                if sep and not line.lstrip().startswith("#"):
                    config[key.strip()] = value.strip()
    return config


def random_answers(rng, numbers):
    lines = []
    for _ in range(rng.randint(1, 60)):
        pick = rng.random()
        if pick < 0.5:
            lines.append(rng.choice(numbers))
        elif pick < 0.75:
            lines.append(rng.choice(WORDS))
        elif pick < 0.9:
            lines.append(rng.choice(PHRASES))
        elif pick < 0.95:
            lines.append("")
        else:
            lines.append(" ".join(rng.choice(numbers + WORDS) for _ in range(rng.randint(2, 5))))
    return to_cp1252("".join(line + "\n" for line in lines))


def random_bytes(rng, digits):
    pick = rng.random()
    if pick < 0.1:
        return (b"1\n" if digits else b"") + b"x" * 100_000 + b"\n" + b"S\n" * 3
    if pick < 0.2:
        return b"\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x90\x28\xbc\xff\xfe\n" * rng.randint(1, 5)
    alphabet = [b"\x00", b"\r", b"\n", b"\t", b" ", b".", b"-", b"S", b"N", b"\xf1", b"\xe1",
                b"\xc3", b"\xa9", b"\xff", b"\x80", b"a"]
    if digits:
        alphabet += [b"0", b"1", b"5", b"9"]
    return b"".join(rng.choice(alphabet) for _ in range(rng.randint(1, 400)))


def cut_short(case):
    """The case's input cut after each of its answers."""
    answers = case.typed_input().split("\n")[:-1]
    for keep in range(len(answers)):
        yield case.before, to_cp1252("".join(a + "\n" for a in answers[:keep])), case.dirs


def check(program, files, dirs, data, label):
    with tempfile.TemporaryDirectory() as work:
        for name, text in files.items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(to_cp1252(text))
        for name in dirs:
            os.mkdir(os.path.join(work, name))
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        env["LANG"] = "C"
        try:
            result = subprocess.run([program], cwd=work, input=data, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE, env=env, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return f"{label}: no end within {TIMEOUT} s"
        if result.returncode != 0:
            return f"{label}: exit status {result.returncode}\n" + result.stderr.decode(errors="replace")[-3000:]
        if result.stderr:
            return f"{label}: standard error:\n" + result.stderr.decode(errors="replace")[-3000:]
        for name in os.listdir(work):
            path = os.path.join(work, name)
            if name in dirs:
                continue
            if name == "tempo.txt":
                return f"{label}: tempo.txt left behind"
            with open(path, "rb") as f:
                content = f.read()
            before = to_cp1252(files[name]) if name in files else None
            if content != before and content and not content.endswith(b"\n"):
                return f"{label}: {name} was left with an unended last line"
    return None


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    tests_dir = sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 20261221
    rng = random.Random(seed)
    print(f"{os.path.basename(program)}: seed {seed}, {runs} random runs")

    cases = []
    if os.path.isdir(tests_dir):
        for name in sorted(os.listdir(tests_dir)):
            if name.endswith(".case"):
                cases.append(Case(os.path.join(tests_dir, name)))
    fixtures = [(case.before, case.dirs) for case in cases if case.before] or [({}, [])]
    # Each file the program reads or writes, also with a directory in its
    # place (a file that cannot be read nor written).
    names = sorted({name for case in cases for name in list(case.before) + list(case.after)})
    fixtures += [({}, [name]) for name in names]
    config = read_config(tests_dir)
    numbers = config["numbers"].split() if "numbers" in config else NUMBERS
    digits = config.get("digits-in-bytes", "yes") != "no"

    inputs = []
    for case in cases:
        for files, data, dirs in cut_short(case):
            inputs.append(("cut short " + os.path.basename(case.path), files, dirs, data))
    for i in range(runs):
        data = random_answers(rng, numbers) if i % 3 else random_bytes(rng, digits)
        files, dirs = rng.choice(fixtures)
        inputs.append((f"random run {i}", files, dirs, data))

    failures = []
    for label, files, dirs, data in inputs:
        failure = check(program, files, dirs, data, label)
        if failure:
            failures.append(failure)
            failed_input = data[:2000]
            print(f"FAIL {failure}\n  input: {failed_input!r}")
    print(f"{len(inputs)} runs, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
