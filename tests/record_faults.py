#!/usr/bin/env python3
"""Faults on a record file manager's data file.

- killed (SIGKILL) at random moments during a delete or a modify of a file
  of 10,000 records: the file then holds exactly the records before or
  exactly those after, never a mix or fewer;
- no room to finish the rewrite or the append (a file-size limit, SIGXFSZ
  at its default or ignored, a full tmpfs): the file is unchanged, the
  error text is shown, and delete does not say it succeeded;
- several managers deleting and modifying in one directory at once: no
  record lost, none in the wrong file; two adds of one key: one stored;
- a directory or a pipe in the data file's place: every keyed operation of
  every manager ends normally with its error or not-found text, add before
  its questions; the programs without a menu say a directory, a pipe, a
  file they may not open or a read error in their file, never wait on it;
- one manager held at a modify prompt while others delete and add in the
  same directory and the same file: they do not wait, and every change is
  kept; a change to the very record being modified (its key or another
  field) makes the held one refuse with its error text;
- SIGINT, SIGTERM, SIGHUP and every other signal that ends the program, at
  a prompt and during the rewrite of a large file: no "tempo.txt" left, the
  data file as before or as after; one in the middle of an add's write
  waits for the whole line, Ctrl-C after an add still ends the program,
  signals ignored at the start stay ignored;
- the data file stays the user's: permissions and owner kept, a link or a
  second name refused, a planted "tempo.txt" not followed, a drop box (also
  one made during the questions), a read-only directory or file refused as
  they should be for an ordinary user (nobody, when run as root), a file
  that cannot be read (also only in the rewrite's own pass) never taken as
  empty, a line that another program appends at any moment of a rewrite's
  end kept, the rewrite refused or given up, a chmod then taken in (set by
  a shim, so on any file system); files an editor wrote otherwise (CRLF
  line ends, a long line, two records on a line, one byte) read and
  rewritten record by record;
- "tempo.txt" never open to another user watching it; the data file's ACL
  and extended attributes kept, no default ACL of the directory given, an
  attribute that cannot be given refused; an add whose sync (or its new
  name's) fails undone and said, a rewrite whose copy's sync fails refused;
  an add through a link locking the directory of the file;
  append-only files and directories (chattr +a) and sticky directories of
  another user refused by delete and modify before their questions, an add
  that cannot be undone said. What needs root or a file system's support
  says so and is skipped.

Usage: record_faults.py BIN_DIR [KILLS] [--launcher CMD] [--portable]
                        [--part PART]... [--manager NAME]...
       record_faults.py --list   (the parts, as ctest runs them side by side)
(BIN_DIR: the managers' test builds, NAME_marks; with a launcher such as
wine64, NAME_marks.exe, which write "\n" line ends as on Linux)
"""
import argparse
import atexit
import fcntl
import os
import random
import resource
import shlex
import shutil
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


# A sanitizer's own SIGBUS handler (which the programs leave in place) set
# aside, so that the program's is tried.
SANITIZERS = "handle_sigbus=0"


def environment():
    """The C locale; under wine also the wine prefix and its settings."""
    env = {"LANG": "C", "PATH": os.environ.get("PATH", ""), "ASAN_OPTIONS": SANITIZERS}
    env.update({k: v for k, v in os.environ.items() if k.startswith("WINE")})
    return env


# Runs a program as an ordinary user: as nobody when this runs as root, who
# passes every permission check.
ORDINARY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] if os.geteuid() == 0 else []
NOBODY = 65534


def run(program, work, data, preexec=None, timeout=120, ordinary=False):
    return subprocess.run((ORDINARY if ordinary else []) + LAUNCHER + [program], cwd=work, input=data,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment(), timeout=timeout,
                          preexec_fn=preexec)


def hand_over(*paths):
    """Gives the paths to the ordinary user of ORDINARY."""
    if ORDINARY:
        for path in paths:
            os.chown(path, NOBODY, NOBODY, follow_symlinks=False)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def start(program, work, data):
    """`program` started on the answers `data`; what it or its launcher says
    on standard error is kept for errors_of()."""
    errors = tempfile.TemporaryFile()
    process = subprocess.Popen(LAUNCHER + [program], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=errors, env=environment())
    process.errors = errors
    process.stdin.write(data)
    process.stdin.close()
    return process


def errors_of(process):
    """The end of what a started process wrote on standard error."""
    process.errors.seek(0)
    return process.errors.read()[-600:]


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
            assert b"DATOS DEL" in result.stdout, f"{manager.name}: no block of the record with the key"
            assert DELETED not in result.stdout, f"{manager.name}: a success line for a file not replaced"
            assert not os.path.exists(os.path.join(work, "tempo.txt")), "tempo.txt left behind"


BROKEN = "no se puede leer; no se modific".encode("cp1252")
NOT_WRITTEN = b"Error. No se pudo escribir el archivo"
CHANGED = b"fue cambiado por otro programa"
NOT_FOUND = b"no se encuentra en el archivo"
DELETED = "El registro se eliminó correctamente".encode("cp1252")

# The programs that only read their file: what is typed, and a text of theirs
# that shows the run went on to its end.
READERS = [
    ("advisor_check", "asesoria.txt", b"1234\nN\n", NOT_FOUND),
    ("property_viewer", "propiedad.txt", b"N\n", b"Desea procesar nuevamente"),
    ("register_viewer", "registro.txt", b"N\n", b"Desea procesar nuevamente"),
    ("report_writer", "informe.txt", None, b"Desea procesar nuevamente"),
]


def unreadable(manager, program):
    """A directory (or, on POSIX, a pipe) in the data file's place: each
    keyed operation ends with its text, without waiting, and the program
    goes on to its end, status 0; add says it before asking anything."""
    key = "1234" if manager.numeric else "X1"
    table = [
        ("search", manager.search_input(key), NOT_FOUND),
        ("modify", f"3\n{key}\nN\n".encode(), BROKEN),
        ("delete", manager.delete_input(key), BROKEN),
        ("add", manager.add_input(key), NOT_WRITTEN),
    ]
    for kind in ("directory",) if LAUNCHER else ("directory", "pipe"):
        with tempfile.TemporaryDirectory() as work:
            (os.mkdir if kind == "directory" else os.mkfifo)(os.path.join(work, manager.data_file))
            for operation, data, text in table:
                result = run(program, work, data, timeout=20)
                label = f"{manager.name} {operation} on a {kind}"
                assert result.returncode == 0, f"{label}: status {result.returncode}\n{result.stderr[-500:]!r}"
                assert text in result.stdout, f"{label}: no {text!r} in\n{result.stdout[-600:]!r}"
                assert result.stdout.rstrip().endswith(b"[pause]"), f"{label}: did not end normally"
                assert operation != "add" or b" a agregar: " not in result.stdout, f"{label}: asked before refusing"
                assert os.listdir(work) == [manager.data_file], os.listdir(work)


UNREAD = b"Error. No se pudo leer el archivo"
UNWRITTEN_REPORT = b"Error. No se pudo escribir el archivo informe.txt"


def unreadable_readers(bin_dir):
    """A directory, a pipe (not under wine) or a file this user may not
    open, in the place of the file of a program without a menu: the program
    says it, never waits on it (it reads through the data file's reader and
    writes "informe.txt" only where it is a regular file or missing), and
    ends normally."""
    report_input = "".join(f"{1000 + i}\nNombre\nApellido\n30\nm\n100\n12\n" for i in range(10)) + "N\n"
    kinds = ("directory",) if LAUNCHER else ("directory", "pipe", "closed file")
    checked = 0
    for name, data_file, data, _ in READERS:
        program = os.path.join(os.path.abspath(bin_dir), name + "_marks" + suffix())
        if not os.path.exists(program):
            continue
        written = name == "report_writer"
        for kind in kinds:
            with tempfile.TemporaryDirectory() as work:
                path = os.path.join(work, data_file)
                if kind == "directory":
                    os.mkdir(path)
                elif kind == "pipe":
                    os.mkfifo(path)
                else:
                    write_bytes(path, b"")
                    os.chmod(path, 0o444 if written else 0o000)
                    hand_over(work)
                label = f"{name} with a {kind} for {data_file}"
                try:
                    result = run(program, work, data or report_input.encode(), timeout=20,
                                 ordinary=kind == "closed file")
                except subprocess.TimeoutExpired:
                    raise AssertionError(f"{label}: waited")
                assert result.returncode == 0 and result.stdout.rstrip().endswith(b"[pause]"), \
                    f"{label}: status {result.returncode}\n{result.stdout[-600:]!r}"
                said = UNWRITTEN_REPORT if written else UNREAD
                assert said in result.stdout, f"{label}: not said\n{result.stdout[-600:]!r}"
                assert NOT_FOUND not in result.stdout, f"{label}: a file not read said not to hold the code"
                checked += 1
    return checked


class Session:
    """A manager answered step by step: its screen is read as it comes."""

    def __init__(self, program, work, ordinary=False, preexec=None, env=None):
        self.process = subprocess.Popen((ORDINARY if ordinary else []) + LAUNCHER + [program], cwd=work,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        env=env or environment(), preexec_fn=preexec)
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
    for conflict in (None, "key", "field"):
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
            lines = expected[held_manager.data_file]
            if conflict == "key":
                other = run(held_program, work, held_manager.modify_input(held_key))
                assert other.returncode == 0
                lines[:] = modified(held_manager, lines, held_key)
            elif conflict == "field":
                # An editor changes the last field of the very record held.
                lines[:] = [line[:-1] + "7\n" if line.split(" ")[0] == str(held_key) else line for line in lines]
                write_bytes(os.path.join(work, held_manager.data_file), encoded(lines))
            status = held.finish(typed([held_manager.new_key] + held_manager.keep).decode())
            assert status == 0, status
            assert (CHANGED in held.screen) == bool(conflict), held.screen[-600:]
            if not conflict:
                lines = expected[held_manager.data_file]
                lines[:] = modified(held_manager, lines, held_key)
            for name, lines in expected.items():
                with open(os.path.join(work, name), "rb") as f:
                    now = f.read().decode("cp1252").splitlines(keepends=True)
                assert now == lines, f"{name}: {'refused' if conflict else 'held'} modify: \n{now}\n!=\n{lines}"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))


# The other signals whose default action ends the program, tried once each.
ENDING = (signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE, signal.SIGVTALRM,
          signal.SIGPROF, signal.SIGXCPU, signal.SIGBUS, signal.SIGRTMIN, signal.SIGRTMAX)
REPEAT = "Desea procesar nuevamente"


def signals(manager, program, rng):
    """A signal at a prompt ends the program with the file as it was; one
    during the rewrite of a large file leaves it as before or as after.
    Neither leaves "tempo.txt". The console's own signals are tried at a
    prompt and three times in a rewrite, the other ending signals once in a
    rewrite. Around an add (see signals_around_add) the signals wait for the
    line to be whole, and end the program again after it."""
    keys = keys_with_victim(manager, 200_000)
    victim = victim_key(manager)
    before = manager.file(keys)
    after = encoded(deleted(manager.lines(keys), victim))
    outcomes = {"before": 0, "after": 0}
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        scratch = os.path.join(work, "tempo.txt")
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP) + ENDING:
            if sig not in ENDING:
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
            for attempt in range(3 if sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP) else 1):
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
    signals_around_add(manager, program)
    return outcomes


def signals_around_add(manager, program):
    """A signal that comes in the middle of an add's write (the shim writes
    half the line, raises it, then the rest) ends the program once the whole
    line is on disk; after an add, Ctrl-C (SIGINT) at the repeat question
    still ends the program; signals ignored when the program started (as
    nohup does) stay ignored after a delete, and the program goes on."""
    shim = fault_shim()
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    key, line = an_add(manager)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        if shim is not None:
            write_bytes(path, before)
            env = with_shim(shim, SIGNAL_IN_WRITE=manager.data_file, SIGNAL_NUMBER=int(signal.SIGTERM))
            result = subprocess.run([program], cwd=work, input=manager.add_input(key), capture_output=True, env=env,
                                    timeout=20)
            assert result.returncode == -signal.SIGTERM, f"{manager.name}: status {result.returncode} after a SIGTERM"
            assert read_bytes(path) == before + line, f"{manager.name}: a SIGTERM in an add's write cut the line"
        write_bytes(path, before)
        adding = Session(program, work)
        adding.send(manager.add_input(key).decode().rsplit("N\n", 1)[0])
        adding.wait_for(REPEAT)
        adding.process.send_signal(signal.SIGINT)
        assert adding.process.wait(timeout=10) == -signal.SIGINT, f"{manager.name}: Ctrl-C after an add"
        assert read_bytes(path) == before + line, f"{manager.name}: the add before Ctrl-C"
        write_bytes(path, before)
        ignored = (signal.SIGHUP, signal.SIGUSR1, signal.SIGRTMIN)
        nohup = Session(program, work, preexec=lambda: [signal.signal(sig, signal.SIG_IGN) for sig in ignored])
        nohup.send(manager.delete_input(keys[3]).decode().rsplit("N\n", 1)[0])
        nohup.wait_for(REPEAT)
        for sig in ignored:
            nohup.process.send_signal(sig)
        time.sleep(0.1)
        status = nohup.finish("S\n" + manager.delete_input(keys[5]).decode())
        assert status == 0, f"{manager.name}: status {status} after ignored signals"
        assert read_bytes(path) == encoded(deleted(deleted(manager.lines(keys), keys[3]), keys[5])), \
            f"{manager.name}: the deletes around ignored signals"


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
                status = p.wait(timeout=120)
                assert status == 0, f"status {status}: {errors_of(p)!r}"
            for name, lines in expected.items():
                with open(os.path.join(work, name), "rb") as f:
                    now = sorted(f.read().decode("cp1252").splitlines(keepends=True))
                assert now == lines, f"{name}: records lost, changed or moved by managers at once"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))
    return rounds * len(programs) * 2


def new_key(manager):
    return 9000 if manager.numeric else "NUEVO2"


def an_add(manager):
    """A key that no data file of the tests holds, and the line its add stores."""
    key = new_key(manager)
    return key, manager.added_line(key).encode("cp1252")


def file_of_size(manager, most):
    """The lines of the largest data file of at most `most` bytes."""
    count = 1
    while len(manager.file([keys_of(manager, i) for i in range(count + 1)])) <= most:
        count += 1
    return manager.lines([keys_of(manager, i) for i in range(count)])


DELETED = "se elimin\u00f3 correctamente".encode("cp1252")


def append_no_room(manager, program):
    """An add that runs out of room (a file-size limit, with SIGXFSZ at its
    default or ignored) leaves the file byte for byte as it was and says so;
    a delete or a modify the same, and delete does not say it succeeded."""
    key = new_key(manager)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        # Its last line without a line end, 4 bytes under 1 KiB (blank lines
        # before the records make up the size).
        before = encoded(file_of_size(manager, 1016)).rstrip(b"\n")
        before = b"\n" * (1020 - len(before)) + before
        for ignored in (False, True):
            def limit():
                if ignored:
                    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))

            for operation, data in (("add", manager.add_input(key)), ("delete", manager.delete_input(keys_of(manager, 1))),
                                    ("modify", manager.modify_input(keys_of(manager, 1)))):
                # A rewrite's copy over the limit.
                write_bytes(path, before if operation == "add" else encoded(file_of_size(manager, 3000)))
                expected = read_bytes(path)
                result = run(program, work, data, limit)
                label = f"{manager.name} {operation} without room (SIGXFSZ {'ignored' if ignored else 'default'})"
                assert result.returncode == 0, f"{label}: status {result.returncode}"
                assert read_bytes(path) == expected, f"{label}: the data file changed"
                assert NOT_WRITTEN in result.stdout, f"{label}: no error text in\n{result.stdout[-500:]!r}"
                assert DELETED not in result.stdout, f"{label}: said it deleted"
                assert not os.path.exists(os.path.join(work, "tempo.txt")), f"{label}: tempo.txt left"


def full_disk(manager, program):
    """On a full file system (a 64 KiB tmpfs) an add leaves the file as it
    was; once room is freed the record is added whole. Needs root."""
    if os.geteuid() != 0:
        return "skipped (not root)"
    with tempfile.TemporaryDirectory() as work:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", work],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        if not mounted:
            return "skipped (no tmpfs mount here)"
        try:
            path = os.path.join(work, manager.data_file)
            # Blank lines after the records leave room in the file's last page
            # for the first 10 bytes of a record only.
            before = encoded(file_of_size(manager, 4000))
            before += b"\n" * (4086 - len(before))
            write_bytes(path, before)
            filler = os.path.join(work, "relleno")
            fd = os.open(filler, os.O_WRONLY | os.O_CREAT)
            try:
                while os.write(fd, b"x" * 512):
                    pass
            except OSError:
                pass
            try:
                while os.write(fd, b"x"):
                    pass
            except OSError:
                pass
            os.close(fd)
            key = new_key(manager)
            result = run(program, work, manager.add_input(key))
            assert result.returncode == 0 and NOT_WRITTEN in result.stdout, result.stdout[-500:]
            assert read_bytes(path) == before, f"{manager.name}: an add on a full disk changed the file"
            os.remove(filler)
            result = run(program, work, manager.add_input(key))
            assert read_bytes(path) == before + manager.added_line(key).encode("cp1252"), \
                f"{manager.name}: the add after room was freed"
        finally:
            subprocess.run(["umount", work])
    return "held"


def same_key(programs):
    """Two adds of one new key side by side: one is stored, the other refused
    with its text; an add to an existing empty file is stored; an add
    during another manager's rewrite is kept."""
    for manager, program in programs:
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, manager.data_file)
            lines = manager.lines([keys_of(manager, i) for i in range(20)])
            write_bytes(path, encoded(lines))
            key = new_key(manager)
            first, second = Session(program, work), Session(program, work)
            for session in (first, second):
                session.send(f"5\n{key}\n")
                session.wait_for("no se encuentra en el archivo")
            assert first.finish(typed(manager.add).decode()) == 0
            assert second.finish(typed(manager.add).decode()) == 0
            now = read_bytes(path).decode("cp1252").splitlines(keepends=True)
            assert now == lines + [manager.added_line(key)], f"{manager.name}: two adds of one key:\n{now}"
            assert CHANGED in second.screen, second.screen[-600:]
            write_bytes(path, b"")
            run(program, work, manager.add_input(key))
            assert read_bytes(path) == manager.added_line(key).encode("cp1252"), f"{manager.name}: add to an empty file"
    students = [(m, p) for m, p in programs if m.name == "student_file"]
    if LAUNCHER or not students:
        return
    # An add waits for a rewrite and appends to the file that replaced the old one.
    manager, program = students[0]
    keys = keys_with_victim(manager, 200_000)
    victim = victim_key(manager)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        write_bytes(path, manager.file(keys))
        rewrite = start(program, work, manager.delete_input(victim))
        while not os.path.exists(os.path.join(work, "tempo.txt")) and rewrite.poll() is None:
            time.sleep(0.0005)
        key = 999  # the numeric keys of so large a file take every other code
        assert run(program, work, manager.add_input(key)).returncode == 0
        assert rewrite.wait(timeout=60) == 0
        expected = deleted(manager.lines(keys), victim) + [manager.added_line(key)]
        assert read_bytes(path) == encoded(expected), f"{manager.name}: an add during a rewrite was lost"


def identity(manager, program):
    """A delete or a modify keeps the data file the user's: its permissions
    and owner; a symbolic link or a file with two names is refused and left
    as it is (an add writes through the link); a planted "tempo.txt" link is
    removed, not followed."""
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    gone = keys_of(manager, 4)
    after = encoded(deleted(manager.lines(keys), gone))
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        write_bytes(path, before)
        os.chmod(path, 0o600)
        if os.geteuid() == 0:
            os.chown(path, NOBODY, NOBODY)
        for data in (manager.delete_input(gone), manager.modify_input(keys_of(manager, 5))):
            assert run(program, work, data).returncode == 0
            status = os.stat(path)
            assert status.st_mode & 0o7777 == 0o600, f"{manager.name}: the data file became {status.st_mode:o}"
            if os.geteuid() == 0:
                assert (status.st_uid, status.st_gid) == (NOBODY, NOBODY), f"{manager.name}: the owner changed"
        # A planted link in the scratch file's place.
        other = os.path.join(work, "otro.txt")
        write_bytes(other, b"los vehiculos\n")
        write_bytes(path, before)
        os.symlink("otro.txt", os.path.join(work, "tempo.txt"))
        result = run(program, work, manager.delete_input(gone))
        assert read_bytes(other) == b"los vehiculos\n", f"{manager.name}: wrote through a planted tempo.txt"
        assert read_bytes(path) == after and not os.path.islink(path), f"{manager.name}: the delete beside a link"
        assert not os.path.lexists(os.path.join(work, "tempo.txt"))
        # A link in the data file's place, and a file with two names.
        os.mkdir(os.path.join(work, "datos"))
        target = os.path.join(work, "datos", "real.txt")
        os.rename(path, target)
        write_bytes(target, before)
        os.symlink("datos/real.txt", path)
        for name in ("link", "hard link"):
            for data in (manager.delete_input(gone), manager.modify_input(keys_of(manager, 5))):
                result = run(program, work, data)
                assert NOT_WRITTEN in result.stdout, f"{manager.name} with a {name}: {result.stdout[-400:]!r}"
                assert read_bytes(target) == before, f"{manager.name}: the {name}'s file changed"
            if name == "link":
                assert os.path.islink(path)
                os.remove(path)
                os.link(target, path)
        os.remove(path)
        os.symlink("datos/real.txt", path)
        key = new_key(manager)
        run(program, work, manager.add_input(key))
        assert read_bytes(target) == before + manager.added_line(key).encode("cp1252") and os.path.islink(path)


KEY_PROMPTS = {"5": b" a agregar: ", "4": b" a eliminar: ", "3": b" a modificar: "}


def ordinary_user(manager, program):
    """As an ordinary user: in a directory that can be written and entered
    but not read (a drop box), no write is made unlocked: all are refused
    before the key is asked, and also when the directory becomes one during
    the questions; in a directory that can be read but not written, an add
    is made and delete and modify are refused before the key; a read-only
    file is refused by every operation before the key; a file that cannot
    be opened is not read as empty."""
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    gone, key = keys_of(manager, 4), new_key(manager)
    operations = [manager.add_input(key), manager.delete_input(gone), manager.modify_input(gone)]
    added = before + manager.added_line(key).encode("cp1252")
    # The file's mode, the directory's, and for add, delete and modify: the
    # text said (None: none) and the file after.
    table = [
        (0o644, 0o333, [(NOT_WRITTEN, before)] * 3),
        (0o644, 0o555, [(None, added), (NOT_WRITTEN, before), (NOT_WRITTEN, before)]),
        (0o444, 0o755, [(NOT_WRITTEN, before)] * 3),
        (0o000, 0o755, [(NOT_WRITTEN, before), (BROKEN, before), (BROKEN, before)]),
    ]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        for mode, dir_mode, outcomes in table:
            for data, (text, after) in zip(operations, outcomes):
                os.chmod(work, 0o700)
                write_bytes(path, before)
                hand_over(work, path)
                os.chmod(path, mode)
                os.chmod(work, dir_mode)
                result = run(program, work, data, ordinary=True)
                label = f"{manager.name} {data[:1].decode()} (file {mode:o}, directory {dir_mode:o})"
                assert result.returncode == 0, f"{label}: status {result.returncode}"
                assert text is None or text in result.stdout, f"{label}: {result.stdout[-400:]!r}"
                assert text is None or KEY_PROMPTS[data[:1].decode()] not in result.stdout, \
                    f"{label}: asked before refusing"
                # Read back by whoever runs the test.
                os.chmod(path, 0o600)
                assert read_bytes(path) == after, f"{label}: the file changed"
                assert not os.path.exists(os.path.join(work, "tempo.txt"))
        # A drop box made while the key or the fields are asked.
        for data in (manager.add_input(key), manager.modify_input(gone)):
            os.chmod(work, 0o700)
            write_bytes(path, before)
            hand_over(work, path)
            held = Session(program, work, ordinary=True)
            first = data.split(b"\n")[0].decode()
            held.send(f"{first}\n")
            held.wait_for(KEY_PROMPTS[first].decode())
            os.chmod(work, 0o333)
            status = held.finish(data.split(b"\n", 1)[1].decode())
            os.chmod(work, 0o700)
            label = f"{manager.name} {first} with a drop box made during its questions"
            assert status == 0 and NOT_WRITTEN in held.screen, f"{label}: {held.screen[-400:]!r}"
            assert read_bytes(path) == before, f"{label}: the file changed"
            assert not os.path.exists(os.path.join(work, "tempo.txt")), f"{label}: tempo.txt left"
        os.chmod(work, 0o700)


def overtaken(manager, program):
    """A line that another program (a shell's >>, which takes no lock)
    appends during a delete or a modify, at each moment of the rewrite's
    end, set by the shim: before the last look at the file the copy is made
    again, and when it comes before every copy the rewrite is given up;
    between that look and the rename, or through a descriptor opened on the
    old file written just after the rename, just before a lease is asked
    for, or until that descriptor is closed (a second at most), the line is
    carried into the new file; a line with the very key makes the rewrite
    refuse. A chmod before the last look is taken in by the copy made again.
    As an ordinary user on another user's file (no lease may be had), a line
    appended up to just after the rename is carried. The screen tells which
    happened, and the file must hold what it says, with the mode it had."""
    shim = fault_shim()
    if shim is None:
        return "skipped (no C compiler for the shim)"
    keys = keys_with_victim(manager, 2000)
    victim = victim_key(manager)
    lines = manager.lines(keys)
    extra = manager.line(new_key(manager), 1) + "\n"
    victim_line = manager.line(victim, 2) + "\n"
    # When, the operation, the line appended (or the mode set), what the
    # screen and the file tell, whether as an ordinary user on root's file.
    table = [
        ("sync", "delete", extra, "redone", False),
        ("rename", "delete", extra, "carried", False),
        ("renamed", "delete", extra, "carried", False),
        ("renamed", "delete", "\n", "carried", False),
        ("lease", "delete", extra, "carried", False),
        ("late", "delete", extra, "carried", False),
        ("held", "delete", extra, "carried", False),
        ("rename", "modify", extra, "carried", False),
        ("sync", "delete", victim_line, "refused", False),
        ("syncs", "delete", extra, "given up", False),
        ("sync", "delete", 0o640, "redone", False),
    ]
    if ORDINARY:
        table += [("rename", "delete", extra, "carried", True), ("renamed", "modify", extra, "carried", True)]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        hand_over(work)
        for at, kind, change, expected, ordinary in table:
            write_bytes(path, encoded(lines))
            if ORDINARY:
                os.chown(path, 0, 0)
            os.chmod(path, 0o666 if ordinary else 0o600)
            data = manager.delete_input(victim) if kind == "delete" else manager.modify_input(victim)
            line, mode = (change, None) if isinstance(change, str) else ("", change)
            faults = dict(OVERTAKE_AT=at, OVERTAKE_FILE=manager.data_file, OVERTAKE_LINE=line)
            if mode is not None:
                faults["OVERTAKE_MODE"] = f"{mode:o}"
            result = subprocess.run((ORDINARY if ordinary else []) + [program], cwd=work, input=data,
                                    capture_output=True, env=with_shim(shim, **faults), timeout=60)
            label = f"{manager.name} {kind} with {line!r} appended at {at}" if mode is None else \
                f"{manager.name} {kind} with a chmod {mode:o} at {at}"
            label += " as an ordinary user" if ordinary else ""
            assert result.returncode == 0, f"{label}: status {result.returncode}"
            refused = CHANGED in result.stdout
            assert refused == (expected in ("refused", "given up")), f"{label}: {result.stdout[-500:]!r}"
            done = deleted(lines, victim) if kind == "delete" else modified(manager, lines, victim)
            # Given up after three copies, each overtaken.
            appended = [line] * (3 if expected == "given up" else 1)
            now = read_bytes(path)
            assert now == encoded((lines if refused else done) + appended), \
                f"{label}: {'refused' if refused else 'made'}, and the file holds\n{now[-300:]!r}"
            assert os.stat(path).st_mode & 0o7777 == (mode or (0o666 if ordinary else 0o600)), f"{label}: mode"
            assert (DELETED in result.stdout) == (kind == "delete" and not refused), f"{label}: success line"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))
    return "kept: redone, carried, refused or given up, as the screen says"


def private_scratch(manager, program):
    """While a 0600 data file in a 0755 directory is rewritten, under umask
    022 and 000: "tempo.txt" is never open to others before it has the data
    file's mode, at each step that gives it what it keeps (seen through the
    shim); and another user spinning on it never opens it (to read or to
    append) nor sees it open to others."""
    keys = keys_with_victim(manager, 2000)
    victim = victim_key(manager)
    before = manager.file(keys)
    shim = fault_shim()
    told = []
    if shim is not None:
        with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory() as logs:
            os.chmod(work, 0o755)
            path, log = os.path.join(work, manager.data_file), os.path.join(logs, "abierto")
            for mask in (0o022, 0o000):
                for data in (manager.delete_input(victim), manager.modify_input(victim)):
                    write_bytes(path, before)
                    os.chmod(path, 0o600)
                    result = subprocess.run([program], cwd=work, input=data, capture_output=True,
                                            env=with_shim(shim, SCRATCH_LOG=log), preexec_fn=lambda: os.umask(mask),
                                            timeout=60)
                    assert result.returncode == 0 and os.stat(path).st_mode & 0o7777 == 0o600
                    assert not os.path.exists(log), f"{manager.name} under umask {mask:03o}: {read_bytes(log)!r}"
        told.append("tempo.txt open to no one else before it had the data file's mode")
    watcher = built("watcher", WATCHER, False) if ORDINARY else None
    if watcher is None:
        return "; ".join(told + ["another user to watch skipped (it needs root and a C compiler)"])
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o755)
        path = os.path.join(work, manager.data_file)
        stop = os.path.join(work, "fin")
        watching = subprocess.Popen(ORDINARY + [watcher, os.path.join(work, "tempo.txt"), stop],
                                    stdout=subprocess.PIPE)
        try:
            for mask in (0o022, 0o000):
                for i in range(10):
                    write_bytes(path, before)
                    os.chmod(path, 0o600)
                    data = manager.modify_input(victim) if i % 2 else manager.delete_input(victim)
                    result = run(program, work, data, preexec=lambda: os.umask(mask))
                    assert result.returncode == 0 and os.stat(path).st_mode & 0o7777 == 0o600
        finally:
            write_bytes(stop, b"")
            seen = watching.communicate(timeout=30)[0].split()
        opened, open_to_others = int(seen[0]), int(seen[1])
    assert (opened, open_to_others) == (0, 0), \
        f"{manager.name}: another user opened tempo.txt {opened} times, saw it open to others {open_to_others} times"
    return "; ".join(told + ["another user never opened tempo.txt nor saw it open to others"])


def attributes_of(path):
    """The mode and every extended attribute of `path` (its ACL among them)."""
    names = os.listxattr(path, follow_symlinks=False)
    return os.stat(path).st_mode & 0o7777, {name: os.getxattr(path, name, follow_symlinks=False) for name in names}


def attributes(manager, program):
    """A delete or a modify, of a key that is there or not, keeps the data
    file's ACL (the user it names can still add) and its extended
    attributes (but one that another program removes at any of its reads,
    through the shim; also where no unnamed file can be made), and gives it
    no ACL from the directory's default; a file with an attribute that cannot
    be read, and as an ordinary user one with an attribute that cannot be
    given to the replacement, is refused before the questions and left as it
    is."""
    if shutil.which("setfacl") is None:
        return "skipped (no setfacl)"
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    gone, missing = keys_of(manager, 4), new_key(manager)
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o755)
        path = os.path.join(work, manager.data_file)
        write_bytes(path, before)
        os.chmod(path, 0o640)
        try:
            os.setxattr(path, "user.origen", b"notas")
        except OSError as error:
            return f"skipped (no user attributes here: {error.strerror})"
        if subprocess.run(["setfacl", "-m", "u:nobody:rw-", path], stderr=subprocess.DEVNULL).returncode != 0:
            return "skipped (no ACL here)"
        kept = attributes_of(path)
        for data in (manager.delete_input(gone), manager.delete_input(missing),
                     manager.modify_input(keys_of(manager, 5)), manager.modify_input(missing)):
            result = run(program, work, data)
            assert result.returncode == 0 and NOT_WRITTEN not in result.stdout, result.stdout[-400:]
            assert attributes_of(path) == kept, f"{manager.name}: {attributes_of(path)} instead of {kept}"
        shim = fault_shim()
        if shim is not None:
            # Another program removes an attribute before each of its four reads
            # (its size and its value, in the check before the key is asked and
            # in the copy): the file is replaced with the others. On a file
            # system without unnamed files the check is left to the copy.
            for faults in [dict(XATTR_GONE="user.pasajero", XATTR_GONE_AT=at) for at in (1, 2, 3, 4)] + \
                    [dict(NO_TMPFILE="1")]:
                os.setxattr(path, "user.pasajero", b"x")
                data = manager.delete_input(keys_of(manager, 6))
                result = subprocess.run([program], cwd=work, input=data, capture_output=True,
                                        env=with_shim(shim, **faults), timeout=60)
                label = f"{manager.name} with {faults}"
                assert result.returncode == 0 and NOT_WRITTEN not in result.stdout, f"{label}: {result.stdout[-400:]!r}"
                kept_now = kept if "XATTR_GONE" in faults else (kept[0], dict(kept[1], **{"user.pasajero": b"x"}))
                assert attributes_of(path) == kept_now, f"{label}: {attributes_of(path)} instead of {kept_now}"
                if "NO_TMPFILE" in faults:
                    os.removexattr(path, "user.pasajero")
            # An attribute that cannot be read: refused before the key is asked.
            os.setxattr(path, "user.pasajero", b"x")
            now, attributes_now = read_bytes(path), attributes_of(path)
            result = subprocess.run([program], cwd=work, input=manager.delete_input(keys_of(manager, 7)),
                                    capture_output=True, env=with_shim(shim, XATTR_EIO="user.pasajero"), timeout=60)
            assert NOT_WRITTEN in result.stdout and b" a eliminar: " not in result.stdout, result.stdout[-400:]
            assert read_bytes(path) == now and attributes_of(path) == attributes_now, f"{manager.name}: changed"
            os.removexattr(path, "user.pasajero")
        if ORDINARY:
            # The user the ACL names may still add.
            result = run(program, work, manager.add_input(missing), ordinary=True)
            assert NOT_WRITTEN not in result.stdout and manager.added_line(missing).encode() in read_bytes(path)
        inherited = os.path.join(work, "heredado")
        os.mkdir(inherited)
        subprocess.run(["setfacl", "-d", "-m", "u:nobody:rwx", inherited], check=True)
        path = os.path.join(inherited, manager.data_file)
        write_bytes(path, before)
        subprocess.run(["setfacl", "-b", path], check=True)
        os.chmod(path, 0o600)
        result = run(program, inherited, manager.delete_input(gone))
        assert result.returncode == 0 and attributes_of(path) == (0o600, {}), \
            f"{manager.name}: the directory's default ACL given: {attributes_of(path)}"
        if shim is not None:
            # As a kernel before 6.2 tells of ACLs (with a default ACL or none),
            # and on a file system without extended attributes.
            plain = os.path.join(work, "plano")
            os.mkdir(plain)
            for directory, acl, faults in ((inherited, True, dict(OLD_ACL_KERNEL="1")),
                                           (plain, False, dict(OLD_ACL_KERNEL="1")), (plain, False, dict(NO_XATTR="1"))):
                path = os.path.join(directory, manager.data_file)
                write_bytes(path, before)
                subprocess.run(["setfacl", "-b", path], check=True)
                if acl:
                    subprocess.run(["setfacl", "-m", "u:nobody:rw-", path], check=True)
                os.chmod(path, 0o600)
                kept_here = attributes_of(path)
                result = subprocess.run([program], cwd=directory, input=manager.delete_input(gone), capture_output=True,
                                        env=with_shim(shim, **faults), timeout=60)
                label = f"{manager.name} with {faults}{' and an ACL' if acl else ''}"
                assert result.returncode == 0 and NOT_WRITTEN not in result.stdout, f"{label}: {result.stdout[-400:]!r}"
                assert attributes_of(path) == kept_here and read_bytes(path) == encoded(deleted(manager.lines(keys), gone)), \
                    f"{label}: {attributes_of(path)} instead of {kept_here}"
        if not ORDINARY:
            return "ACL and attributes kept, no default ACL given"
        # A file capability: the replacement's user may not set it.
        path = os.path.join(work, manager.data_file)
        write_bytes(path, before)
        os.chmod(work, 0o700)
        hand_over(work, path)
        os.setxattr(path, "security.capability", (0x02000000).to_bytes(4, "little") + (1 << 13).to_bytes(4, "little")
                    + bytes(12))
        kept = attributes_of(path)
        refused_at_opening(manager, program, work, before, ordinary=True)
        assert attributes_of(path) == kept, f"{manager.name}: the refused file's attributes changed"
    return "ACL and attributes kept, no default ACL given, an attribute that cannot be kept refused"


def sync_failure(manager, program):
    """A sync that fails (a write-back error, through the shim). An add whose
    file's sync fails, or, in a file it made, whose directory's sync fails or
    cannot be tried (as an ordinary user, the directory made a drop box just
    before it), is a failed add: the file as it was (or still missing; its
    final end-of-file mark too), and said; the directory of a file that was there is not synced, and the add
    is made. A delete or a modify whose "tempo.txt" cannot be put on disk is
    refused: the file as it was, said, and no success line."""
    shim = fault_shim()
    if shim is None:
        return "skipped (no C compiler for the shim)"
    key = new_key(manager)
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        directory = os.path.basename(work)
        drop_box = dict(SYNC_CHMOD_NAME=manager.data_file, SYNC_CHMOD_MODE="333")
        # The operation, the file before and after (None: missing), the
        # faults, whether as an ordinary user.
        marked = before + b"\x1a"  # a final end-of-file mark, cut off by the append and put back
        table = [
            ("add", before, dict(FSYNC_FAIL_NAME=manager.data_file), before, False),
            ("add", marked, dict(FSYNC_FAIL_NAME=manager.data_file), marked, False),
            ("add", None, dict(FSYNC_FAIL_NAME=manager.data_file), None, False),
            ("add", None, dict(FSYNC_FAIL_NAME=directory), None, False),
            ("add", before, dict(FSYNC_FAIL_NAME=directory), before + manager.added_line(key).encode("cp1252"), False),
            ("add", None, drop_box, None, True),
            ("delete", before, dict(FSYNC_FAIL_NAME="tempo.txt"), before, False),
            ("modify", before, dict(FSYNC_FAIL_NAME="tempo.txt"), before, False),
        ]
        for operation, start, faults, after, ordinary in table:
            os.chmod(work, 0o700)
            if start is not None:
                write_bytes(path, start)
            elif os.path.exists(path):
                os.remove(path)
            if ordinary:
                hand_over(work)
            data = {"add": manager.add_input(key), "delete": manager.delete_input(keys[4]),
                    "modify": manager.modify_input(keys[4])}[operation]
            result = subprocess.run((ORDINARY if ordinary else []) + [program], cwd=work, input=data,
                                    capture_output=True, env=with_shim(shim, **faults), timeout=60)
            os.chmod(work, 0o700)
            label = f"{manager.name} {operation} to {'a missing file' if start is None else start[-5:]} with {faults}"
            failed = after == start or after is None
            assert result.returncode == 0 and (NOT_WRITTEN in result.stdout) == failed, \
                f"{label}: {result.stdout[-400:]!r}"
            assert DELETED not in result.stdout, f"{label}: said it deleted"
            assert (read_bytes(path) == after) if after else not os.path.exists(path), f"{label}: file changed"
            assert not os.path.exists(os.path.join(work, "tempo.txt")), f"{label}: tempo.txt left"
    return ("an add whose file's or new name's sync fails (or whose directory became a drop box), a rewrite whose "
            "copy's sync fails: file unchanged, error shown")


def link_lock(manager, program):
    """An add through a symbolic link to a data file in another directory
    takes the lock of that directory: while another program holds it, the
    add waits. Adds through the link beside deletes in the file's own
    directory lose nothing."""
    keys = [keys_of(manager, i) for i in range(3000)]
    lines = manager.lines(keys)
    key = new_key(manager)
    with tempfile.TemporaryDirectory() as work:
        here, there = os.path.join(work, "d1"), os.path.join(work, "d2")
        os.mkdir(here)
        os.mkdir(there)
        real = os.path.join(there, manager.data_file)
        write_bytes(real, encoded(lines))
        os.symlink(os.path.join("..", "d2", manager.data_file), os.path.join(here, manager.data_file))
        held = os.open(there, os.O_RDONLY)
        fcntl.flock(held, fcntl.LOCK_EX)
        try:
            adding = Session(program, here)
            adding.send(f"5\n{key}\n")
            adding.wait_for("no se encuentra en el archivo")
            adding.send(typed(manager.add).decode())
            adding.process.stdin.close()
            time.sleep(0.5)
            assert adding.process.poll() is None, f"{manager.name}: an add through a link did not wait for the lock"
            assert read_bytes(real) == encoded(lines)
        finally:
            fcntl.flock(held, fcntl.LOCK_UN)
            os.close(held)
        assert adding.process.wait(timeout=20) == 0
        lines.append(manager.added_line(key))
        assert read_bytes(real) == encoded(lines), f"{manager.name}: the add after the lock was released"
        # Side by side: every add reported done is kept.
        added = [9100 + i if manager.numeric else f"OTRO{i}" for i in range(40)]
        gone = keys[:40]
        deleting = threading.Thread(target=lambda: [run(program, there, manager.delete_input(k)) for k in gone])
        deleting.start()
        for k in added:
            result = run(program, here, manager.add_input(k))
            assert result.returncode == 0 and NOT_WRITTEN not in result.stdout
        deleting.join()
        kept = [line for line in lines if line.split(" ")[0] not in {str(k) for k in gone}]
        expected = sorted(kept + [manager.added_line(k) for k in added])
        now = sorted(read_bytes(real).decode("cp1252").splitlines(keepends=True))
        assert now == expected, \
            f"{manager.name}: adds through a link beside deletes: {len(now)} lines, not {len(expected)}"
    return "an add through a link waited for the lock of the file's directory; 40 adds beside 40 deletes kept"


def chattr(path, flag):
    return shutil.which("chattr") is not None and \
        subprocess.run(["chattr", flag, path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


LEFT = "quedó al final lo que se alcanzó a escribir del registro".encode("cp1252")


def refused_at_opening(manager, program, work, before, ordinary=False, stale=None):
    """Delete and modify say NOT_WRITTEN before asking the key, and leave
    the data file as it was and no "tempo.txt" (a `stale` one as it was)."""
    path = os.path.join(work, manager.data_file)
    gone = keys_of(manager, 4)
    for data, prompt in ((manager.delete_input(gone), b" a eliminar: "),
                         (manager.modify_input(gone), b" a modificar: ")):
        result = run(program, work, data, ordinary=ordinary)
        label = f"{manager.name} {data[:1].decode()}"
        assert result.returncode == 0 and NOT_WRITTEN in result.stdout, f"{label}: {result.stdout[-400:]!r}"
        assert prompt not in result.stdout, f"{label}: asked before refusing"
        assert read_bytes(path) == before, f"{label}: the file changed"
        scratch = os.path.join(work, "tempo.txt")
        assert read_bytes(scratch) == stale if stale else not os.path.exists(scratch), f"{label}: tempo.txt"


def append_only(manager, program):
    """An append-only data file (chattr +a) is refused by delete and modify
    before their questions; an add to it that is cut short (a file-size
    limit, a failed sync) and cannot be undone says what it left. In an
    append-only directory delete and modify are refused before their
    questions too, with no "tempo.txt" left, and an add is made."""
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    key, line = an_add(manager)
    shim = fault_shim()
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        write_bytes(path, before)
        if not chattr(path, "+a"):
            return "skipped (chattr +a refused: it needs root and a file system that keeps the flag)"
        try:
            refused_at_opening(manager, program, work, before)

            def limit():
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (len(before) + 10, len(before) + 10))

            result = run(program, work, manager.add_input(key), limit)
            assert LEFT in result.stdout and b"no se modific" not in result.stdout, result.stdout[-400:]
            assert read_bytes(path) == before + line[:10], f"{manager.name}: {read_bytes(path)[-40:]!r}"
            if shim is not None:
                # What the cut add left is a broken record, which add refuses.
                chattr(path, "-a")
                write_bytes(path, before)
                chattr(path, "+a")
                env = with_shim(shim, FSYNC_FAIL_NAME=manager.data_file)
                result = subprocess.run([program], cwd=work, input=manager.add_input(key + 1 if manager.numeric
                                        else key + "X"), capture_output=True, env=env, timeout=60)
                assert LEFT in result.stdout, result.stdout[-400:]
        finally:
            chattr(path, "-a")
        write_bytes(path, before)
        if not chattr(work, "+a"):
            return "file refused, an add cut short said; directory skipped (chattr +a refused)"
        try:
            refused_at_opening(manager, program, work, before)
            result = run(program, work, manager.add_input(key))
            assert result.returncode == 0 and read_bytes(path) == before + line, result.stdout[-400:]
        finally:
            chattr(work, "-a")
    return "append-only file and directory: delete and modify refused at the opening, an add cut short said"


def sticky_dir(manager, program):
    """In a sticky directory (1777) of root's, as nobody: a data file of
    root's that nobody may write, or a stale "tempo.txt" of root's beside a
    data file of nobody's, cannot be replaced: delete and modify refuse
    before their questions and leave no "tempo.txt"; without the stale file
    the delete is made."""
    if not ORDINARY:
        return "skipped (another user's file needs root)"
    keys = [keys_of(manager, i) for i in range(20)]
    before = manager.file(keys)
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o1777)
        path, scratch = os.path.join(work, manager.data_file), os.path.join(work, "tempo.txt")
        write_bytes(path, before)
        os.chmod(path, 0o666)
        refused_at_opening(manager, program, work, before, ordinary=True)
        hand_over(path)
        write_bytes(scratch, b"otro\n")
        refused_at_opening(manager, program, work, before, ordinary=True, stale=b"otro\n")
        os.remove(scratch)
        gone = keys_of(manager, 4)
        run(program, work, manager.delete_input(gone), ordinary=True)
        assert read_bytes(path) == encoded(deleted(manager.lines(keys), gone)), f"{manager.name}: own file not replaced"
    return "sticky directory: another user's file or tempo.txt refused at the opening"


def odd_files(manager, program):
    """Data files that another program (an editor) wrote otherwise: CRLF line
    ends, a record line over 256 bytes, two records on one line, a file of
    one blank. Their records are found, and a delete keeps every other
    record, rebuilt as one record line each (a CRLF becomes a line end); an
    add to the one-byte file puts its line after a line end."""
    keys = [keys_of(manager, i) for i in range(6)]
    lines = manager.lines(keys)
    long_lines = list(lines)
    if manager.numeric:
        fields = long_lines[2].split(" ")
        fields[1] = "N" * 300
        long_lines[2] = " ".join(fields)
        long_key = keys[2]
    else:
        long_key = "L" * 300
        long_lines[2] = manager.line(long_key, 2) + "\n"
    joined = lines[:1] + [lines[1].rstrip("\n") + " " + lines[2]] + lines[3:]
    key = new_key(manager)
    # The file, what is typed, the text it must show, the file after.
    table = [
        ("CRLF line ends", encoded(lines).replace(b"\n", b"\r\n"), manager.search_input(keys[4]), b"DATOS DEL", None),
        ("CRLF line ends", encoded(lines).replace(b"\n", b"\r\n"), manager.delete_input(keys[1]), DELETED,
         encoded(deleted(lines, keys[1]))),
        ("a long line", encoded(long_lines), manager.search_input(long_key), b"DATOS DEL", None),
        ("a long line", encoded(long_lines), manager.delete_input(keys[4]), DELETED,
         encoded(deleted(long_lines, keys[4]))),
        ("two records on a line", encoded(joined), manager.search_input(keys[2]), b"DATOS DEL", None),
        ("two records on a line", encoded(joined), manager.delete_input(keys[4]), DELETED,
         encoded(deleted(lines, keys[4]))),
        ("a one-byte file", b" ", manager.add_input(key), None, b" \n" + manager.added_line(key).encode("cp1252")),
    ]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        for name, before, data, text, after in table:
            write_bytes(path, before)
            result = run(program, work, data)
            label = f"{manager.name} {data[:1].decode()} on {name}"
            assert result.returncode == 0 and NOT_WRITTEN not in result.stdout, f"{label}: {result.stdout[-400:]!r}"
            assert text is None or text in result.stdout, f"{label}: {result.stdout[-400:]!r}"
            assert read_bytes(path) == (after or before), f"{label}: the file holds {read_bytes(path)[-300:]!r}"


def cut_short(manager, program):
    """A read error: a data file that is a link to /proc/self/mem (a regular
    file whose read fails) is refused by delete and modify, not read as
    empty and replaced."""
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        os.symlink("/proc/self/mem", path)
        for data in (manager.delete_input(keys_of(manager, 1)), manager.modify_input(keys_of(manager, 1))):
            result = run(program, work, data)
            assert BROKEN in result.stdout, f"{manager.name}: {result.stdout[-400:]!r}"
            assert os.path.islink(path), f"{manager.name}: the file that could not be read was replaced"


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
        print(f"{manager.name}: SIGINT, SIGTERM, SIGHUP at a prompt and in a rewrite, {len(ENDING)} other ending "
              f"signals in a rewrite: no tempo.txt, "
              f"{outcomes['before']} files as before, {outcomes['after']} as after; a SIGTERM in an add's write "
              "waited for the whole line, Ctrl-C after an add and ignored signals after a delete as they should")


def unreadable_part(programs, args):
    for manager, program in programs:
        unreadable(manager, program)
    print(f"{len(programs)} managers with a directory for their data file: search, modify, delete and add "
          "end with their texts")
    print(f"{unreadable_readers(args.bin_dir)} runs of the programs without a menu with a directory"
          f"{'' if LAUNCHER else ', a pipe or a closed file'} for their file: said, not waited on")


def held_part(programs, args):
    held_at_prompt(programs)
    print("a modify held at a question: other managers and a second instance did not wait; "
          "every change kept, a conflicting one refused")


def at_once_part(programs, args):
    runs = at_once(programs, seeded("at_once"))
    print(f"{runs} managers at once in one directory ({len(programs)} kinds): no record lost or misplaced")


# Faults of the system calls, through LD_PRELOAD, each set by its variables:
# - read(2) of the file named READ_FAIL_NAME gives its first READ_FAIL_AFTER
#   bytes, then fails with EIO; with READ_FAIL_PASS=K, only in the K-th pass
#   over the file (a pass begins with a read at its start);
#   pread(2) of it fails at READ_FAIL_AFTER and after too;
# - the extended attribute XATTR_GONE is removed (as by another program)
#   just before the XATTR_GONE_AT-th lgetxattr(2) of it; lgetxattr(2) of
#   XATTR_EIO fails with EIO; with NO_TMPFILE, open(2) makes no unnamed file
#   (as on a file system without them); with NO_XATTR, every attribute call
#   fails with ENOTSUP (a file system without extended attributes); with
#   OLD_ACL_KERNEL, removing an attribute a file lacks fails with ENODATA and
#   XATTR_CREATE fails on one it has, as kernels before 6.2 do for an ACL;
# - fsync(2) and fdatasync(2) of the file (or directory) named
#   FSYNC_FAIL_NAME fail with EIO, the first time only (a write-back error is
#   told once); at the first fsync(2) of the file named SYNC_CHMOD_NAME,
#   another program chmods the working directory to SYNC_CHMOD_MODE;
# - another program (a shell's >>) appends OVERTAKE_LINE to OVERTAKE_FILE
#   (or, with OVERTAKE_MODE, chmods it to that octal mode) once, at
#   OVERTAKE_AT: "sync", as "tempo.txt" is put on disk (before the last look
#   at the data file); "syncs", the same at every such sync; "rename", just
#   before "tempo.txt" is renamed over it; "renamed", through a descriptor
#   opened before that rename, just after it; "lease", through such a
#   descriptor, written and closed just before the first read lease is asked
#   for; "late", through such a descriptor, by a child that writes 50 ms
#   after the rename and only then closes it; "held", the same, but the child
#   holds the descriptor 1.5 s more;
# - a write(2) to the file named SIGNAL_IN_WRITE is made in two halves, with
#   the signal SIGNAL_NUMBER raised between them, once;
# - with SCRATCH_LOG, each step that gives "tempo.txt" what it keeps of the
#   data file (fchown, fsetxattr, fremovexattr, fchmod), and each write to
#   it, before its mode is set, adds a line to that file when "tempo.txt" is
#   open to others than its owner then.
FAULT_SHIM = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

/* `next`: the call of that name that this one stands before. */
#define NEXT(name) \
    static __typeof__(&name) next; \
    if (next == NULL) { \
        next = (__typeof__(&name))dlsym(RTLD_NEXT, #name); \
    }

/* Whether the open file fd has the name `name` (its last part). */
static int named(int fd, const char* name)
{
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = name == NULL ? -1 : readlink(link, path, sizeof path - 1);
    if (length <= 0) {
        return 0;
    }
    path[length] = '\0';
    const char* base = strrchr(path, '/');
    return base != NULL && strcmp(base + 1, name) == 0;
}

/* "tempo.txt" open to others before its mode is set: said in SCRATCH_LOG. */
static int scratchModeSet;

static void watchScratch(int fd, const char* step)
{
    struct stat status;
    const char* log = getenv("SCRATCH_LOG");
    if (log == NULL || scratchModeSet || !named(fd, "tempo.txt") || fstat(fd, &status) != 0 ||
        (status.st_mode & 077) == 0) {
        return;
    }
    FILE* out = fopen(log, "a");
    if (out != NULL) {
        fprintf(out, "tempo.txt %o at %s\n", (unsigned)(status.st_mode & 07777), step);
        fclose(out);
    }
}

int fchown(int fd, uid_t owner, gid_t group)
{
    NEXT(fchown);
    watchScratch(fd, "fchown");
    return next(fd, owner, group);
}

/* True, with errno ENOTSUP, on a file system without extended attributes (NO_XATTR). */
static int noAttributes(void)
{
    if (getenv("NO_XATTR") == NULL) {
        return 0;
    }
    errno = ENOTSUP;
    return 1;
}

/* Whether the open file fd has no attribute `name`, under OLD_ACL_KERNEL. */
static int oldKernelLacks(int fd, const char* name)
{
    return getenv("OLD_ACL_KERNEL") != NULL && fgetxattr(fd, name, NULL, 0) < 0 && errno == ENODATA;
}

int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    NEXT(fsetxattr);
    watchScratch(fd, "fsetxattr");
    if (noAttributes()) {
        return -1;
    }
    if ((flags & XATTR_CREATE) && getenv("OLD_ACL_KERNEL") != NULL && !oldKernelLacks(fd, name)) {
        errno = EEXIST;
        return -1;
    }
    return next(fd, name, value, size, flags);
}

int fremovexattr(int fd, const char* name)
{
    NEXT(fremovexattr);
    watchScratch(fd, "fremovexattr");
    if (noAttributes()) {
        return -1;
    }
    if (oldKernelLacks(fd, name)) {
        errno = ENODATA;
        return -1;
    }
    return next(fd, name);
}

ssize_t fgetxattr(int fd, const char* name, void* value, size_t size)
{
    NEXT(fgetxattr);
    return noAttributes() ? -1 : next(fd, name, value, size);
}

ssize_t llistxattr(const char* path, char* names, size_t size)
{
    NEXT(llistxattr);
    return noAttributes() ? -1 : next(path, names, size);
}

int fchmod(int fd, mode_t mode)
{
    NEXT(fchmod);
    watchScratch(fd, "fchmod");
    if (named(fd, "tempo.txt")) {
        scratchModeSet = 1;
    }
    return next(fd, mode);
}

ssize_t write(int fd, const void* data, size_t size)
{
    NEXT(write);
    static int signalled;
    watchScratch(fd, "write");
    if (!signalled && size > 1 && named(fd, getenv("SIGNAL_IN_WRITE"))) {
        signalled = 1;
        const ssize_t first = next(fd, data, size / 2);
        if (first != (ssize_t)(size / 2)) {
            return first;
        }
        raise(atoi(getenv("SIGNAL_NUMBER")));
        const ssize_t rest = next(fd, (const char*)data + first, size - first);
        return rest < 0 ? first : first + rest;
    }
    return next(fd, data, size);
}

ssize_t read(int fd, void* buffer, size_t size)
{
    NEXT(read);
    static int pass;
    if (named(fd, getenv("READ_FAIL_NAME"))) {
        const off_t at = lseek(fd, 0, SEEK_CUR);
        const off_t after = atol(getenv("READ_FAIL_AFTER"));
        const char* only = getenv("READ_FAIL_PASS");
        pass += at == 0;
        if (only == NULL || atoi(only) == pass) {
            if (at >= after) {
                errno = EIO;
                return -1;
            }
            if ((off_t)size > after - at) {
                size = (size_t)(after - at);
            }
        }
    }
    return next(fd, buffer, size);
}

ssize_t lgetxattr(const char* path, const char* name, void* value, size_t size)
{
    NEXT(lgetxattr);
    static int reads;
    if (noAttributes()) {
        return -1;
    }
    const char* gone = getenv("XATTR_GONE");
    const char* unreadable = getenv("XATTR_EIO");
    if (gone != NULL && strcmp(name, gone) == 0 && ++reads == atoi(getenv("XATTR_GONE_AT"))) {
        if (lremovexattr(path, name) != 0) {
            perror("shim");
        }
    }
    if (unreadable != NULL && strcmp(name, unreadable) == 0) {
        errno = EIO;
        return -1;
    }
    return next(path, name, value, size);
}

int open(const char* path, int flags, ...)
{
    NEXT(open);
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (mode_t)va_arg(arguments, int);
    va_end(arguments);
    if ((flags & O_TMPFILE) == O_TMPFILE && getenv("NO_TMPFILE") != NULL) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return next(path, flags, mode);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t at)
{
    NEXT(pread);
    const char* after = getenv("READ_FAIL_AFTER");
    if (after != NULL && at >= atol(after) && named(fd, getenv("READ_FAIL_NAME"))) {
        errno = EIO;
        return -1;
    }
    return next(fd, buffer, size, at);
}

/* True the first time that `when` is OVERTAKE_AT ("syncs": every time at "sync"). */
static int overtaking(const char* when)
{
    static int done;
    const char* at = getenv("OVERTAKE_AT");
    if (at != NULL && strcmp(at, "syncs") == 0 && strcmp(when, "sync") == 0) {
        return 1;
    }
    if (done || at == NULL || strcmp(at, when) != 0) {
        return 0;
    }
    done = 1;
    return 1;
}

static int openData(void)
{
    return open(getenv("OVERTAKE_FILE"), O_WRONLY | O_APPEND);
}

/* The other program's change through `fd`: its line, or its chmod. */
static void appendLine(int fd)
{
    const char* line = getenv("OVERTAKE_LINE");
    const char* mode = getenv("OVERTAKE_MODE");
    if (fd >= 0 && mode != NULL) {
        if (fchmod(fd, (mode_t)strtol(mode, NULL, 8)) != 0) {
            perror("shim");
        }
    } else if (fd >= 0 && write(fd, line, strlen(line)) < 0) {
        perror("shim");
    }
}

static int failedSync(int fd)
{
    static int failed;
    if (!failed && named(fd, getenv("FSYNC_FAIL_NAME"))) {
        failed = 1;
        errno = EIO;
        return 1;
    }
    return 0;
}

int fsync(int fd)
{
    NEXT(fsync);
    static int chmodded;
    if (!chmodded && named(fd, getenv("SYNC_CHMOD_NAME"))) {
        chmodded = 1;
        if (chmod(".", (mode_t)strtol(getenv("SYNC_CHMOD_MODE"), NULL, 8)) != 0) {
            perror("shim");
        }
    }
    if (named(fd, "tempo.txt") && overtaking("sync")) {
        const int data = openData();
        appendLine(data);
        close(data);
    }
    return failedSync(fd) ? -1 : next(fd);
}

int fdatasync(int fd)
{
    NEXT(fdatasync);
    return failedSync(fd) ? -1 : next(fd);
}

/* The descriptor that "lease" writes through. */
static int leaseWriter = -1;

int fcntl(int fd, int command, ...)
{
    NEXT(fcntl);
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (command == F_SETLEASE && leaseWriter >= 0) {
        appendLine(leaseWriter);
        close(leaseWriter);
        leaseWriter = -1;
    }
    return next(fd, command, argument);
}

int rename(const char* from, const char* to)
{
    NEXT(rename);
    int data = -1;
    int late = 0;
    int held = 0;
    if (strcmp(from, "tempo.txt") == 0) {
        if (overtaking("rename")) {
            const int before = openData();
            appendLine(before);
            close(before);
        } else if (overtaking("lease")) {
            leaseWriter = openData();
        } else if (overtaking("renamed") || (late = overtaking("late")) || (late = held = overtaking("held"))) {
            data = openData();
        }
    }
    const int result = next(from, to);
    if (late && fork() == 0) {
        /* Not the program's output: its reader does not wait for this child. */
        close(0);
        close(1);
        close(2);
        usleep(50000);
        appendLine(data);
        if (held) {
            usleep(1500000);
        }
        _exit(0);
    }
    if (data >= 0) {
        if (!late) {
            appendLine(data);
        }
        close(data);
    }
    return result;
}
"""

# Another user looking at "tempo.txt": WATCHER PATH STOP tries to open PATH
# for reading and for appending, and looks at its permissions, until STOP
# exists; it prints how often it could open it and how often it was open to
# others than its owner.
WATCHER = r"""
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    long opened = 0, open_to_others = 0;
    struct stat status;
    while (argc == 3 && access(argv[2], F_OK) != 0) {
        for (int i = 0; i < 1000; ++i) {
            for (int flags = 0; flags < 2; ++flags) {
                const int fd = open(argv[1], (flags ? O_WRONLY | O_APPEND : O_RDONLY) | O_NONBLOCK | O_NOFOLLOW);
                if (fd >= 0) {
                    ++opened;
                    close(fd);
                }
            }
            if (lstat(argv[1], &status) == 0 && (status.st_mode & 077) != 0) {
                ++open_to_others;
            }
        }
    }
    printf("%ld %ld\n", opened, open_to_others);
    return 0;
}
"""

BUILT = {}


def built(name, source, shared):
    """The helper `name` compiled from `source` (a shared library when
    `shared`), once per run, where every user may use it; None where no C
    compiler is found."""
    if name not in BUILT:
        compiler = shutil.which("cc") or shutil.which("gcc")
        if compiler is None:
            BUILT[name] = None
            return None
        work = tempfile.mkdtemp(prefix="record_faults-")
        atexit.register(shutil.rmtree, work, True)
        os.chmod(work, 0o755)
        path = os.path.join(work, name)
        with open(path + ".c", "w") as f:
            f.write(source)
        subprocess.run([compiler] + (["-shared", "-fPIC"] if shared else []) + ["-o", path, path + ".c", "-ldl"],
                       check=True)
        BUILT[name] = path
    return BUILT[name]


def fault_shim():
    return built("shim.so", FAULT_SHIM, True)


def with_shim(shim, **faults):
    """The environment of a program run with the shim and these faults."""
    return dict(environment(), LD_PRELOAD=shim, ASAN_OPTIONS=SANITIZERS + ":verify_asan_link_order=0",
                **{name: str(value) for name, value in faults.items()})


def read_error(manager, program, shim):
    """A read error in the middle of a record's last field, or at a record's
    end, in every pass over the file: list and search show neither the cut
    record nor those after it, delete and modify refuse the file. The same
    error at a record's end only in the rewrite's own pass (the file read
    whole and the questions answered before it): delete and modify refuse
    it. One at the file's last byte: an add, whose scan cannot read the
    file completely, refuses it as delete and modify do. The file is left as it was, and delete
    says no record deleted."""
    keys = [keys_of(manager, i) for i in range(20)]
    lines = manager.lines(keys)
    before = encoded(lines)
    cut = 10
    # Two bytes before the end of the 11th record's last field; the end of the 10th.
    inside, boundary = len(encoded(lines[:cut + 1])) - 3, len(encoded(lines[:cut]))
    table = [(after, None, operation, data, text)
             for after in (inside, boundary)
             for operation, data, text in (("search", manager.search_input(keys[cut]), NOT_FOUND),
                                           ("list", typed(["1"]), None),
                                           ("delete", manager.delete_input(keys[2]), BROKEN),
                                           ("modify", manager.modify_input(keys[2]), BROKEN))]
    # The rewrite's pass is the third: the file's check, the questions, the copy.
    table += [(boundary, 3, "delete", manager.delete_input(keys[2]), BROKEN),
              (boundary, 3, "modify", manager.modify_input(keys[2]), BROKEN)]
    # The last byte: an add's scan does not read the file completely.
    table += [(len(before) - 1, None, "add", manager.add_input(new_key(manager)), BROKEN)]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, manager.data_file)
        write_bytes(path, before)
        for after, only, operation, data, text in table:
            faults = dict(READ_FAIL_NAME=manager.data_file, READ_FAIL_AFTER=after)
            if only:
                faults["READ_FAIL_PASS"] = only
            result = subprocess.run([program], cwd=work, input=data, capture_output=True, env=with_shim(shim, **faults),
                                    timeout=60)
            label = (f"{manager.name} {operation} with a read error at {after} of {len(before)} bytes"
                     f"{' in the rewrite only' if only else ''}")
            assert result.returncode == 0, f"{label}: status {result.returncode}"
            if text is not None:
                assert text in result.stdout, f"{label}: {result.stdout[-400:]!r}"
            else:
                # The rows (standard error, merged by the test console).
                shown = [k for k in keys if f"\t{k}\t".encode() in result.stdout + result.stderr]
                assert shown == keys[:cut], f"{label}: rows of {shown}"
            if only:
                asked = b"DATOS DEL" if operation == "delete" else b"para dejar el actual"
                assert asked in result.stdout, f"{label}: the dialogue did not come before the rewrite"
            assert DELETED not in result.stdout, f"{label}: said it deleted"
            assert read_bytes(path) == before, f"{label}: the file changed"
            assert not os.path.exists(os.path.join(work, "tempo.txt")), f"{label}: tempo.txt left"


# The programs that only read their file: a record line, and what its row
# shows of it.
READER_LINES = {
    "advisor_check": (lambda i: f"{1000 + i} Nombre{i} Apellido{i} Cali 30 F Credito", lambda i: f"\t{1000 + i}\t"),
    "property_viewer": (lambda i: f"E{i % 10} Elemento{i} {i + 1} 1.008 0.09 2.20 Gas", lambda i: f"\tElemento{i} "),
    "register_viewer": (lambda i: f"Nombre{i} Apellido{i} 30 Cali F Ingeniera Lectura", lambda i: f"\tNombre{i}\t"),
}


def read_error_readers(bin_dir, shim):
    """A read error in a record's last field: the programs that only read
    their file show the records before it, then say that the file could not
    be read (advisor_check also at the verification), and end normally."""
    checked = 0
    for name, data_file, data, _ in READERS:
        program = os.path.join(os.path.abspath(bin_dir), name + "_marks")
        if name not in READER_LINES or not os.path.exists(program):
            continue
        line, row = READER_LINES[name]
        lines = [line(i) + "\n" for i in range(20)]
        cut = 10
        with tempfile.TemporaryDirectory() as work:
            write_bytes(os.path.join(work, data_file), encoded(lines))
            env = with_shim(shim, READ_FAIL_NAME=data_file, READ_FAIL_AFTER=len(encoded(lines[:cut + 1])) - 3)
            result = subprocess.run([program], cwd=work, input=data, capture_output=True, env=env, timeout=60)
            label = f"{name} with a read error in a record"
            assert result.returncode == 0 and result.stdout.rstrip().endswith(b"[pause]"), label
            shown = [i for i in range(20) if row(i).encode() in result.stdout]
            assert shown == list(range(cut)), f"{label}: rows of {shown}"
            assert result.stdout.count(UNREAD) == (2 if name == "advisor_check" else 1), result.stdout[-600:]
            assert NOT_FOUND not in result.stdout, f"{label}: a file not read said not to hold the code"
            checked += 1
    return checked


def read_error_part(programs, args):
    shim = fault_shim()
    if shim is None:
        print("no C compiler: the read errors in a record not tried")
        return
    each_manager(programs, lambda m, p: read_error(m, p, shim),
                 lambda _: "a read error in a record's last field or at its end: not shown by list or "
                 "search, refused by delete and modify, also in the rewrite's own pass; at the last byte, an add "
                 "refused")
    print(f"{read_error_readers(args.bin_dir, shim)} reading programs with a read error in a record: the records "
          "before it shown, the error said")


def each_manager(programs, check, told):
    """check(manager, program) for each manager, then `told` of what it
    returned, after the manager's name."""
    for manager, program in programs:
        print(f"{manager.name}: {told(check(manager, program))}")


def append_part(programs, args):
    each_manager(programs, lambda m, p: (append_no_room(m, p), full_disk(m, p))[1],
                 lambda disk: "add, delete and modify without room (SIGXFSZ default or ignored): file unchanged, "
                 f"error shown; on a full tmpfs: {disk}")


def same_key_part(programs, args):
    same_key(programs)
    print(f"{len(programs)} managers: two adds of one key, one stored and one refused; an add to an empty file "
          "stored" + ("" if LAUNCHER else "; an add during a rewrite kept"))


def identity_part(programs, args):
    each_manager(programs, lambda m, p: (identity(m, p), cut_short(m, p), odd_files(m, p)),
                 lambda _: f"permissions{' and owner' if os.geteuid() == 0 else ''} kept, a link and a hard link "
                 "refused, a planted tempo.txt not followed, an unreadable file not replaced; CRLF line ends, a long "
                 "line, two records on a line and a one-byte file read and rewritten record by record")


def ordinary_user_part(programs, args):
    each_manager(programs, ordinary_user,
                 lambda _: f"as {'nobody' if ORDINARY else 'this user'}: a drop box (also one made during the "
                 "questions), a read-only directory and a read-only file refused as they should, a file that cannot "
                 "be opened not read as empty")


def overtaken_part(programs, args):
    each_manager(programs, overtaken, lambda told: f"a line another program appends at the end of a rewrite {told}")


def private_scratch_part(programs, args):
    each_manager(programs, private_scratch, lambda told: f"tempo.txt watched by another user: {told}")


def attributes_part(programs, args):
    each_manager(programs, attributes, lambda told: told)


def sync_part(programs, args):
    each_manager(programs, sync_failure, lambda told: told)


def link_lock_part(programs, args):
    each_manager(programs, link_lock, lambda told: told)


def append_only_part(programs, args):
    each_manager(programs, append_only, lambda told: told)


def sticky_part(programs, args):
    each_manager(programs, sticky_dir, lambda told: told)


# Each part on its own, in this order; the portable ones need no POSIX
# signal nor limit, and run under wine too. ctest runs each part (for each
# manager, where it is per manager) as a test of its own, from --list: a
# part added here is registered at the next configure.
PARTS = {"kills": kills_part, "no_room": no_room_part, "signals": signals_part, "append": append_part,
         "identity": identity_part, "ordinary_user": ordinary_user_part, "overtaken": overtaken_part,
         "read_error": read_error_part, "private_scratch": private_scratch_part, "attributes": attributes_part,
         "sync": sync_part, "link_lock": link_lock_part, "append_only": append_only_part, "sticky": sticky_part,
         "unreadable": unreadable_part, "held": held_part, "at_once": at_once_part, "same_key": same_key_part}
PORTABLE = ["unreadable", "held", "at_once", "same_key"]
# The parts run once per manager; the others take every manager at once.
PER_MANAGER = ["kills", "no_room", "signals", "append", "identity", "ordinary_user", "overtaken", "read_error",
               "private_scratch", "attributes", "sync", "link_lock", "append_only", "sticky"]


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
