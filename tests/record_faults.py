#!/usr/bin/env python3
"""Faults on a record file manager's data file during delete and modify.

- killed (SIGKILL) at random moments during a delete or a modify of a file
  of 10,000 records: the file then holds exactly the records before or
  exactly those after, never a mix or fewer;
- no room to finish the rewrite (a file size limit, SIGXFSZ ignored): the
  file is unchanged and the error text is shown;
- several managers deleting and modifying in one directory at once: no
  record lost, none in the wrong file;
- a directory in the data file's place: every keyed operation of every
  manager (and the programs that only read their files) ends normally with
  its error or not-found text;
- one manager held at a modify prompt while others delete and add in the
  same directory and the same file: they do not wait, and every change is
  kept; a change to the very record being modified makes the held one
  refuse with its error text;
- SIGINT, SIGTERM and SIGHUP at a prompt and during the rewrite of a large
  file: no "tempo.txt" left, the data file as before or as after.

Usage: record_faults.py BIN_DIR [KILLS] [--launcher CMD] [--portable]
                        [--part PART]... [--manager NAME]...
       record_faults.py --list   (the parts, as ctest runs them side by side)
(BIN_DIR: the managers' test builds, NAME_marks; with a launcher such as
wine64, NAME_marks.exe, which write "\n" line ends as on Linux)
"""
import argparse
import os
import random
import resource
import shlex
import signal
import subprocess
import sys
import tempfile
import threading
import time

from managers import MANAGERS, typed

RECORDS = 10_000
SEED = 20261221


def numeric_keys(i):
    # 1000 is kept for the one record that is changed; the others repeat.
    return 1001 + i % 8999


def keys_of(manager, i):
    return numeric_keys(i) if manager.numeric else f"K{i}"


def victim_key(manager):
    return 1000 if manager.numeric else "VICTIMA"


# A command put before each program (such as the wine loader), from --launcher.
LAUNCHER = []


def environment():
    """The C locale; under wine also the wine prefix and its settings."""
    env = {"LANG": "C", "PATH": os.environ.get("PATH", "")}
    env.update({k: v for k, v in os.environ.items() if k.startswith("WINE")})
    return env


def run(program, work, data, preexec=None, timeout=120):
    return subprocess.run(LAUNCHER + [program], cwd=work, input=data, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=environment(), timeout=timeout, preexec_fn=preexec)


def start(program, work, data):
    process = subprocess.Popen(LAUNCHER + [program], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=environment())
    process.stdin.write(data)
    process.stdin.close()
    return process


def modified(manager, lines, key):
    """The lines after a modify of `key`'s records to the manager's new key."""
    return [manager.with_key(line, manager.new_key) if line.split(" ")[0] == str(key) else line for line in lines]


def deleted(lines, key):
    """The lines after a delete of `key`'s records."""
    return [line for line in lines if line.split(" ")[0] != str(key)]


def encoded(lines):
    return "".join(lines).encode("cp1252")


def keys_with_victim(manager, count):
    keys = [keys_of(manager, i) for i in range(count - 1)]
    keys.insert(count // 2, victim_key(manager))
    return keys


def kill_during(manager, program, rng, kills):
    """Kills delete and modify at random moments; counts the outcomes."""
    keys = keys_with_victim(manager, RECORDS)
    victim = victim_key(manager)
    before = manager.file(keys)
    after = {
        "delete": encoded(deleted(manager.lines(keys), victim)),
        "modify": encoded(modified(manager, manager.lines(keys), victim)),
    }
    outcomes = {"before": 0, "after": 0}
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        for kind in ("delete", "modify"):
            with open(path, "wb") as f:
                f.write(before)
            data = manager.delete_input(victim) if kind == "delete" else manager.modify_input(victim)
            result = run(program, work, data)
            with open(path, "rb") as f:
                assert f.read() == after[kind], f"{manager.name}: the {kind} without a kill went wrong"
        # How long one rewrite takes, to spread the kills over it.
        with open(path, "wb") as f:
            f.write(before)
        began = time.monotonic()
        run(program, work, manager.delete_input(victim))
        span = time.monotonic() - began
        for i in range(kills):
            with open(path, "wb") as f:
                f.write(before)
            kind = "modify" if i % 2 else "delete"
            data = manager.modify_input(victim) if kind == "modify" else manager.delete_input(victim)
            process = start(program, work, data)
            time.sleep(rng.uniform(0, span * 1.2))
            process.send_signal(signal.SIGKILL)
            process.wait()
            with open(path, "rb") as f:
                now = f.read()
            if now == before:
                outcomes["before"] += 1
            elif now == after[kind]:
                outcomes["after"] += 1
            else:
                raise AssertionError(f"{manager.name}, kill {i}: the file holds {len(now.splitlines())} lines, "
                                     f"neither before nor after the {kind}")
            scratch = os.path.join(work, "tempo.txt")
            if os.path.exists(scratch):
                os.remove(scratch)  # a killed rewrite may leave it; the next one empties it
    return outcomes


def no_room(manager, program):
    keys = keys_with_victim(manager, 200)
    victim = victim_key(manager)
    before = manager.file(keys)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        with open(path, "wb") as f:
            f.write(before)

        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (len(before) // 2, len(before) // 2))

        for data in (manager.delete_input(victim), manager.modify_input(victim)):
            result = run(program, work, data, limit)
            assert result.returncode == 0, result.returncode
            with open(path, "rb") as f:
                assert f.read() == before, f"{manager.name}: the data file changed without room to rewrite it"
            assert b"Error. No se pudo escribir el archivo" in result.stdout, result.stdout[-500:]
            assert not os.path.exists(os.path.join(work, "tempo.txt")), "tempo.txt left behind"


BROKEN = "no se puede leer; no se modific".encode("cp1252")
NOT_WRITTEN = b"Error. No se pudo escribir el archivo"
CHANGED = b"fue cambiado por otro programa"
NOT_FOUND = b"no se encuentra en el archivo"

# The programs that only read their file: what is typed, and a text of theirs
# that shows the run went on to its end.
READERS = [
    ("advisor_check", "asesoria.txt", b"1234\nN\n", NOT_FOUND),
    ("property_viewer", "propiedad.txt", b"N\n", b"Desea procesar nuevamente"),
    ("register_viewer", "registro.txt", b"N\n", b"Desea procesar nuevamente"),
    ("report_writer", "informe.txt", None, b"Desea procesar nuevamente"),
]


def unreadable(manager, program):
    """A directory in the data file's place: each keyed operation ends with
    its text and the program goes on to its end, status 0."""
    key = "1234" if manager.numeric else "X1"
    table = [
        ("search", manager.search_input(key), NOT_FOUND),
        ("modify", f"3\n{key}\nN\n".encode(), BROKEN),
        ("delete", manager.delete_input(key), BROKEN),
        ("add", manager.add_input(key), NOT_WRITTEN),
    ]
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, manager.data_file))
        for operation, data, text in table:
            result = run(program, work, data)
            label = f"{manager.name} {operation} on a directory"
            assert result.returncode == 0, f"{label}: status {result.returncode}\n{result.stderr[-500:]!r}"
            assert text in result.stdout, f"{label}: no {text!r} in\n{result.stdout[-600:]!r}"
            assert result.stdout.rstrip().endswith(b"[pause]"), f"{label}: did not end normally"
            assert os.listdir(work) == [manager.data_file], os.listdir(work)


def unreadable_readers(bin_dir):
    report_input = "".join(f"{1000 + i}\nNombre\nApellido\n30\nm\n100\n12\n" for i in range(10)) + "N\n"
    checked = 0
    for name, data_file, data, text in READERS:
        program = os.path.join(os.path.abspath(bin_dir), name + "_marks" + suffix())
        if not os.path.exists(program):
            continue
        with tempfile.TemporaryDirectory() as work:
            os.mkdir(os.path.join(work, data_file))
            result = run(program, work, data or report_input.encode())
            assert result.returncode == 0 and text in result.stdout, \
                f"{name} with a directory for {data_file}: status {result.returncode}\n{result.stdout[-600:]!r}"
            checked += 1
    return checked


class Session:
    """A manager answered step by step: its screen is read as it comes."""

    def __init__(self, program, work):
        self.process = subprocess.Popen(LAUNCHER + [program], cwd=work, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment())
        self.screen = b""
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            chunk = self.process.stdout.read1(65536)
            if not chunk:
                return
            with self.lock:
                self.screen += chunk

    def send(self, text):
        self.process.stdin.write(text.encode())
        self.process.stdin.flush()

    def wait_for(self, text, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                if text.encode("cp1252") in self.screen:
                    return
            time.sleep(0.01)
        raise AssertionError(f"'{text}' never showed; the screen ends with\n{self.screen[-600:]!r}")

    def finish(self, text, timeout=20):
        self.send(text)
        self.process.stdin.close()
        status = self.process.wait(timeout=timeout)
        self.reader.join(timeout)
        return status


def held_at_prompt(programs):
    """One manager waits at its modify prompt; meanwhile the other managers,
    and a second instance of the same one, delete and add in the same
    directory without waiting. When it goes on, every change is there; a
    change meanwhile to the record it modifies makes it refuse."""
    held_manager, held_program = programs[0]
    prompt = "Digite nuevo c\u00f3digo o 0 para dejar el actual: "
    for conflict in (False, True):
        with tempfile.TemporaryDirectory() as work:
            expected = {}
            for manager, _ in programs:
                keys = [keys_of(manager, i) for i in range(20)]
                with open(os.path.join(work, manager.data_file), "wb") as f:
                    f.write(manager.file(keys))
                expected[manager.data_file] = manager.lines(keys)
            held_key = keys_of(held_manager, 3)
            held = Session(held_program, work)
            held.send(f"3\n{held_key}\n")
            held.wait_for(prompt)
            assert not os.path.exists(os.path.join(work, "tempo.txt")), "tempo.txt exists during a question"
            for manager, program in programs:
                lines = expected[manager.data_file]
                gone, added = keys_of(manager, 7), 9000 if manager.numeric else "NUEVO2"
                for data in (manager.delete_input(gone), manager.add_input(added)):
                    try:
                        result = run(program, work, data, timeout=10)
                    except subprocess.TimeoutExpired:
                        raise AssertionError(f"{manager.name} waited for a manager held at a question")
                    assert result.returncode == 0
                lines[:] = deleted(lines, gone)
                lines.append(manager.added_line(added))
            if conflict:
                other = run(held_program, work, held_manager.modify_input(held_key))
                assert other.returncode == 0
                lines = expected[held_manager.data_file]
                lines[:] = modified(held_manager, lines, held_key)
            status = held.finish(typed([held_manager.new_key] + held_manager.keep).decode())
            assert status == 0, status
            assert (CHANGED in held.screen) == conflict, held.screen[-600:]
            if not conflict:
                lines = expected[held_manager.data_file]
                lines[:] = modified(held_manager, lines, held_key)
            for name, lines in expected.items():
                with open(os.path.join(work, name), "rb") as f:
                    now = f.read().decode("cp1252").splitlines(keepends=True)
                assert now == lines, f"{name}: {'refused' if conflict else 'held'} modify: \n{now}\n!=\n{lines}"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))


def signals(manager, program, rng):
    """A signal at a prompt ends the program with the file as it was; one
    during the rewrite of a large file leaves it as before or as after.
    Neither leaves "tempo.txt"."""
    keys = keys_with_victim(manager, 200_000)
    victim = victim_key(manager)
    before = manager.file(keys)
    after = encoded(deleted(manager.lines(keys), victim))
    outcomes = {"before": 0, "after": 0}
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        scratch = os.path.join(work, "tempo.txt")
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with open(path, "wb") as f:
                f.write(before)
            held = Session(program, work)
            held.send(f"3\n{victim}\n")
            held.wait_for("para dejar el actual: ")
            held.process.send_signal(sig)
            assert held.process.wait(timeout=10) == -sig
            with open(path, "rb") as f:
                assert f.read() == before, f"{manager.name}: the file changed after a signal at a prompt"
            assert not os.path.exists(scratch), f"{manager.name}: tempo.txt left after {sig.name} at a prompt"
            for attempt in range(3):
                with open(path, "wb") as f:
                    f.write(before)
                process = start(program, work, manager.delete_input(victim))
                deadline = time.monotonic() + 20
                while not os.path.exists(scratch) and process.poll() is None and time.monotonic() < deadline:
                    time.sleep(0.0005)
                time.sleep(rng.uniform(0, 0.02))
                process.send_signal(sig)
                process.wait(timeout=20)
                with open(path, "rb") as f:
                    now = f.read()
                assert now in (before, after), f"{manager.name}: {sig.name} in a rewrite left a partial file"
                outcomes["before" if now == before else "after"] += 1
                assert not os.path.exists(scratch), f"{manager.name}: tempo.txt left after {sig.name} in a rewrite"
    return outcomes


def at_once(programs, rng, rounds=20):
    """Every manager deletes or modifies its own file in one directory at the
    same time, twice over: each file gets exactly its own changes."""
    for round_number in range(rounds):
        with tempfile.TemporaryDirectory() as work:
            expected = {}
            processes = []
            for manager, program in programs:
                keys = keys_with_victim(manager, 2000)
                victim = victim_key(manager)
                with open(os.path.join(work, manager.data_file), "wb") as f:
                    f.write(manager.file(keys))
                others = [k for k in keys if k != victim]
                second = rng.choice(others)
                if (round_number + len(processes)) % 2:
                    data = manager.modify_input(victim)
                    lines = modified(manager, manager.lines(keys), victim)
                else:
                    data = manager.delete_input(victim)
                    lines = deleted(manager.lines(keys), victim)
                # A second instance deletes every record of another key.
                lines = deleted(lines, second)
                expected[manager.data_file] = sorted(lines)
                processes.append(start(program, work, data))
                processes.append(start(program, work, manager.delete_input(second)))
            for p in processes:
                assert p.wait(timeout=120) == 0
            for name, lines in expected.items():
                with open(os.path.join(work, name), "rb") as f:
                    now = sorted(f.read().decode("cp1252").splitlines(keepends=True))
                assert now == lines, f"{name}: records lost, changed or moved by managers at once"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))
    return rounds * len(programs) * 2


def kills_part(programs, args):
    for manager, program in programs:
        outcomes = kill_during(manager, program, seeded("kills", manager), args.kills)
        print(f"{manager.name}: {args.kills} kills during delete and modify of {RECORDS} records: "
              f"{outcomes['before']} left the file as before, {outcomes['after']} as after, 0 lost")


def no_room_part(programs, args):
    for manager, program in programs:
        no_room(manager, program)
        print(f"{manager.name}: no room for the rewrite: file unchanged, error shown, for delete and modify")


def signals_part(programs, args):
    for manager, program in programs:
        outcomes = signals(manager, program, seeded("signals", manager))
        print(f"{manager.name}: SIGINT, SIGTERM, SIGHUP at a prompt and in a rewrite: no tempo.txt, "
              f"{outcomes['before']} files as before, {outcomes['after']} as after")


def unreadable_part(programs, args):
    for manager, program in programs:
        unreadable(manager, program)
    print(f"{len(programs)} managers with a directory for their data file: search, modify, delete and add "
          "end with their texts")
    print(f"{unreadable_readers(args.bin_dir)} reading programs with a directory for their file: "
          "ended normally")


def held_part(programs, args):
    held_at_prompt(programs)
    print("a modify held at a question: other managers and a second instance did not wait; "
          "every change kept, a conflicting one refused")


def at_once_part(programs, args):
    runs = at_once(programs, seeded("at_once"))
    print(f"{runs} managers at once in one directory ({len(programs)} kinds): no record lost or misplaced")


# Each part on its own, in this order; the portable ones need no POSIX
# signal nor limit, and run under wine too. ctest runs each part (for each
# manager, where it is per manager) as a test of its own, from --list: a
# part added here is registered at the next configure.
PARTS = {"kills": kills_part, "no_room": no_room_part, "signals": signals_part,
         "unreadable": unreadable_part, "held": held_part, "at_once": at_once_part}
PORTABLE = ["unreadable", "held", "at_once"]
# The parts run once per manager; the others take every manager at once.
PER_MANAGER = ["kills", "no_room", "signals"]


def seeded(part, manager=None):
    """The random numbers of one part (and manager), the same on every run."""
    return random.Random(f"{SEED} {part} {manager.name if manager else ''}")


def suffix():
    return ".exe" if LAUNCHER else ""


def main():
    parser = argparse.ArgumentParser(description="Faults on the record managers' rewrite.")
    parser.add_argument("bin_dir", nargs="?", help="the folder of the managers' test builds")
    parser.add_argument("kills", nargs="?", type=int, default=100, help="kills per manager")
    parser.add_argument("--launcher", default="", help='a command put before each program, e.g. "wine64"; '
                        "the programs are then NAME_marks.exe")
    parser.add_argument("--portable", action="store_true",
                        help="only what needs no POSIX signal nor limit: " + ", ".join(PORTABLE))
    parser.add_argument("--part", action="append", choices=PARTS,
                        help="run only this part (repeatable; default: every part)")
    parser.add_argument("--manager", action="append", choices=[m.name for m in MANAGERS],
                        help="only this manager (repeatable; default: every manager present)")
    parser.add_argument("--list", action="store_true",
                        help='print the runs that make up the whole, one a line: "PART" or "PART MANAGER"')
    args = parser.parse_args()
    if args.list:
        for part in PARTS:
            for manager in MANAGERS if part in PER_MANAGER else [None]:
                print(part if manager is None else f"{part} {manager.name}")
        return
    if args.bin_dir is None:
        parser.error("the folder of the test builds is missing")
    LAUNCHER.extend(shlex.split(args.launcher))
    parts = args.part or list(PARTS)
    if args.portable:
        parts = [part for part in parts if part in PORTABLE]
    print(f"seed {SEED}")
    programs = []
    for manager in MANAGERS:
        program = os.path.join(os.path.abspath(args.bin_dir), manager.name + "_marks" + suffix())
        if os.path.exists(program) and (not args.manager or manager.name in args.manager):
            programs.append((manager, program))
    if not programs:
        raise SystemExit(f"no manager test build in {args.bin_dir}")
    for part in parts:
        PARTS[part](programs, args)


if __name__ == "__main__":
    main()
