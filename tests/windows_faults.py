#!/usr/bin/env python3
"""The record managers' data file on Windows, under wine.

- every manager adding (four of each, a hundred adds each) and deleting in
  one directory at once: none refused, every record there once;
- a rewrite ended by Ctrl-C or a hard end while its scratch file exists:
  the program ends at once and leaves no "tempo.txt";
- a stale "tempo.txt" that is read-only is removed; one that another
  program holds open, or a data file held without delete sharing, makes
  delete and modify refuse before the key;
- one directory reached by two drive letters of distinct serial numbers
  (C: and Z:): managers deleting at once through both take one lock, and
  no record is lost or comes back;
- a stale "tempo.txt" that is another name of another data file (a hard
  link, which any user may make): the name is removed, not written
  through (wine takes a symbolic link of Linux for the file itself);
- an add that the file-size limit cuts short: the data file as it was;
- the shipped build on a file of "\r\n" lines: read whole by every
  operation, "\r\n" kept by delete and modify and written by add; a final
  Ctrl-Z ends the file (an add takes its place), any other Ctrl-Z or a
  byte-order mark makes delete and add refuse the file.

Usage: windows_faults.py BIN_DIR  (the Windows build with NAME.exe and
NAME_marks.exe; WINEPREFIX names a started wine prefix)
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

from managers import MANAGERS, typed
from record_faults import BROKEN, NOT_WRITTEN, environment, write_bytes as write, read_bytes as read

WINE = os.environ.get("TRANSCRIPT_LAUNCHER", "/usr/lib/wine/wine64")
ADDS = 100
STUDENT = next(m for m in MANAGERS if m.name == "student_file")
DEALER = next(m for m in MANAGERS if m.name == "dealer_file")


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def command(program, windows_dir=None):
    """The program under wine; in `windows_dir` (a Windows path) when given."""
    if windows_dir is None:
        return [WINE, program]
    return [WINE, "cmd", "/c", f"cd /d {windows_dir} && {windows_path(program)}"]


def start(program, work, data):
    """The program under wine, fed `data`; its screen read by communicate()."""
    process = subprocess.Popen(command(program), cwd=work, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=environment())
    process.stdin.write(data)
    process.stdin.close()
    process.stdin = None
    return process


def run(program, work, data, windows_dir=None, preexec=None):
    return subprocess.run(command(program, windows_dir), cwd=work, input=data, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=environment(), timeout=120, preexec_fn=preexec)


def serial(drive_letter):
    """The volume serial number that wine reports for the drive."""
    result = subprocess.run([WINE, "cmd", "/c", f"vol {drive_letter}:"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, env=environment(), timeout=60)
    return result.stdout.decode("ascii", errors="replace").split()[-1]


def two_drive_letters(bin_dir):
    """Pairs of deletes in one directory, one through C: and one through its
    Z: path, drives whose serial numbers differ (a lock named after a
    drive's serial would be two locks): every delete is kept, none undone by
    the other."""
    program = os.path.join(bin_dir, "student_file_marks.exe")
    assert serial("C") != serial("Z"), "C: and Z: have one serial number: the test would not tell"
    drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    with tempfile.TemporaryDirectory(dir=drive_c) as work:
        through_c = "C:\\" + os.path.basename(work)
        for round_number in range(4):
            keys = list(range(1000, 1800))
            write(os.path.join(work, STUDENT.data_file), STUDENT.file(keys))
            gone = keys[round_number::4][:12]
            processes = []
            for i, key in enumerate(gone):
                where = through_c if i % 2 else windows_path(os.path.realpath(work))
                processes.append(subprocess.Popen(command(program, where), cwd="/", stdin=subprocess.PIPE,
                                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                                  env=environment()))
                processes[-1].stdin.write(STUDENT.delete_input(str(key)))
                processes[-1].stdin.close()
            for p in processes:
                assert p.wait(timeout=120) == 0
            left = [line for key, line in zip(keys, STUDENT.lines(keys)) if key not in gone]
            assert read(os.path.join(work, STUDENT.data_file)) == "".join(left).encode("cp1252"), \
                "deletes through two drive letters lost or brought back records"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))
    print("deletes at once through C: and Z: (serials " + serial("C") + " and " + serial("Z") +
          ") in one directory: one lock, every delete kept")


def adds(manager, keys):
    """What is typed for one add of each key in turn, in one run."""
    answers = []
    for key in keys:
        answers += ["5", str(key)] + manager.add + ["S"]
    return typed(answers[:-1])


def adds_at_once(bin_dir, rounds=3):
    """Every manager in one directory, four of each adding a hundred records in
    one run and one deleting: no add is refused (a manager at most waits for
    another), every record is there once, and the deletes are kept."""
    for round_number in range(rounds):
        with tempfile.TemporaryDirectory() as work:
            expected, processes = {}, []
            for manager in MANAGERS:
                program = os.path.join(bin_dir, manager.name + "_marks.exe")
                keys = [1001 + i if manager.numeric else f"K{i}" for i in range(20)]
                write(os.path.join(work, manager.data_file), manager.file(keys))
                gone = keys[round_number]
                lines = [line for key, line in zip(keys, manager.lines(keys)) if key != gone]
                for runner in range(4):
                    added = [3000 + 100 * runner + i if manager.numeric else f"A{runner}_{i}" for i in range(ADDS)]
                    processes.append((manager, start(program, work, adds(manager, added))))
                    lines += [manager.added_line(key) for key in added]
                processes.append((manager, start(program, work, manager.delete_input(str(gone)))))
                expected[manager.data_file] = sorted(lines)
            for manager, process in processes:
                screen = process.communicate(timeout=300)[0]
                assert process.returncode == 0, f"{manager.name}: status {process.returncode}"
                assert NOT_WRITTEN not in screen, \
                    f"{manager.name} refused a change while others worked:\n{screen[-600:]!r}"
            for name, lines in expected.items():
                now = sorted(read(os.path.join(work, name)).decode("cp1252").splitlines(keepends=True))
                assert now == lines, f"{name}: records lost or doubled by adds at once"
    print(f"adds at once: {rounds} rounds of {len(MANAGERS) * 5} managers in one directory (4 x {ADDS} adds and "
          "a delete each): none refused, every record kept once")


def planted_scratch(bin_dir):
    program = os.path.join(bin_dir, "student_file_marks.exe")
    with tempfile.TemporaryDirectory() as work:
        vehicles = DEALER.file([f"K{i}" for i in range(20)])
        write(os.path.join(work, DEALER.data_file), vehicles)
        keys = list(range(1000, 1020))
        write(os.path.join(work, STUDENT.data_file), STUDENT.file(keys))
        os.link(os.path.join(work, DEALER.data_file), os.path.join(work, "tempo.txt"))
        result = run(program, work, STUDENT.delete_input("1005"))
        assert result.returncode == 0
        assert read(os.path.join(work, DEALER.data_file)) == vehicles, "written through a planted tempo.txt"
        kept = [line for key, line in zip(keys, STUDENT.lines(keys)) if key != 1005]
        assert read(os.path.join(work, STUDENT.data_file)) == "".join(kept).encode("cp1252")
        assert not os.path.lexists(os.path.join(work, "tempo.txt"))
    print("a tempo.txt that is another data file's second name: removed as a name, the other file untouched")


def interrupted_rewrite(bin_dir):
    """A delete of a large file ended while its scratch file exists, by
    Ctrl-C and by a hard end (SIGKILL to the wine process, as Windows ends a
    program some seconds after its window is closed): the program ends at
    once, leaves no "tempo.txt", and the file is as before or as after."""
    program = os.path.join(bin_dir, "student_file_marks.exe")
    keys = [1000 + i % 9000 for i in range(700_000)]
    # "\r\n" lines, which the test build rewrites as "\n": a long copy.
    before = STUDENT.file(keys).replace(b"\n", b"\r\n")
    after = b"".join(line for line in before.splitlines(keepends=True) if not line.startswith(b"1005 "))
    after = after.replace(b"\r\n", b"\n")
    with tempfile.TemporaryDirectory() as work:
        path, scratch = os.path.join(work, STUDENT.data_file), os.path.join(work, "tempo.txt")
        for sig in (signal.SIGINT, signal.SIGKILL, signal.SIGINT):
            write(path, before)
            process = start(program, work, STUDENT.delete_input("1005"))
            while not os.path.exists(scratch) and process.poll() is None:
                time.sleep(0.001)
            time.sleep(0.05)
            process.send_signal(sig)
            began = time.monotonic()
            process.communicate(timeout=120)
            took = time.monotonic() - began
            assert took < 5, f"the program ended {took:.1f} s after {sig.name} during a rewrite"
            # The server closes the ended program's files a moment later.
            deadline = time.monotonic() + 5
            while os.path.exists(scratch) and time.monotonic() < deadline:
                time.sleep(0.01)
            assert not os.path.exists(scratch), f"tempo.txt left by {sig.name} during a rewrite"
            assert read(path) in (before, after), f"{sig.name} during a rewrite left a partial file"
    print("a rewrite ended by Ctrl-C or a hard end: the program ends at once, no tempo.txt, the file before or after")


# Holds the named file open as msvcrt's fopen does (no delete sharing) until
# its standard input ends.
HOLDER = r"""
#include <stdio.h>
int main(int argc, char** argv)
{
    FILE* file = argc == 2 ? fopen(argv[1], "r") : NULL;
    if (file == NULL) {
        return 1;
    }
    puts("held");
    fflush(stdout);
    getchar();
    fclose(file);
    return 0;
}
"""


class Held:
    """The file `name` in `work` held open by another Windows program."""

    def __init__(self, holder, work, name):
        self.process = subprocess.Popen([WINE, holder, name], cwd=work, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, env=environment())
        assert self.process.stdout.readline().rstrip() == b"held", f"{name} could not be held"

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.communicate(timeout=30)


def held_files(bin_dir):
    """What the rename meets is known at the opening: a stale "tempo.txt"
    that is read-only is removed; one that another program holds open, or a
    data file that another program holds without delete sharing, makes
    delete and modify refuse before the key (no question asked); an add
    goes on beside a reader."""
    program = os.path.join(bin_dir, "student_file_marks.exe")
    with tempfile.TemporaryDirectory() as work:
        holder = os.path.join(work, "holder.exe")
        source = os.path.join(work, "holder.c")
        with open(source, "w") as f:
            f.write(HOLDER)
        subprocess.run(["x86_64-w64-mingw32-gcc", "-o", holder, source], check=True)
        keys = list(range(1000, 1020))
        path, scratch = os.path.join(work, STUDENT.data_file), os.path.join(work, "tempo.txt")
        for operation in ("delete", "modify"):
            write(path, STUDENT.file(keys))
            write(scratch, b"viejo\n")
            os.chmod(scratch, 0o444)
            data = STUDENT.delete_input("1005") if operation == "delete" else STUDENT.modify_input("1005")
            result = run(program, work, data)
            assert NOT_WRITTEN not in result.stdout, f"{operation} beside a read-only tempo.txt: {result.stdout[-400:]!r}"
            assert not os.path.exists(scratch), f"a read-only tempo.txt left by a {operation}"
            assert read(path) != STUDENT.file(keys), f"a {operation} beside a read-only tempo.txt changed nothing"
        for held_name in ("tempo.txt", STUDENT.data_file):
            write(path, STUDENT.file(keys))
            if held_name == "tempo.txt":
                write(scratch, b"viejo\n")
            with Held(holder, work, held_name):
                for data in (STUDENT.delete_input("1005"), STUDENT.modify_input("1005")):
                    result = run(program, work, data)
                    label = f"{data[:1].decode()} with {held_name} held by another program"
                    assert NOT_WRITTEN in result.stdout, f"{label}: {result.stdout[-400:]!r}"
                    assert b" a eliminar: " not in result.stdout and b" a modificar: " not in result.stdout, \
                        f"{label}: asked before refusing"
                    assert read(path) == STUDENT.file(keys), f"{label}: the file changed"
                if held_name == STUDENT.data_file:
                    run(program, work, STUDENT.add_input("2000"))
                    assert read(path) == STUDENT.file(keys) + STUDENT.added_line(2000).encode("cp1252"), \
                        "an add beside a reader"
            if held_name == "tempo.txt":
                os.remove(scratch)
    print("a read-only stale tempo.txt removed; a held tempo.txt or a data file held without delete sharing "
          "refused before the key; an add beside a reader kept")


def limited_add(bin_dir):
    program = os.path.join(bin_dir, "student_file_marks.exe")
    with tempfile.TemporaryDirectory() as work:
        before = STUDENT.file(range(1000, 1026))
        write(os.path.join(work, STUDENT.data_file), before)

        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (len(before) + 20, resource.RLIM_INFINITY))

        result = run(program, work, STUDENT.add_input("2000"), preexec=limit)
        assert result.returncode == 0
        assert read(os.path.join(work, STUDENT.data_file)) == before, "an add cut short left part of its line"
        assert "No se pudo escribir el archivo estudiante".encode("cp1252") in result.stdout
    print("an add cut short by the file-size limit: the data file as it was, and said so")


def shipped_reading(bin_dir):
    """The shipped build on a file of "\r\n" lines: list, search, delete,
    modify and add read it whole and keep "\r\n" on every line; a final
    Ctrl-Z (the old end-of-file mark) ends the file, a rewrite drops it and
    an add writes its line in its place; any other Ctrl-Z, or a UTF-8
    byte-order mark, makes the file unreadable: delete and add refuse it."""
    program = os.path.join(bin_dir, "student_file.exe")
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, STUDENT.data_file)
        lines = [line.rstrip("\n").encode("cp1252") + b"\r\n" for line in STUDENT.lines(range(1000, 1004))]
        added = b"2000 " + STUDENT.added.encode("cp1252") + b"\r\n"
        write(path, b"".join(lines))
        shown = run(program, work, typed(["1", "S", "2", "1003", "S", "6"])[:-2])
        screen = shown.stdout + shown.stderr
        assert all(f"\t{key}\t".encode() in screen for key in range(1000, 1004)), "a row of a \\r\\n file not listed"
        assert "C\u00f3digo: 1003".encode("cp1252") in screen, "the last record of a \\r\\n file not found"
        run(program, work, typed(["4", "1002", "S", "6"])[:-2])
        assert read(path) == lines[0] + lines[1] + lines[3], "a delete changed the kept lines' line ends"
        run(program, work, typed(["3", "1001", "1005"] + STUDENT.keep + ["S", "6"])[:-2])
        assert read(path) == lines[0] + b"1005" + lines[1][4:] + lines[3], "a modify changed the lines' line ends"
        run(program, work, typed(["5"] + ["2000"] + STUDENT.add + ["S", "6"])[:-2])
        assert read(path) == lines[0] + b"1005" + lines[1][4:] + lines[3] + added, \
            "an added line without the platform's line end"
        for before, operation, after in (
                (b"".join(lines) + b"\x1a", ["5", "2000"] + STUDENT.add, b"".join(lines) + added),
                (b"".join(lines) + b"\x1a", ["4", "1002"], lines[0] + lines[1] + lines[3]),
                (lines[0] + b"\x1a\r\n" + b"".join(lines[1:]), ["4", "1002"], None),
                (lines[0] + b"\x1a\r\n" + b"".join(lines[1:]), ["5", "2000"], None),
                (b"\xef\xbb\xbf" + b"".join(lines), ["5", "2000"], None)):
            write(path, before)
            result = run(program, work, typed(operation + ["S", "6"])[:-2])
            label = f"{operation[0]} on {before[:3]!r}...{before[-3:]!r}"
            assert read(path) == (after or before), f"{label}: {read(path)[-100:]!r}"
            assert after or BROKEN in result.stdout, f"{label}: not refused: {result.stdout[-300:]!r}"
        assert not os.path.exists(os.path.join(work, "tempo.txt"))
    print("the shipped build: \"\\r\\n\" lines read and kept; a final Ctrl-Z ends the file and an add takes "
          "its place; another Ctrl-Z or a byte-order mark refused")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    bin_dir = os.path.abspath(sys.argv[1])
    for check in (adds_at_once, interrupted_rewrite, held_files, two_drive_letters, planted_scratch, limited_add,
                  shipped_reading):
        check(bin_dir)


if __name__ == "__main__":
    main()
