#!/usr/bin/env python3
"""Runs the shipped student_file in a real terminal: tmux, or a
pseudo-terminal of this script's own.

Cases:
  utf8_locale     in tmux at LANG=C.UTF-8: the accents show as UTF-8, a
                  typed "Peña" is stored as the byte F1, the final pause
                  takes one key without Enter, and the exit status is 0
  c_locale        the same at LC_ALL=C; through pipes the bytes stay
                  Windows-1252
  missing_locale  the same with LANG=es_ES.UTF-8 where that locale is not
                  installed
  suspend         in an interactive bash in tmux: Ctrl-Z at the final pause
                  gives the shell's prompt in the terminal's own colours;
                  after fg one key without Enter ends the program, status 0.
                  The same for a start in the background, stopped at its
                  first read
  escapes         in a pseudo-terminal: no escape sequence where TERM is
                  dumb or unset, a clear but no colours under NO_COLOR
  line_end        in a pseudo-terminal: the exit option's text and the final
                  pause end with exactly one line end; through pipes the
                  bytes stay as the program writes them

Usage: terminal_test.py CASE BIN_DIR
"""
import os
import re
import select
import shlex
import subprocess
import sys
import tempfile
import time

SGR = re.compile(r"\x1b\[([0-9;]*)m")
ESCAPE = re.compile(rb"\x1b\[[0-9;]*[A-Za-z]")
PROMPT = "PROMPT$ "
SHOWN_PROMPT = PROMPT.rstrip()  # tmux leaves out the blanks at the end of a line


# --- tmux ---------------------------------------------------------------

class Tmux:
    def __init__(self, work, command):
        self.socket = os.path.join(work, "tmux.socket")
        self.run("new-session", "-d", "-s", "t", "-x", "160", "-y", "60", command)

    def run(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, *args], check=True, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE).stdout.decode("utf-8", errors="replace")

    def screen(self, escapes=False):
        return self.run("capture-pane", "-p", *(["-e"] if escapes else []), "-t", "t")

    def wait_for(self, text, timeout=15, escapes=False, since=None, after=0):
        """The screen once `text` shows more than `after` times (from the
        last `since` on, when given)."""
        deadline = time.time() + timeout
        screen = ""
        while time.time() < deadline:
            screen = self.screen(escapes)
            start = screen.rfind(since) if since is not None else 0
            if start >= 0 and screen[start:].count(text) > after:
                return screen
            time.sleep(0.05)
        raise AssertionError(f"'{text}' never showed; the screen was:\n{screen}")

    def type(self, text):
        self.run("send-keys", "-t", "t", "-l", text)

    def key(self, name):
        self.run("send-keys", "-t", "t", name)

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], stderr=subprocess.DEVNULL)


def wait_for_file(path, timeout=10):
    deadline = time.time() + timeout
    while not os.path.exists(path) and time.time() < deadline:
        time.sleep(0.05)
    time.sleep(0.1)
    with open(path) as f:
        return f.read().strip()


def add_student(program, environment):
    """Adds Peña through the menu in tmux and ends at the pause."""
    with tempfile.TemporaryDirectory() as work:
        status = os.path.join(work, "status")
        command = (f"cd {shlex.quote(work)} && env -i PATH=/usr/bin:/bin TERM=\"$TERM\" {environment} "
                   f"{shlex.quote(program)}; echo $? > {shlex.quote(status)}; sleep 60")
        tmux = Tmux(work, command)
        try:
            tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
            for answer in ["5", "1234", "Peña", "Perez", "20", "Sistemas", "3", "4.5"]:
                tmux.type(answer)
                tmux.key("Enter")
            tmux.wait_for("Desea procesar nuevamente")
            tmux.type("N")
            tmux.key("Enter")
            tmux.wait_for("Presione una tecla para continuar . . .")
            time.sleep(0.3)
            if os.path.exists(status):
                raise AssertionError("the program ended before the key was pressed")
            tmux.type("x")
            code = wait_for_file(status)
            if code != "0":
                raise AssertionError(f"exit status {code}")
            with open(os.path.join(work, "estudiante.txt"), "rb") as f:
                data = f.read()
            if data != b"1234 Pe\xf1a Perez 20 Sistemas 3 4.5 Sobresaliente\n":
                raise AssertionError(f"estudiante.txt holds {data!r}")
        finally:
            tmux.close()


def piped(program, env, answers):
    with tempfile.TemporaryDirectory() as work:
        return subprocess.run([program], input=answers, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              env=env, cwd=work, timeout=20, check=True).stdout


def plain_env(**values):
    env = {"PATH": "/usr/bin:/bin", "TERM": "xterm"}
    env.update(values)
    return env


def case_utf8_locale(bin_dir):
    add_student(os.path.join(bin_dir, "student_file"), "LANG=C.UTF-8 LC_ALL=C.UTF-8")


def case_c_locale(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    add_student(program, "LC_ALL=C")
    out = piped(program, plain_env(LC_ALL="C"), b"6\n")
    if b"MANIPULACI\xd3N" not in out:
        raise AssertionError(f"through a pipe at C the title is not Windows-1252: {out[:200]!r}")


def case_missing_locale(bin_dir):
    with tempfile.TemporaryDirectory() as empty:
        add_student(os.path.join(bin_dir, "student_file"), f"LANG=es_ES.UTF-8 LOCPATH={shlex.quote(empty)}")


def colours_at(capture, index):
    """The (foreground, background) in force at `index` of an escaped capture."""
    fg = bg = "default"
    for match in SGR.finditer(capture, 0, index):
        for code in (match.group(1) or "0").split(";"):
            n = int(code or "0")
            if n == 0:
                fg = bg = "default"
            elif 30 <= n <= 37:
                fg = str(n)
            elif n == 39:
                fg = "default"
            elif 40 <= n <= 47:
                bg = str(n)
            elif n == 49:
                bg = "default"
    return fg, bg


def check_stopped(tmux, what):
    """The shell's prompt after a stop is in the terminal's own colours."""
    screen = tmux.wait_for(SHOWN_PROMPT, escapes=True, since="Stopped")
    colours = colours_at(screen, screen.rindex(SHOWN_PROMPT))
    if colours != ("default", "default"):
        raise AssertionError(f"the shell's prompt after {what} has the colours {colours}:\n{screen}")


def resume(tmux):
    tmux.type("fg")
    tmux.key("Enter")
    tmux.wait_for(f"{PROMPT}fg\n")
    time.sleep(0.3)


def check_status(tmux):
    tmux.wait_for(SHOWN_PROMPT, since=f"{PROMPT}fg", after=1, timeout=5)
    tmux.type("echo status=$?")
    tmux.key("Enter")
    screen = tmux.wait_for("status=", since="echo status=$?", after=1)
    if "status=0" not in screen.split("echo status=$?")[-1]:
        raise AssertionError(f"the program did not end with status 0:\n{screen}")


def in_shell(program, scenario):
    """Runs `scenario(tmux, command)` in an interactive bash in tmux."""
    with tempfile.TemporaryDirectory() as work:
        # No history file: the shell would write it while the directory goes.
        tmux = Tmux(work, f"env -i PATH=/usr/bin:/bin TERM=\"$TERM\" HOME={shlex.quote(work)} HISTFILE= "
                          f"PS1={shlex.quote(PROMPT)} bash --norc --noprofile -i")
        try:
            tmux.wait_for(SHOWN_PROMPT)
            scenario(tmux, f"cd {shlex.quote(work)} && LANG=C.UTF-8 {shlex.quote(program)}")
        finally:
            tmux.close()


def ctrl_z_at_pause(tmux, command):
    tmux.type(command)
    tmux.key("Enter")
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    tmux.type("9 N")
    tmux.key("Enter")
    screen = tmux.wait_for("Presione una tecla para continuar . . .", escapes=True)
    if colours_at(screen, screen.rindex("Presione")) != ("30", "47"):
        raise AssertionError("the program's colours are not on at the pause")
    tmux.key("C-z")
    check_stopped(tmux, "Ctrl-Z")
    resume(tmux)
    tmux.type("x")
    check_status(tmux)


def started_in_background(tmux, command):
    """Stopped at its first read (SIGTTIN), then brought to the foreground."""
    tmux.type(command + " &")
    tmux.key("Enter")
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    time.sleep(0.2)
    tmux.key("Enter")  # the shell reports the stop before its next prompt
    check_stopped(tmux, "a read in the background")
    resume(tmux)
    tmux.type("6")
    tmux.key("Enter")
    check_status(tmux)


def case_suspend(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    in_shell(program, ctrl_z_at_pause)
    in_shell(program, started_in_background)


# --- a pseudo-terminal of our own ---------------------------------------

class Pty:
    def __init__(self, program, env, work):
        master, slave = os.openpty()
        self.proc = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=slave, env=env, cwd=work,
                                     start_new_session=True)
        os.close(slave)
        self.master = master
        self.out = b""

    def read_more(self, deadline):
        ready, _, _ = select.select([self.master], [], [], max(0, deadline - time.time()))
        if not ready:
            raise AssertionError(f"the program hung; it showed {self.out[-300:]!r}")
        try:
            chunk = os.read(self.master, 4096)
        except OSError:  # every end of the terminal is closed
            chunk = b""
        self.out += chunk
        return bool(chunk)

    def wait_for(self, text, timeout=10):
        deadline = time.time() + timeout
        while text not in self.out:
            if not self.read_more(deadline):
                raise AssertionError(f"the program ended before {text!r}: {self.out[-300:]!r}")

    def send(self, data):
        os.write(self.master, data)

    def finish(self, timeout=10):
        deadline = time.time() + timeout
        while self.read_more(deadline):
            pass
        os.close(self.master)
        return self.proc.wait(timeout=timeout)


def at_pty(program, env, answers, key=None):
    """Everything the program shows at a pseudo-terminal for `answers` typed,
    then `key` at the final pause."""
    with tempfile.TemporaryDirectory() as work:
        pty = Pty(program, env, work)
        pty.wait_for(b"opci")
        pty.send(answers)
        if key is not None:
            pty.wait_for(b"continuar . . . ")
            time.sleep(0.1)
            pty.send(key)
        code = pty.finish()
        if code != 0:
            raise AssertionError(f"exit status {code}")
        return pty.out


def case_escapes(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    clear = b"\x1b[2J"
    cases = [
        # environment, clears, colours
        ({"TERM": "dumb"}, False, False),
        ({"TERM": None}, False, False),
        ({"NO_COLOR": "1"}, True, False),
        ({"NO_COLOR": ""}, True, True),
        ({}, True, True),
    ]
    for values, clears, colours in cases:
        env = plain_env(LANG="C.UTF-8")
        env.update(values)
        env = {k: v for k, v in env.items() if v is not None}
        out = at_pty(program, env, b"6\n")
        sequences = ESCAPE.findall(out)
        coloured = any(s.endswith(b"m") for s in sequences)
        if (clear in out) != clears or coloured != colours or (not clears and b"\x1b" in out):
            raise AssertionError(f"{values}: clears {clear in out}, colours {coloured}, sequences {sequences}")


def case_line_end(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    env = plain_env(LANG="C.UTF-8")
    cases = [
        # answers, key at the pause, last text
        (b"6\n", None, b"pronto"),
        (b"9 N\n", b"x", b"continuar . . . "),
    ]
    for answers, key, last in cases:
        out = at_pty(program, env, answers, key)
        rest = ESCAPE.sub(b"", out[out.rindex(last) + len(last):])
        if rest != b"\r\n":
            raise AssertionError(f"after {last!r} the terminal got {rest!r}, not one line end")
        out = piped(program, env, answers)
        if not out.endswith(last + (b"\n" if key else b"")):
            raise AssertionError(f"through a pipe the output ends {out[-40:]!r}")


def main():
    case, bin_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    globals()["case_" + case](bin_dir)
    print("ok")


if __name__ == "__main__":
    main()
