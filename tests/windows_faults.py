#!/usr/bin/env python3
"""The record managers' data file on Windows, under wine.

- one directory reached by two drive letters: managers deleting at once
  through both take one lock, and no record is lost or comes back;
- a stale "tempo.txt" that is another name of another data file (a hard
  link, which any user may make): the name is removed, not written
  through (wine takes a symbolic link of Linux for the file itself);
- an add that the file-size limit cuts short: the data file as it was;
- the shipped build reads its data file as bytes: a Ctrl-Z byte does not
  end the file (a delete refuses the file and changes nothing), and the
  lines it writes keep the platform's "\r\n".

Usage: windows_faults.py BIN_DIR  (the Windows build with NAME.exe and
NAME_marks.exe; WINEPREFIX names a started wine prefix)
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

from managers import MANAGERS, typed
from record_faults import environment, write_bytes as write, read_bytes as read

WINE = os.environ.get("TRANSCRIPT_LAUNCHER", "/usr/lib/wine/wine64")
STUDENT = next(m for m in MANAGERS if m.name == "student_file")
DEALER = next(m for m in MANAGERS if m.name == "dealer_file")


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def command(program, windows_dir=None):
    """The program under wine; in `windows_dir` (a Windows path) when given."""
    if windows_dir is None:
        return [WINE, program]
    return [WINE, "cmd", "/c", f"cd /d {windows_dir} && {windows_path(program)}"]


def run(program, work, data, windows_dir=None, preexec=None):
    return subprocess.run(command(program, windows_dir), cwd=work, input=data, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=environment(), timeout=120, preexec_fn=preexec)


def drive(letter, target):
    """Maps the drive `letter` of the wine prefix to the folder `target`."""
    link = os.path.join(os.environ["WINEPREFIX"], "dosdevices", letter.lower() + ":")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(target, link)
    return link


def two_drive_letters(bin_dir):
    """Pairs of deletes in one directory, one through Y:\\ and one through
    its Z: path: every delete is kept, none undone by the other."""
    program = os.path.join(bin_dir, "student_file_marks.exe")
    with tempfile.TemporaryDirectory() as work:
        link = drive("y", work)
        try:
            for round_number in range(4):
                keys = list(range(1000, 1800))
                write(os.path.join(work, STUDENT.data_file), STUDENT.file(keys))
                gone = keys[round_number::4][:12]
                processes = []
                for i, key in enumerate(gone):
                    where = "Y:\\" if i % 2 else windows_path(work)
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
        finally:
            os.remove(link)
    print("deletes at once through Y:\\ and Z:\\ in one directory: one lock, every delete kept")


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
    program = os.path.join(bin_dir, "student_file.exe")
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, STUDENT.data_file)
        lines = [line.rstrip("\n").encode("cp1252") + b"\r\n" for line in STUDENT.lines(range(1000, 1004))]
        broken = lines[0] + b"\x1a\r\n" + b"".join(lines[1:])
        write(path, broken)
        run(program, work, typed(["4", "1002", "S", "6"])[:-2])
        assert read(path) == broken, "a Ctrl-Z byte taken as the end of the file: records after it lost"
        write(path, b"".join(lines))
        run(program, work, typed(["4", "1002", "S", "6"])[:-2])
        assert read(path) == lines[0] + lines[1] + lines[3], "a delete changed the kept lines' line ends"
        run(program, work, typed(["5"] + ["2000"] + STUDENT.add + ["S", "6"])[:-2])
        assert read(path).endswith(b"\r\n2000 " + STUDENT.added.encode("cp1252") + b"\r\n"), \
            "an added line without the platform's line end"
        assert not os.path.exists(os.path.join(work, "tempo.txt"))
    print("the shipped build: a Ctrl-Z byte is no end of file; lines keep and get \"\\r\\n\"")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    bin_dir = os.path.abspath(sys.argv[1])
    for check in (two_drive_letters, planted_scratch, limited_add, shipped_reading):
        check(bin_dir)


if __name__ == "__main__":
    main()
