#!/usr/bin/env python3
"""Checks the launcher ./run in a copy of its checkout with a fake cmake, so
nothing is built: the listing of the programs (from the list the build's
configure writes) with no name or --help, the error for a name that is no
program (an empty one too) with the closest names, a failed configure or
build shown with the program's name, the one line of a first build, the
quiet of a build that succeeds, the program started in the caller's
directory with its exit status, ./run through a symbolic link, two ./run at
once taking turns at the build, a ./run beside the tests of ./test not
waiting for them, and another user's ./run in a checkout they may not write
(the program built starts, nothing is built or locked). Also checks that
the data files the programs leave at the checkout's root are ignored by git.

Usage: run_test.py SOURCE_DIR PROGRAM_LIST
(PROGRAM_LIST: the list of programs the build's configure wrote)
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Stands in for cmake and, under the name ctest, for ctest: logs the start
# and the end of each call. A configure (--preset NAME, in -S DIR or the
# current directory) writes the build's list of programs (FAKE_LIST);
# FAKE_FAIL=configure or build makes that step fail with a compiler's error;
# FAKE_SLOW makes each cmake step take that many seconds, FAKE_CTEST_SLOW
# each ctest; a build of --target NAME makes bin/NAME, a program that says
# where it runs and ends with status 3 (a build of every target, nothing);
# --workflow --preset NAME runs the three steps in turn.
FAKE_CMAKE = r"""#!/usr/bin/env python3
import os, shutil, subprocess, sys, time
tool, args = os.path.basename(sys.argv[0]), sys.argv[1:]
def log(event):
    with open(os.environ["FAKE_LOG"], "a") as f:
        f.write(f"{event} {os.getpid()} {tool} " + " ".join(args) + "\n")
log("start")
if tool == "ctest":
    time.sleep(float(os.environ.get("FAKE_CTEST_SLOW", "0")))
    log("end")
    sys.exit(0)
if args[0] == "--workflow":
    here, preset = os.path.dirname(sys.argv[0]), args[args.index("--preset") + 1]
    for step in [["cmake", "--preset"], ["cmake", "--build", "--preset"], ["ctest", "--preset"]]:
        subprocess.run([os.path.join(here, step[0]), *step[1:], preset], check=True)
    log("end")
    sys.exit(0)
step = "build" if args[0] == "--build" else "configure"
time.sleep(float(os.environ.get("FAKE_SLOW", "0")))
if os.environ.get("FAKE_FAIL") == step:
    print(f"{step}.cpp:12:5: error: expected ';' before '}}' token")
    log("end")
    sys.exit(1)
print(f"-- {step} output")
if step == "configure":
    source = args[args.index("-S") + 1] if "-S" in args else os.getcwd()
    build = os.path.join(source, "build", args[args.index("--preset") + 1])
    os.makedirs(build, exist_ok=True)
    shutil.copy(os.environ["FAKE_LIST"], os.path.join(build, "programs.txt"))
elif "--target" in args:
    name = args[args.index("--target") + 1]
    os.makedirs(os.path.join(args[1], "bin"), exist_ok=True)
    path = os.path.join(args[1], "bin", name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\necho \"$0 runs in $PWD\"\nexit 3\n")
    os.chmod(path, 0o755)
log("end")
"""

DATA_FILES = ["estudiante.txt", "concesionario.txt", "invierte.txt", "presupuesto.txt", "produce.txt",
              "ventas.txt", "tempo.txt", "informe.txt", "asesoria.txt", "propiedad.txt", "registro.txt"]


def source_programs(source):
    """(subsystem, name, description) of every add_program in the sources,
    read from the CMakeLists.txt files themselves."""
    found = []
    for path in glob.glob(os.path.join(source, "*", "*", "CMakeLists.txt")):
        with open(path) as f:
            for name, description in re.findall(r'^add_program\((\w+)[^)]*?DESCRIPTION "((?:[^"\\]|\\.)*)"', f.read(),
                                                 re.M | re.S):
                subsystem = os.path.basename(os.path.dirname(os.path.dirname(path)))
                found.append((subsystem, name, re.sub(r"\\(.)", r"\1", description)))
    return sorted(found)


class Checkout:
    def __init__(self, source, work, program_list):
        self.root = os.path.join(work, "checkout")
        os.makedirs(os.path.join(self.root, "tools"))
        shutil.copy(os.path.join(source, "run"), self.root)
        shutil.copy(os.path.join(source, "test"), self.root)
        shutil.copy(os.path.join(source, "tools", "build-lock.bash"), os.path.join(self.root, "tools"))
        with open(os.path.join(self.root, "tools", "ensure-tools"), "w") as f:
            f.write("#!/bin/sh\n")
        os.chmod(os.path.join(self.root, "tools", "ensure-tools"), 0o755)
        fake_bin = os.path.join(work, "fake-bin")
        os.makedirs(fake_bin)
        with open(os.path.join(fake_bin, "cmake"), "w") as f:
            f.write(FAKE_CMAKE)
        os.chmod(os.path.join(fake_bin, "cmake"), 0o755)
        os.symlink("cmake", os.path.join(fake_bin, "ctest"))
        self.log = os.path.join(work, "cmake.log")
        self.caller = os.path.join(work, "caller")
        os.makedirs(self.caller)
        self.env = dict(os.environ, PATH=fake_bin + os.pathsep + os.environ["PATH"], FAKE_LOG=self.log,
                        FAKE_LIST=program_list)

    def command(self, args, script="run"):
        return [os.path.join(self.root, script), *args]

    def run(self, *args, fail=None, launcher=None, as_user=()):
        """./run ARGS (or the command `launcher` ARGS) from the caller's
        directory, with the command `as_user` before it."""
        open(self.log, "w").close()
        env = dict(self.env)
        if fail:
            env["FAKE_FAIL"] = fail
        command = [launcher, *args] if launcher else self.command(args)
        result = subprocess.run([*as_user, *command], cwd=self.caller, env=env, capture_output=True, text=True,
                                timeout=30)
        return result, self.calls()

    def events(self):
        """(start or end, the process, its words) of each logged call."""
        with open(self.log) as f:
            return [(words[0], words[1], words[2:]) for words in map(str.split, f.read().splitlines())]

    def calls(self):
        """The steps, one per call: "configure", "build NAME", "build all",
        "ctest" or "workflow"."""
        def step(words):
            if words[0] == "ctest":
                return "ctest"
            if words[1] == "--workflow":
                return "workflow"
            if words[1] != "--build":
                return "configure"
            return "build " + (words[words.index("--target") + 1] if "--target" in words else "all")
        return [step(words) for event, _, words in self.events() if event == "start"]


def check(condition, what, result):
    if not condition:
        raise AssertionError(f"{what}\nstatus {result.returncode}\nstdout:\n{result.stdout}\n"
                             f"stderr:\n{result.stderr}")


def listed(text):
    """(subsystem, name, description) of each program of a listing."""
    found, subsystem = [], None
    for line in text.splitlines():
        if re.fullmatch(r"\w+/", line):
            subsystem = line[:-1]
        elif re.match(r"  \w", line):
            name, description = line.split(None, 1)
            found.append([subsystem, name, description])
        elif line.startswith(" " * 22) and found:
            found[-1][2] += " " + line.strip()
    return sorted(tuple(program) for program in found)


def check_listing(checkout, programs):
    for args, calls_wanted in [((), ["configure"]), ((), []), (("--help",), []), (("-h",), [])]:
        result, calls = checkout.run(*args)
        check(result.returncode == 0 and result.stderr == "", f"{args}: not a listing with status 0", result)
        check(calls == calls_wanted, f"{args}: cmake calls {calls}, not {calls_wanted}", result)
        check(result.stdout.startswith(f"Usage: {checkout.command([])[0]} PROGRAM\n"), f"{args}: no usage", result)
        check(listed(result.stdout) == programs, f"{args}: the list is not the programs of the build", result)
        wide = [line for line in result.stdout.splitlines() if len(line) > 80]
        check(not wide, f"{args}: lines wider than 80 columns: {wide}", result)


# A name that is no program, and the closest names the error offers.
UNKNOWN = [
    ("", []),
    ("nonesuch", []),
    ("studen_file", ["student_file"]),
    ("Student_File", ["student_file"]),
    ("hex", ["hex_loop", "hex_recursive", "hex_to_decimal"]),
    ("matrix", ["inventory_matrix", "matrix_inverse", "matrix_recursive", "matrix_stats", "odd_matrix_stats",
                "prime_matrix", "production_matrix", "voting_matrix"]),
    ("fibonaci_series", ["fibonacci_series"]),
    ("student_file_marks", ["student_file"]),
    ("console", []),
]


def check_unknown(checkout):
    run = checkout.command([])[0]
    for name, similar in UNKNOWN:
        result, calls = checkout.run(name)
        check(result.returncode == 2 and result.stdout == "", f"{name}: not refused with status 2", result)
        check(not calls, f"{name}: cmake ran: {calls}", result)
        lines = result.stderr.splitlines()
        check(lines[0] == f"{run}: there is no program named '{name}'.", f"{name}: the name is not said", result)
        check([line.strip() for line in lines[2:-1]] == similar, f"{name}: not the closest names {similar}", result)
        check(lines[-1] == f"{run} alone lists the programs.", f"{name}: no word of the listing", result)
    result, calls = checkout.run("a", "b")
    check(result.returncode == 2 and "usage" in result.stderr and not calls, "two names: no usage error", result)


def check_builds(checkout):
    for step in ["configure", "build"]:
        result, _ = checkout.run("student_file", fail=step)
        check(result.returncode == 1, f"a failed {step}: status not 1", result)
        check(f"{step}.cpp:12:5: error: expected ';'" in result.stderr, f"a failed {step}: no error shown",
              result)
        check("student_file" in result.stderr.splitlines()[-1], f"a failed {step}: no program named", result)
        check("runs in" not in result.stdout, f"a failed {step}: the program ran", result)

    result, calls = checkout.run("student_file")
    check(result.returncode == 3, "the program's exit status is not passed on", result)
    check(result.stdout == f"{checkout.root}/build/default/bin/student_file runs in {checkout.caller}\n",
          "the program did not run in the caller's directory", result)
    check(result.stderr == "Building student_file (the first build takes a few seconds)...\n",
          "the first build does not say it is building, in one line", result)
    check(calls == ["configure", "build student_file"], f"the build is not of the program: {calls}", result)

    result, _ = checkout.run("student_file")
    check(result.returncode == 3 and result.stderr == "", "a build that succeeds is not quiet", result)


def check_turns(source, work, program_list):
    """Two ./run at once in a checkout not built yet: the second waits, and
    says so, until the first has configured and built; then it configures
    and builds in its turn."""
    checkout = Checkout(source, work, program_list)
    open(checkout.log, "w").close()
    env = dict(checkout.env, FAKE_SLOW="0.5")
    runs = []
    for name in ["student_file", "dealer_file"]:
        runs.append(subprocess.Popen(checkout.command([name]), cwd=checkout.caller, env=env, text=True,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        deadline = time.monotonic() + 10
        while not checkout.calls() and time.monotonic() < deadline:
            time.sleep(0.01)
    first, second = [(run.wait(timeout=30), *run.communicate()) for run in runs]
    result = subprocess.CompletedProcess([], second[0], second[1], second[2])
    check(first[0] == 3 and second[0] == 3, f"two at once: statuses {first[0]} and {second[0]}", result)
    check("waiting for the build that another ./run or ./test is making in" in second[2],
          "the second does not say that it waits", result)
    check("waiting" not in first[2], "the first waited", result)
    with open(checkout.log) as f:
        events = [line.split()[0] for line in f.read().splitlines()]
    calls = checkout.calls()
    check(events == ["start", "end"] * 4 and calls == ["configure", "build student_file", "configure",
                                                       "build dealer_file"],
          f"the steps of two ./run at once overlap: {events} {calls}", result)

    fresh = Checkout(source, os.path.join(work, "fresh"), program_list)
    result, calls = fresh.run("studen_file")
    check(result.returncode == 2 and calls == ["configure"] and "student_file" in result.stderr,
          "a name that is no program, before any configure: not refused after one", result)
    check("Building" not in result.stderr, "a name that is no program, before any configure: said to be built",
          result)


def check_link(checkout, work):
    """./run through a symbolic link (relative, in another folder) finds its
    checkout."""
    links = os.path.join(work, "links")
    os.makedirs(links)
    link = os.path.join(links, "exercises")
    os.symlink(os.path.relpath(checkout.command([])[0], links), link)
    result, calls = checkout.run("student_file", launcher=link)
    check(result.returncode == 3 and calls == ["configure", "build student_file"],
          "./run through a symbolic link does not build and start the program", result)
    check(result.stdout == f"{checkout.root}/build/default/bin/student_file runs in {checkout.caller}\n",
          "./run through a symbolic link: not the checkout's program in the caller's directory", result)


def check_tests_beside(source, work, program_list):
    """./test holds the build folder's lock for its configure and build
    only: a ./run started while the tests run neither waits nor is waited
    for."""
    checkout = Checkout(source, work, program_list)
    checkout.run("student_file")
    open(checkout.log, "w").close()
    suite = subprocess.Popen(checkout.command([], "test"), cwd=checkout.caller, text=True,
                             env=dict(checkout.env, FAKE_CTEST_SLOW="2"), stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    deadline = time.monotonic() + 10
    while "ctest" not in checkout.calls() and time.monotonic() < deadline:
        time.sleep(0.01)
    started = subprocess.run(checkout.command(["student_file"]), cwd=checkout.caller, env=checkout.env,
                             capture_output=True, text=True, timeout=30)
    suite_out, suite_err = suite.communicate(timeout=30)
    events = [(event, words[0]) for event, _, words in checkout.events()]
    check(started.returncode == 3 and "waiting" not in started.stderr, "a ./run beside the tests waited",
          started)
    check(suite.returncode == 0 and events[-1] == ("end", "ctest"),
          f"the tests did not run on to the end after the ./run: {events}",
          subprocess.CompletedProcess([], suite.returncode, suite_out, suite_err))
    check(checkout.calls() == ["configure", "build all", "ctest", "configure", "build student_file"],
          f"./test is not a configure, a build and the tests: {checkout.calls()}", started)


# Another user's ./run in a checkout they may not write: (name, status,
# what its standard error holds); nothing is configured, built or locked.
OTHER_USER = [
    ("student_file", 3, ""),
    ("dealer_file", 1, "dealer_file is not built yet, and you may not write the build folder"),
    ("studen_file", 2, "there is no program named 'studen_file'"),
]


def check_other_user(source, work, program_list):
    if os.geteuid() != 0:
        print("skipped the other user's ./run: only root can run it as nobody (setpriv)")
        return
    if shutil.which("setpriv") is None:
        print("skipped the other user's ./run: no setpriv here")
        return
    os.chmod(work, 0o755)
    checkout = Checkout(source, work, program_list)
    checkout.run("student_file")
    os.chmod(checkout.log, 0o666)
    nobody = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
    for name, status, said in OTHER_USER:
        result, calls = checkout.run(name, as_user=nobody)
        check(result.returncode == status and said in result.stderr and (said or result.stderr == ""),
              f"another user's ./run {name}: not status {status} with {said!r}", result)
        check(not calls, f"another user's ./run {name}: cmake ran: {calls}", result)
    result, _ = checkout.run("student_file", as_user=nobody)
    check(result.stdout == f"{checkout.root}/build/default/bin/student_file runs in {checkout.caller}\n",
          "another user's ./run: not the program built, in the caller's directory", result)


def check_ignored(source):
    inside = subprocess.run(["git", "-C", source, "rev-parse", "--is-inside-work-tree"], capture_output=True,
                            text=True)
    if inside.returncode != 0:
        return  # not a git checkout
    for name in DATA_FILES:
        ignored = subprocess.run(["git", "-C", source, "check-ignore", "-q", "--no-index", name])
        if ignored.returncode != 0:
            raise AssertionError(f"{name} at the root is not ignored")
    nested = os.path.join("record_files", "student_file", "tests", "estudiante.txt")
    if subprocess.run(["git", "-C", source, "check-ignore", "-q", "--no-index", nested]).returncode == 0:
        raise AssertionError(f"{nested} is ignored: only the root's data files should be")


def main():
    source, program_list = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    programs = source_programs(source)
    with tempfile.TemporaryDirectory() as work:
        checkout = Checkout(source, work, program_list)
        check_listing(checkout, programs)
        check_unknown(checkout)
        check_builds(checkout)
        check_link(checkout, work)
    with tempfile.TemporaryDirectory() as work:
        check_turns(source, work, program_list)
    with tempfile.TemporaryDirectory() as work:
        check_tests_beside(source, work, program_list)
    with tempfile.TemporaryDirectory() as work:
        check_other_user(source, work, program_list)
    check_ignored(source)
    print("ok")


if __name__ == "__main__":
    main()
