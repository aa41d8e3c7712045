#!/usr/bin/env python3
"""Faults on a record file manager's data file during delete and modify.

- killed (SIGKILL) at random moments during a delete or a modify of a file
  of 10,000 records: the file then holds exactly the records before or
  exactly those after, never a mix or fewer;
- no room to finish the rewrite (a file size limit, SIGXFSZ ignored): the
  file is unchanged and the error text is shown;
- several managers deleting and modifying in one directory at once: no
  record lost, none in the wrong file.

Usage: record_faults.py BIN_DIR [KILLS] [--launcher CMD] [--at-once-only]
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
import time

RECORDS = 10_000
SEED = 20261221


class Manager:
    """One record file manager: its data file, a record line for a key, the
    answers of a modify that changes only the key, and which keys it takes."""

    def __init__(self, name, data_file, line, keep_answers, key, new_key):
        self.name, self.data_file, self.line = name, data_file, line
        self.keep_answers, self.key, self.new_key = keep_answers, key, new_key

    def file(self, keys):
        return "".join(self.line(k) for k in keys).encode("cp1252")

    def delete_input(self, key):
        return f"4\n{key}\nN\n".encode()

    def modify_input(self, key):
        return f"3\n{key}\n{self.new_key}\n{self.keep_answers}\nN\n".encode()

    def modified(self, key):
        fields = self.line(key).split(" ")
        fields[0] = str(self.new_key)
        return " ".join(fields)


def numeric_keys(i):
    # 1000 is kept for the one record that is changed; the others repeat.
    return 1001 + i % 8999


MANAGERS = [
    Manager("student_file", "estudiante.txt",
            lambda k: f"{k} Nombre{k} Apellido{k} 20 Carrera 3 3.5 Aceptable\n", "f\nf\n0\nf\n0\n0",
            numeric_keys, 5),
    Manager("dealer_file", "concesionario.txt",
            lambda k: f"{k} Kia Hatchback 2021 Blanco 10000 30000000\n", "f\nf\n0\nf\n0\n0",
            lambda i: f"K{i}", "NUEVA1"),
    Manager("investor_file", "invierte.txt",
            lambda k: f"{k} Ana Cali 40 300 100 100 50 50\n", "f\nf\n0\n0\n0\n0\n0",
            numeric_keys, 9999),
    Manager("budget_file", "presupuesto.txt",
            lambda k: f"{k} 500 300 200 450 470 -20\n", "0\n0\n0\n0", lambda i: f"P{i}", "NUEVO1"),
    Manager("production_file", "produce.txt",
            lambda k: f"{k} Mesa 40 30 20 10\n", "f\n0\n0\n0", lambda i: f"M{i}", "NUEVO1"),
    Manager("sales_file", "ventas.txt",
            lambda k: f"{k} Lapiz 10 4 250 1000\n", "f\n0\n0\n0", lambda i: f"L{i}", "NUEVO1"),
]


def victim_key(manager):
    return 1000 if manager.key is numeric_keys else "VICTIMA"


# A command put before each program (such as the wine loader), from --launcher.
LAUNCHER = []


def environment():
    """The C locale; under wine also the wine prefix and its settings."""
    env = {"LANG": "C", "PATH": os.environ.get("PATH", "")}
    env.update({k: v for k, v in os.environ.items() if k.startswith("WINE")})
    return env


def run(program, work, data, preexec=None):
    return subprocess.run(LAUNCHER + [program], cwd=work, input=data, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, env=environment(), timeout=120, preexec_fn=preexec)


def start(program, work, data):
    process = subprocess.Popen(LAUNCHER + [program], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=environment())
    process.stdin.write(data)
    process.stdin.close()
    return process


def keys_with_victim(manager, count):
    keys = [manager.key(i) for i in range(count - 1)]
    keys.insert(count // 2, victim_key(manager))
    return keys


def kill_during(manager, program, rng, kills):
    """Kills delete and modify at random moments; counts the outcomes."""
    keys = keys_with_victim(manager, RECORDS)
    victim = victim_key(manager)
    before = manager.file(keys)
    after = {
        "delete": manager.file([k for k in keys if k != victim]),
        "modify": "".join(manager.modified(k) if k == victim else manager.line(k) for k in keys).encode("cp1252"),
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
                    lines = [manager.modified(k) if k == victim else manager.line(k) for k in keys]
                else:
                    data = manager.delete_input(victim)
                    lines = [manager.line(k) for k in others]
                # A second instance deletes every record of another key.
                lines = [line for line in lines if line.split(" ")[0] != str(second)]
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


def main():
    parser = argparse.ArgumentParser(description="Faults on the record managers' rewrite.")
    parser.add_argument("bin_dir", help="the folder of the managers' test builds")
    parser.add_argument("kills", nargs="?", type=int, default=100, help="kills per manager")
    parser.add_argument("--launcher", default="", help='a command put before each program, e.g. "wine64"; '
                        "the programs are then NAME_marks.exe")
    parser.add_argument("--at-once-only", action="store_true", help="only the managers at once")
    args = parser.parse_args()
    LAUNCHER.extend(shlex.split(args.launcher))
    suffix = ".exe" if LAUNCHER else ""
    rng = random.Random(SEED)
    print(f"seed {SEED}")
    programs = []
    for manager in MANAGERS:
        program = os.path.join(os.path.abspath(args.bin_dir), manager.name + "_marks" + suffix)
        if not os.path.exists(program):
            continue
        programs.append((manager, program))
        if args.at_once_only:
            continue
        outcomes = kill_during(manager, program, rng, args.kills)
        print(f"{manager.name}: {args.kills} kills during delete and modify of {RECORDS} records: "
              f"{outcomes['before']} left the file as before, {outcomes['after']} as after, 0 lost")
        no_room(manager, program)
        print(f"{manager.name}: no room for the rewrite: file unchanged, error shown, for delete and modify")
    if not programs:
        raise SystemExit(f"no manager test build in {args.bin_dir}")
    runs = at_once(programs, rng)
    print(f"{runs} managers at once in one directory ({len(programs)} kinds): no record lost or misplaced")


if __name__ == "__main__":
    main()
