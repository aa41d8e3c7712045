#!/usr/bin/env python3
"""Checks the launcher ./run in a copy of its checkout with a fake cmake, so
nothing is built: the list of programs without a name or with a name that
is no program, a failed configure or build shown with the program's name,
the one line of a first build, the quiet of a build that succeeds, and the
program started in the caller's directory with its exit status. Also checks
that the data files the programs leave at the checkout's root are ignored
by git.

Usage: run_test.py SOURCE_DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Stands in for cmake: logs each call; FAKE_FAIL=configure or build makes
# that step fail with a compiler's error; a build makes bin/NAME, a program
# that says where it runs and ends with status 3.
FAKE_CMAKE = r"""#!/usr/bin/env python3
import os, sys
args = sys.argv[1:]
with open(os.environ["FAKE_LOG"], "a") as log:
    log.write(" ".join(args) + "\n")
step = "build" if args[0] == "--build" else "configure"
if os.environ.get("FAKE_FAIL") == step:
    print(f"{step}.cpp:12:5: error: expected ';' before '}}' token")
    sys.exit(1)
print(f"-- {step} output")
if step == "build":
    name = args[args.index("--target") + 1]
    os.makedirs(os.path.join(args[1], "bin"), exist_ok=True)
    path = os.path.join(args[1], "bin", name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\necho \"$0 runs in $PWD\"\nexit 3\n")
    os.chmod(path, 0o755)
"""

DATA_FILES = ["estudiante.txt", "concesionario.txt", "invierte.txt", "presupuesto.txt", "produce.txt",
              "ventas.txt", "tempo.txt", "informe.txt", "asesoria.txt", "propiedad.txt", "registro.txt"]


def cmake_programs(source):
    names = set()
    for path in glob.glob(os.path.join(source, "*", "*", "CMakeLists.txt")):
        with open(path) as f:
            names.update(re.findall(r"^add_program\((\w+)", f.read(), re.M))
    return names


class Checkout:
    def __init__(self, source, work):
        self.root = os.path.join(work, "checkout")
        os.makedirs(os.path.join(self.root, "tools"))
        shutil.copy(os.path.join(source, "run"), self.root)
        shutil.copy(os.path.join(source, "README.md"), self.root)
        with open(os.path.join(self.root, "tools", "ensure-tools"), "w") as f:
            f.write("#!/bin/sh\n")
        os.chmod(os.path.join(self.root, "tools", "ensure-tools"), 0o755)
        fake_bin = os.path.join(work, "fake-bin")
        os.makedirs(fake_bin)
        with open(os.path.join(fake_bin, "cmake"), "w") as f:
            f.write(FAKE_CMAKE)
        os.chmod(os.path.join(fake_bin, "cmake"), 0o755)
        self.log = os.path.join(work, "cmake.log")
        self.caller = os.path.join(work, "caller")
        os.makedirs(self.caller)
        self.env = dict(os.environ, PATH=fake_bin + os.pathsep + os.environ["PATH"], FAKE_LOG=self.log)

    def run(self, *args, fail=None):
        open(self.log, "w").close()
        env = dict(self.env)
        if fail:
            env["FAKE_FAIL"] = fail
        result = subprocess.run([os.path.join(self.root, "run"), *args], cwd=self.caller, env=env,
                                capture_output=True, text=True, timeout=30)
        with open(self.log) as f:
            calls = f.read().splitlines()
        return result, calls


def check(condition, what, result):
    if not condition:
        raise AssertionError(f"{what}\nstatus {result.returncode}\nstdout:\n{result.stdout}\n"
                             f"stderr:\n{result.stderr}")


def check_listing(checkout, programs):
    for args in [(), ("nonesuch",), ("all",), ("student_file_marks",), ("console",), ("a", "b")]:
        result, calls = checkout.run(*args)
        check(result.returncode == 2, f"{args}: not refused with status 2", result)
        check(not calls, f"{args}: cmake ran: {calls}", result)
        listed = dict(re.findall(r"^  (\w+) +(\S.*)$", result.stderr, re.M))
        check(set(listed) == programs, f"{args}: the list is not the programs of the build", result)
        check(listed["student_file"].startswith("Keeps student records"), f"{args}: no description", result)
        if len(args) == 1:
            check(f"'{args[0]}'" in result.stderr, f"{args}: the name is not said", result)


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
    check(len(calls) == 2 and "--target student_file" in calls[1], f"the build is not of the program: {calls}",
          result)

    result, _ = checkout.run("student_file")
    check(result.returncode == 3 and result.stderr == "", "a build that succeeds is not quiet", result)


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
    source = os.path.abspath(sys.argv[1])
    programs = cmake_programs(source)
    with tempfile.TemporaryDirectory() as work:
        checkout = Checkout(source, work)
        check_listing(checkout, programs)
        check_builds(checkout)
    check_ignored(source)
    print("ok")


if __name__ == "__main__":
    main()
