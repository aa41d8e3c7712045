#!/usr/bin/env python3
"""Runs the transcript cases and check scripts on the Windows test builds.

Every case SUBSYSTEM/NAME/tests/*.case runs on BIN_DIR/NAME_marks.exe, and
every check script SUBSYSTEM/NAME/tests/*_check.py with that program as its
argument, all through TRANSCRIPT_LAUNCHER (the wine loader), in parallel.
Not run, and listed with their reason: the cases that ask for a locale (the
Windows console does not follow it) and the cases marked `== linux-only`.
Prints every failure, then the counts; exits 1 on any failure.

Usage: wine_suite.py BIN_DIR [JOBS]
"""
import concurrent.futures
import glob
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import transcript  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK_TIMEOUT = 300


def program_of(path, bin_dir):
    """The test build of the program whose tests/ folder holds `path`."""
    name = os.path.basename(os.path.dirname(os.path.dirname(path)))
    return os.path.join(bin_dir, name + "_marks.exe")


def run_case(path, program):
    return transcript.run(program, path)


def run_check(path, program):
    env = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.abspath(__file__)))
    try:
        result = subprocess.run([sys.executable, path, program], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, env=env, timeout=CHECK_TIMEOUT)
    except subprocess.TimeoutExpired:
        return [f"no end within {CHECK_TIMEOUT} s"]
    if result.returncode != 0:
        return [result.stdout.decode("utf-8", errors="replace")[-4000:]]
    return []


def collect(bin_dir):
    """The runs to make (kind, path, program) and the runs left out with
    their reason."""
    runs, left_out = [], []
    for path in sorted(glob.glob(os.path.join(ROOT, "*", "*", "tests", "*.case"))):
        case = transcript.Case(path)
        if case.linux_only:
            left_out.append((path, "linux-only: " + case.linux_only))
        elif case.locale:
            left_out.append((path, f"locale={case.locale}: the Windows console does not follow the locale"))
        else:
            runs.append(("case", path, program_of(path, bin_dir)))
    for path in sorted(glob.glob(os.path.join(ROOT, "*", "*", "tests", "*_check.py"))):
        runs.append(("check", path, program_of(path, bin_dir)))
    return runs, left_out


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    bin_dir = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) == 3 else os.cpu_count() or 4
    if not os.environ.get("TRANSCRIPT_LAUNCHER"):
        raise SystemExit("TRANSCRIPT_LAUNCHER is not set (the wine loader)")
    runs, left_out = collect(bin_dir)
    began = time.monotonic()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        work = {pool.submit(run_case if kind == "case" else run_check, path, program): path
                for kind, path, program in runs}
        for done in concurrent.futures.as_completed(work):
            failures = done.result()
            if failures:
                failed.append(work[done])
                print(f"FAIL {os.path.relpath(work[done], ROOT)}")
                for failure in failures:
                    print(failure)
    seconds = time.monotonic() - began
    cases = sum(1 for kind, _, _ in runs if kind == "case")
    for path, reason in left_out:
        print(f"not run under wine: {os.path.relpath(path, ROOT)} ({reason})")
    print(f"under wine: {len(runs)} run ({cases} cases, {len(runs) - cases} check scripts), "
          f"{len(runs) - len(failed)} passed, {len(failed)} failed, {len(left_out)} not run, in {seconds:.0f} s")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
