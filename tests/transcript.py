#!/usr/bin/env python3
"""Runs one transcript case against a program's test build.

A case file reads like the user's screen. Sections start with a header line:

    == file NAME [noeol]   a data file: before `== run` it is put in the
                           working directory, after it is what the file must
                           hold at the end (each line ends with a line end,
                           the last one too unless `noeol`)
    == absent NAME         after `== run`: the file must not exist
    == dir NAME            before `== run`: an empty directory of that name
                           (a name the program cannot use as a file)
    == linux-only REASON   the expected screen holds only on Linux (REASON
                           says why, e.g. it shows glibc's random draws):
                           the run under wine (tests/wine_suite.py) lists
                           the case with its reason instead of running it
    == run [locale=NAME]   the screen: prompts, marks and output exactly as
                           the program shows them, with every answer typed
                           written in place as «answer» (the line end typed
                           after it follows in the file). The newline that
                           ends the section is not part of the screen.

Lines before the first header are a description. Marks: [cls], [colour],
[pause], [wait N], and [stderr] / [stdout] where the text switches streams.
The screen is compared as the program's bytes: Windows-1252 by default;
with a UTF-8 locale the program converts, so it is compared as UTF-8. Data
files are Windows-1252 whatever the locale. Any file
left in the directory that the case does not name must be unchanged, and a
new file must be named.

Usage: transcript.py PROGRAM CASE

The program runs with the locales of its own build (LOCPATH set to the
folder `locale` beside the program's `bin`, where the build makes
es_ES.UTF-8), unless LOCPATH is already set. TRANSCRIPT_LAUNCHER, when set,
is a command put before PROGRAM (for example "wine64" to run a Windows
build).
"""
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

TIMEOUT = 20


def launched(program):
    """The command that runs `program` (a path from here; the runs change
    directory), under TRANSCRIPT_LAUNCHER when set."""
    return shlex.split(os.environ.get("TRANSCRIPT_LAUNCHER", "")) + [os.path.abspath(program)]


def build_locales(program):
    """The folder of the locales the build of `program` makes."""
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(program))), "locale")


def program_environment(program, locale=None):
    """The environment of a run: the C locale, or LC_ALL=`locale`; the
    build's own locales found through LOCPATH."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
    env["LANG"] = "C"
    if locale:
        env["LC_ALL"] = locale
    env.setdefault("LOCPATH", build_locales(program))
    return env


def missing_locale(case, env):
    """Why the locale the case asks for cannot be found, or None."""
    if not case.locale or case.locale.startswith("C."):
        return None
    folder = env["LOCPATH"]
    if os.path.isdir(os.path.join(folder, case.locale)):
        return None
    return (f"the case asks for the locale {case.locale}, which is not in {folder}: "
            "build the target test_locale (its localedef reports why it failed)")


# Windows-1252 with the five undefined bytes kept as C1 controls.
_TABLE = []
for _b in range(256):
    try:
        _TABLE.append(bytes([_b]).decode("cp1252"))
    except UnicodeDecodeError:
        _TABLE.append(chr(_b))
_REVERSE = {ch: b for b, ch in enumerate(_TABLE)}


def to_cp1252(text):
    try:
        return bytes(_REVERSE[ch] for ch in text)
    except KeyError as e:
        raise SystemExit(f"character {e} has no Windows-1252 byte")


def from_cp1252(data):
    return "".join(_TABLE[b] for b in data)


class Case:
    def __init__(self, path):
        self.path = path
        self.before = {}
        self.after = {}
        self.absent = []
        self.dirs = []
        self.screen = None
        self.locale = None
        self.linux_only = None
        self._parse()

    def _parse(self):
        with open(self.path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        sections = []
        for line in lines:
            if line.startswith("== "):
                sections.append((line[3:].split(), []))
            elif sections:
                sections[-1][1].append(line)
        seen_run = False
        for words, body in sections:
            kind = words[0]
            if kind == "run":
                seen_run = True
                for option in words[1:]:
                    key, _, value = option.partition("=")
                    if key == "locale":
                        self.locale = value
                # The newline before the next header belongs to the layout.
                self.screen = "\n".join(body[:-1] if body and body[-1] == "" else body)
            elif kind == "file":
                while body and body[-1] == "":
                    body = body[:-1]
                text = "".join(line + "\n" for line in body)
                if "noeol" in words[2:]:
                    text = text[:-1]
                (self.after if seen_run else self.before)[words[1]] = text
            elif kind == "absent":
                self.absent.append(words[1])
            elif kind == "dir":
                self.dirs.append(words[1])
            elif kind == "linux-only":
                self.linux_only = " ".join(words[1:])
                if not self.linux_only:
                    raise SystemExit(f"{self.path}: '== linux-only' needs its reason")
            else:
                raise SystemExit(f"{self.path}: unknown section '{kind}'")
        if self.screen is None:
            raise SystemExit(f"{self.path}: no '== run' section")

    def encode(self, text):
        return text.encode("utf-8") if self.utf8() else to_cp1252(text)

    def decode(self, data):
        return data.decode("utf-8", errors="replace") if self.utf8() else from_cp1252(data)

    def utf8(self):
        return self.locale is not None and "UTF-8" in self.locale.upper()

    def typed_input(self):
        return "".join(answer + "\n" for answer in re.findall("«(.*?)»", self.screen))

    def expected_screen(self):
        return re.sub("«(.*?)»", r"\1", self.screen)


def run(program, case_path):
    case = Case(case_path)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for name, text in case.before.items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(to_cp1252(text))
        for name in case.dirs:
            os.mkdir(os.path.join(work, name))
        env = program_environment(program, case.locale)
        if missing_locale(case, env):
            return [missing_locale(case, env)]
        try:
            result = subprocess.run(launched(program), cwd=work, input=case.encode(case.typed_input()),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    env=env, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return [f"no end within {TIMEOUT} s"]
        if result.returncode != 0:
            failures.append(f"exit status {result.returncode}")
        if result.stderr:
            failures.append("standard error:\n" + result.stderr.decode("utf-8", errors="replace"))
        actual = case.decode(result.stdout)
        expected = case.expected_screen()
        if actual != expected:
            failures.append(diff(expected, actual, "screen"))
        failures += check_files(case, work)
    return failures


def session(program, typed, files=None, timeout=TIMEOUT):
    """For check scripts: runs `program` on the answers `typed` (a list of
    lines) in a fresh directory holding `files` (name -> text). Returns the
    exit status, the screen and the files left, all as Windows-1252 text."""
    with tempfile.TemporaryDirectory() as work:
        for name, text in (files or {}).items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(to_cp1252(text))
        result = subprocess.run(launched(program), cwd=work, input=to_cp1252("".join(t + "\n" for t in typed)),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=program_environment(program),
                                timeout=timeout)
        left = {}
        for name in os.listdir(work):
            with open(os.path.join(work, name), "rb") as f:
                left[name] = from_cp1252(f.read())
        if result.stderr:
            raise AssertionError("standard error: " + result.stderr.decode("utf-8", errors="replace"))
        return result.returncode, from_cp1252(result.stdout), left


def check_files(case, work):
    failures = []
    present = sorted(os.listdir(work))
    for name in present:
        if name in case.dirs:
            continue
        with open(os.path.join(work, name), "rb") as f:
            data = f.read()
        if name in case.after:
            wanted = case.after[name]
        elif name in case.before:
            wanted = case.before[name]
        else:
            failures.append(f"file {name} was left behind:\n" + from_cp1252(data))
            continue
        if data != to_cp1252(wanted):
            failures.append(diff(wanted, from_cp1252(data), f"file {name}"))
    for name in case.after:
        if name not in present:
            failures.append(f"file {name} is missing")
    for name in case.absent:
        if name in present:
            failures.append(f"file {name} must not exist")
    for name in case.before:
        if name not in present and name not in case.absent:
            failures.append(f"file {name} was removed")
    return failures


def diff(expected, actual, what):
    lines = difflib.unified_diff(expected.splitlines(keepends=True), actual.splitlines(keepends=True),
                                 f"expected {what}", f"actual {what}")
    return "".join(line if line.endswith("\n") else line + "\n\\ no line end\n" for line in lines)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    program, case_path = os.path.abspath(sys.argv[1]), sys.argv[2]
    failures = run(program, case_path)
    if failures:
        print(f"FAIL {case_path}")
        for failure in failures:
            print(failure)
        launcher = os.environ.get("TRANSCRIPT_LAUNCHER")
        prefix = f"TRANSCRIPT_LAUNCHER={shlex.quote(launcher)} " if launcher else ""
        print(f"reproduce: {prefix}{sys.executable} {os.path.abspath(__file__)} {program} {os.path.abspath(case_path)}")
        sys.exit(1)
    print(f"ok {case_path}")


if __name__ == "__main__":
    main()
