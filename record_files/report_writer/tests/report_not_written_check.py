"""A report file that cannot be opened (a folder in its place) or written
(a full device behind it) is said after the table; the dialogue goes on to
the repeat question and the program ends normally."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from transcript import from_cp1252, launched, to_cp1252

RECORDS = ["%d Ana Rios 30 F 800 36" % (1000 + k) for k in range(10)]
CLOSING_RULE = "\t----\t-------------\t---------------\t----\t------\t----------\t-----------"
EXPECTED_END = (CLOSING_RULE + "[wait 200]\n"
                "\n\tError. No se pudo escribir el archivo informe.txt"
                "\n\tDesea procesar nuevamente: S o N\tN\n"
                "\n\n[pause]")


def run(program, prepare):
    with tempfile.TemporaryDirectory() as work:
        prepare(os.path.join(work, "informe.txt"))
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        env["LANG"] = "C"
        typed = "".join(line + "\n" for line in RECORDS + ["N"])
        result = subprocess.run(launched(program), cwd=work, input=to_cp1252(typed), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, env=env, timeout=20)
        return result.returncode, from_cp1252(result.stdout), result.stderr


def main():
    program = sys.argv[1]
    setups = {"folder": os.mkdir}
    if os.path.exists("/dev/full"):
        setups["full device"] = lambda path: os.symlink("/dev/full", path)
    failures = []
    for name, prepare in setups.items():
        status, screen, errors = run(program, prepare)
        if status != 0 or errors:
            failures.append(f"{name}: status {status}, standard error {errors!r}")
        elif not screen.endswith(EXPECTED_END):
            failures.append(f"{name}: screen ends\n{screen[-400:]!r}\nexpected\n{EXPECTED_END!r}")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
