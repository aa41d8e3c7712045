"""The console's one input path, in the test build and in the shipped one
(reverse_words, through a pipe or from a file):

- a last line without a line end is taken as if it were ended: the same
  dialogue, the test build's echo of it only without the line end;
- the end of input after such a line ends the program at the next read,
  with a line end and status 0;
- a UTF-8 character cut by the end of a 4096-byte read still arrives whole;
- an escape sequence typed through a pipe is text, kept byte for byte (only
  a terminal's keys are left out);
- more output between two reads than the output buffer holds arrives whole;
- a read that fails (standard input a directory) ends the program as the
  end of input does, with status 0;
- a pause with standard input a pipe takes nothing of it (advisor_check's
  first pause, then the code it asks for).

Usage: input_test.py BIN_DIR
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))

from transcript import program_environment, session

LAST_QUESTION = "\tDesea invertir otro grupo de palabras: S o N\t"
SECOND_WORD = "\n\tIngrese palabra 2: "


def screen(program, typed, locale=None, from_file=False):
    """The program's screen (bytes) on `typed`, through a pipe or from a
    file (whose reads fill the whole buffer); it must end with status 0."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "typed")
        with open(source, "wb") as f:
            f.write(typed)
        with open(source, "rb") as f:
            given = {"stdin": f} if from_file else {"input": typed}
            result = subprocess.run([program], cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    env=program_environment(program, locale), timeout=30, **given)
    if result.returncode != 0 or result.stderr:
        fail(f"{os.path.basename(program)} on {typed[:40]!r}: status {result.returncode}, {result.stderr!r}")
    return result.stdout


def fail(text):
    print(text)
    sys.exit(1)


def check(ok, what):
    if not ok:
        fail(what)


def last_line_without_line_end(program, echoes):
    ended = screen(program, b"1\nabc\nn\n")
    unended = screen(program, b"1\nabc\nn")
    check(LAST_QUESTION.encode("cp1252") in ended, f"{program}: no last question")
    echo = (LAST_QUESTION + "n\n").encode("cp1252")
    wanted = ended.replace(echo, echo[:-1]) if echoes else ended
    check(echo in ended or not echoes, f"{program}: no question answered «n»")
    check(unended == wanted, f"{program}: a last line without a line end: {unended[-120:]!r}")


def end_of_input_after_an_unended_line(program, echoes):
    shown = screen(program, b"2\nuno")
    wanted = ("uno" if echoes else "") + SECOND_WORD + "\n"
    check(shown.endswith(wanted.encode("cp1252")), f"{program}: the end of input: {shown[-80:]!r}")


def character_cut_by_a_read(program, echoes):
    # "ñ" is C3 B1: C3 the last byte of the first read, B1 the first of the next.
    typed = b"1\n" + b" " * 4093 + "ñandú\nn\n".encode("utf-8")
    check(typed[4095:4097] == "ñ".encode("utf-8"), "the cut is not inside ñ")
    shown = screen(program, typed, locale="es_ES.UTF-8", from_file=True).decode("utf-8", errors="replace")
    check("ñandú   \t\túdnañ" in shown, f"{program}: ñ cut by a read: {shown[-400:]!r}")
    check(("ñandú\n" in shown) == echoes, f"{program}: the echo of a line read in two parts")


def escape_sequence_through_a_pipe(program, echoes):
    shown = screen(program, b"1\na\x1b[Db\nn\n")
    check(b"a\x1b[Db   \t\tbD[\x1ba" in shown, f"{program}: an escape sequence through a pipe: {shown[-200:]!r}")


def output_of_more_than_a_block(program, echoes):
    words = [b"abcdefghij" * 300, b"klmnopqrst" * 300]
    shown = screen(program, b"2\n" + b"\n".join(words) + b"\nn\n")
    for word in words:
        check(word + b"   \t\t" + word[::-1] in shown, f"{program}: a table of {len(shown)} bytes is not whole")


def read_error(program, echoes):
    with tempfile.TemporaryDirectory() as work:
        folder = os.open(work, os.O_RDONLY | os.O_DIRECTORY)
        try:
            result = subprocess.run([program], cwd=work, stdin=folder, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, env=program_environment(program, None), timeout=30)
        finally:
            os.close(folder)
    check(result.returncode == 0 and result.stdout.endswith(b"\n"),
          f"{program}: a read error: status {result.returncode}, {result.stdout[-80:]!r}")


def pause_through_a_pipe(bin_dir):
    program = os.path.abspath(os.path.join(bin_dir, "advisor_check"))
    status, shown, _ = session(program, ["1000", "N"], {"asesoria.txt": "2000 Ana Gomez Cali 40 Femenino Finanzas\n"})
    check(status == 0 and "continuar . . . \n" in shown and "código: 1000 no se encuentra" in shown,
          f"a pause through a pipe took typed bytes: status {status}, {shown[-300:]!r}")


def main(bin_dir):
    for name, echoes in (("reverse_words_marks", True), ("reverse_words", False)):
        program = os.path.abspath(os.path.join(bin_dir, name))
        last_line_without_line_end(program, echoes)
        end_of_input_after_an_unended_line(program, echoes)
        character_cut_by_a_read(program, echoes)
        escape_sequence_through_a_pipe(program, echoes)
        output_of_more_than_a_block(program, echoes)
        read_error(program, echoes)
    pause_through_a_pipe(bin_dir)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
