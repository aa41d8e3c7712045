#!/usr/bin/env python3
"""Faults on a record file manager's data file during delete and modify.

- killed (SIGKILL) at random moments during a delete or a modify of a file
  of 10,000 records: the file then holds exactly the records before or
  exactly those after, never a mix or fewer;
- no room to finish the rewrite (a file size limit, SIGXFSZ ignored): the
  file is unchanged and the error text is shown;
- several managers deleting and modifying in one directory at once: no
  record lost, none in the wrong file.

Usage: record_faults.py STUDENT_FILE_MARKS [KILLS]
"""
import os
import random
import resource
import signal
import subprocess
import sys
import tempfile
import time

RECORDS = 10_000
SEED = 20261221


def student_line(code):
    return f"{code} Nombre{code} Apellido{code} {20 + code % 50} Carrera{code % 7} {1 + code % 10} 3.5 Aceptable\n"


def student_file(codes):
    return "".join(student_line(c) for c in codes).encode("cp1252")


def delete_input(code):
    return f"4\n{code}\nN\n".encode()


def modify_input(code, new_code):
    return f"3\n{code}\n{new_code}\nf\nf\n0\nf\n0\n4.6\nN\n".encode()


def modified_line(code, new_code):
    line = student_line(code).split()
    line[0] = str(new_code)
    line[6], line[7] = "4.6", "Excelente"
    return " ".join(line) + "\n"


def run(program, work, data, preexec=None):
    return subprocess.run([program], cwd=work, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env={"LANG": "C", "PATH": os.environ.get("PATH", "")}, timeout=120,
                          preexec_fn=preexec)


def kill_during(program, rng, kills):
    """Kills delete and modify at random moments; counts the outcomes."""
    codes = list(range(1000, 1000 + RECORDS))
    before = student_file(codes)
    victim = rng.choice(codes)
    after_delete = student_file([c for c in codes if c != victim])
    after_modify = b"".join(modified_line(c, 5) .encode() if c == victim else student_line(c).encode()
                            for c in codes)
    outcomes = {"before": 0, "after": 0}
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "estudiante.txt")
        # How long one rewrite takes, to spread the kills over it.
        with open(path, "wb") as f:
            f.write(before)
        start = time.monotonic()
        run(program, work, delete_input(victim))
        span = time.monotonic() - start
        for i in range(kills):
            with open(path, "wb") as f:
                f.write(before)
            modify = i % 2 == 1
            data = modify_input(victim, 5) if modify else delete_input(victim)
            process = subprocess.Popen([program], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, env={"LANG": "C"})
            process.stdin.write(data)
            process.stdin.close()
            time.sleep(rng.uniform(0, span * 1.2))
            process.send_signal(signal.SIGKILL)
            process.wait()
            with open(path, "rb") as f:
                now = f.read()
            if now == before:
                outcomes["before"] += 1
            elif now == (after_modify if modify else after_delete):
                outcomes["after"] += 1
            else:
                raise AssertionError(f"kill {i}: the file holds {len(now.splitlines())} lines, neither before "
                                     f"nor after the {'modify' if modify else 'delete'}")
            scratch = os.path.join(work, "tempo.txt")
            if os.path.exists(scratch):
                os.remove(scratch)  # a killed rewrite may leave it; the next one empties it
    return outcomes


def no_room(program):
    codes = list(range(1000, 1200))
    before = student_file(codes)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "estudiante.txt")
        with open(path, "wb") as f:
            f.write(before)

        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (len(before) // 2, len(before) // 2))

        for data in (delete_input(1100), modify_input(1100, 7)):
            result = run(program, work, data, limit)
            assert result.returncode == 0, result.returncode
            with open(path, "rb") as f:
                assert f.read() == before, "the data file changed without room to rewrite it"
            assert "Error. No se pudo escribir el archivo estudiante".encode("cp1252") in result.stdout, \
                result.stdout[-500:]
            assert not os.path.exists(os.path.join(work, "tempo.txt")), "tempo.txt left behind"


def at_once(program, rng, rounds=20, managers=6):
    """Several managers delete and modify different records of one file at once."""
    for _ in range(rounds):
        codes = list(range(1000, 3000))
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "estudiante.txt")
            with open(path, "wb") as f:
                f.write(student_file(codes))
            victims = rng.sample(codes, managers)
            processes = []
            expected = {c: student_line(c) for c in codes}
            for n, code in enumerate(victims):
                if n % 2:
                    data = modify_input(code, 100 + n)
                    expected[code] = modified_line(code, 100 + n)
                else:
                    data = delete_input(code)
                    del expected[code]
                processes.append(subprocess.Popen([program], cwd=work, stdin=subprocess.PIPE,
                                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                                  env={"LANG": "C"}))
                processes[-1].stdin.write(data)
            for p in processes:
                p.stdin.close()
            for p in processes:
                assert p.wait(timeout=120) == 0
            with open(path, "rb") as f:
                lines = f.read().decode("cp1252").splitlines(keepends=True)
            assert sorted(lines) == sorted(expected.values()), "records lost or changed by managers at once"
            assert not os.path.exists(os.path.join(work, "tempo.txt"))
    return rounds * managers


def main():
    program = os.path.abspath(sys.argv[1])
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rng = random.Random(SEED)
    print(f"seed {SEED}")
    outcomes = kill_during(program, rng, kills)
    print(f"{kills} kills during delete and modify of {RECORDS} records: "
          f"{outcomes['before']} left the file as before, {outcomes['after']} as after, 0 lost")
    no_room(program)
    print("no room for the rewrite: file unchanged, error shown, for delete and modify")
    runs = at_once(program, rng)
    print(f"{runs} managers at once in one directory: no record lost")


if __name__ == "__main__":
    main()
