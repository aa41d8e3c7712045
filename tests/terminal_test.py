#!/usr/bin/env python3
"""Runs the shipped student_file in a real terminal: tmux, or a
pseudo-terminal of this script's own.

Cases:
  utf8_locale     in tmux at LANG=C.UTF-8: the accents show as UTF-8, a
                  typed "Peña" is stored as the byte F1, the final pause
                  takes one key without Enter, the exit status is 0 and the
                  terminal's settings are as found
  c_locale        the same at LC_ALL=C; through pipes the bytes stay
                  Windows-1252
  missing_locale  the same with LANG=es_ES.UTF-8 where that locale is not
                  installed
  no_iutf8        the same at a terminal set -iutf8: a Backspace erases the
                  whole accented letter typed before it
  per_stream      at LC_ALL=C with standard output through tee: typed text
                  and standard error convert, the piped output does not
  orphaned        in tmux with the program as the session's own command,
                  where Ctrl-Z cannot stop it: it goes on as before (its
                  colours, the final pause's one key)
  pause_key       advisor_check's pause takes one key (a letter, "ñ", an
                  arrow) and leaves what is typed after it for the code
  suspend         in an interactive shell in tmux: Ctrl-Z at the final
                  pause or at a menu gives the shell's prompt in the
                  terminal's own colours and settings (under sh, which
                  leaves them as it gets them), once or twice; after fg the
                  program's colours and one key without Enter, status 0.
                  The same for a start in the background, stopped at its
                  first read
  signals         Ctrl-C, SIGTERM and SIGHUP at the final pause end the
                  program by the signal with the terminal as found; an
                  ignored SIGHUP (nohup) stays ignored
  escapes         in a pseudo-terminal: no escape sequence where TERM is
                  dumb, empty or unset, a clear but no colours under
                  NO_COLOR; colours are reset at the end
  line_end        in a pseudo-terminal: the exit option's text and the final
                  pause end with exactly one line end, an exit option
                  without a text adds none to the answer's; through pipes
                  the bytes stay as the program writes them

Usage: terminal_test.py CASE BIN_DIR
"""
import os
import re
import select
import shlex
import signal
import subprocess
import sys
import tempfile
import threading
import time

SGR = re.compile(r"\x1b\[([0-9;]*)m")
ESCAPE = re.compile(rb"\x1b\[[0-9;]*[A-Za-z]")
PROMPT = "PROMPT$ "
SHOWN_PROMPT = PROMPT.rstrip()  # tmux leaves out the blanks at the end of a line


# --- tmux ---------------------------------------------------------------

class Tmux:
    def __init__(self, work, command):
        self.work = work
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

    def wait_for_pattern(self, pattern, what, timeout=5):
        """The screen once the regular expression `pattern` matches a line."""
        deadline = time.time() + timeout
        while True:
            screen = self.screen()
            if re.search(pattern, screen, re.M):
                return screen
            if time.time() > deadline:
                raise AssertionError(f"{what}; the screen was:\n{screen}")
            time.sleep(0.05)

    def type(self, text):
        self.run("send-keys", "-t", "t", "-l", text)

    def key(self, *names):
        self.run("send-keys", "-t", "t", *names)

    def enter(self, text):
        self.type(text)
        self.key("Enter")

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], stderr=subprocess.DEVNULL)


def wait_for_file(path, timeout=10):
    deadline = time.time() + timeout
    while not os.path.exists(path) and time.time() < deadline:
        time.sleep(0.05)
    if not os.path.exists(path):
        raise AssertionError(f"{os.path.basename(path)} was never written: the program did not end")
    time.sleep(0.1)
    with open(path) as f:
        return f.read().strip()


def in_parallel(*runs):
    """Runs each of `runs` (a function and its arguments) in a thread of its
    own; the first failure is raised once all are over."""
    failures = []

    def guarded(function, *args):
        try:
            function(*args)
        except Exception as failure:  # raised below, in this thread
            failures.append(failure)

    threads = [threading.Thread(target=guarded, args=run) for run in runs]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failures:
        raise failures[0]


def as_command(work, environment, program, setup="", redirect=""):
    """A session's command: `setup`, then `program` run in `work` with
    nothing of this environment but PATH and TERM, the terminal's settings
    saved in "before" and "after" around it and its status in "status"."""
    q = shlex.quote
    return (f"cd {q(work)} && {setup} stty -g > before; env -i PATH=/usr/bin:/bin TERM=\"$TERM\" {environment} "
            f"{q(program)} {redirect}; echo $? > status; stty -g > after; sleep 60")


def check_ended(tmux):
    """Status 0, and the terminal's settings as found."""
    code = wait_for_file(os.path.join(tmux.work, "status"))
    if code != "0":
        raise AssertionError(f"exit status {code}")
    before, after = (wait_for_file(os.path.join(tmux.work, name)) for name in ("before", "after"))
    if before != after:
        raise AssertionError(f"the terminal was {before}, after the program {after}")


def end_at_pause(tmux):
    """The final pause: no end before a key, then one key without Enter."""
    tmux.wait_for("Presione una tecla para continuar . . .")
    time.sleep(0.3)
    if os.path.exists(os.path.join(tmux.work, "status")):
        raise AssertionError("the program ended before the key was pressed")
    tmux.type("x")
    check_ended(tmux)


def add_student(program, environment, setup="", name=("Peña",), stored=b"Pe\xf1a"):
    """Adds a student through the menu in tmux, typing `name` (texts and
    Backspaces), and ends at the pause."""
    with tempfile.TemporaryDirectory() as work:
        tmux = Tmux(work, as_command(work, environment, program, setup))
        try:
            tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
            tmux.enter("5")
            tmux.enter("1234")
            for part in name:
                if part == "BSpace":
                    tmux.key(part)
                else:
                    tmux.type(part)
            tmux.key("Enter")
            for answer in ["Perez", "20", "Sistemas", "3", "4.5"]:
                tmux.enter(answer)
            tmux.wait_for("Desea procesar nuevamente")
            tmux.enter("N")
            end_at_pause(tmux)
            with open(os.path.join(work, "estudiante.txt"), "rb") as f:
                data = f.read()
            if data != b"1234 " + stored + b" Perez 20 Sistemas 3 4.5 Sobresaliente\n":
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


def case_no_iutf8(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    in_parallel(
        # environment, keys typed for the name, the name stored
        (add_student, program, "LANG=C.UTF-8", "stty -iutf8;", ("Peñ", "BSpace", "na"), b"Pena"),
        (add_student, program, "LC_ALL=C", "stty -iutf8;", ("Pe€", "BSpace", "BSpace", "a"), b"Pa"),
    )


def case_per_stream(bin_dir):
    """Standard input and error at the terminal convert; the piped output
    does not."""
    program = os.path.join(bin_dir, "student_file")
    with tempfile.TemporaryDirectory() as work:
        tmux = Tmux(work, as_command(work, "LC_ALL=C", program, redirect="| tee log"))
        try:
            tmux.wait_for("MANIPULACI")
            for answer in ["5", "1234", "Peña", "Perez", "20", "Sistemas", "3", "4.5", "S", "1"]:
                tmux.enter(answer)
            tmux.wait_for("Peña", after=1, timeout=5)  # the echo, then the listing row on standard error
            tmux.enter("N")
            tmux.wait_for("Presione una tecla para continuar . . .")
            tmux.type("x")
            wait_for_file(os.path.join(work, "status"))
            with open(os.path.join(work, "estudiante.txt"), "rb") as f:
                data = f.read()
            if not data.startswith(b"1234 Pe\xf1a "):
                raise AssertionError(f"estudiante.txt holds {data!r}")
            with open(os.path.join(work, "log"), "rb") as f:
                log = f.read()
            if b"MANIPULACI\xd3N" not in log or b"\xc3" in log:
                raise AssertionError(f"the piped output is not Windows-1252: {log[:300]!r}")
        finally:
            tmux.close()


def case_orphaned(bin_dir):
    """Ctrl-Z at a menu and at the final pause of the terminal's own command."""
    with tempfile.TemporaryDirectory() as work:
        tmux = Tmux(work, as_command(work, "LANG=C.UTF-8", os.path.join(bin_dir, "student_file")))
        try:
            tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
            tmux.key("C-z")
            time.sleep(0.2)
            tmux.enter("9")
            check_coloured(tmux, "Opción no válida", "after Ctrl-Z that did not stop")
            tmux.enter("N")
            tmux.wait_for("Presione una tecla para continuar . . .")
            tmux.key("C-z")
            end_at_pause(tmux)
        finally:
            tmux.close()


def case_pause_key(bin_dir):
    """At advisor_check's pause, a key then a code and Enter at once."""
    program = os.path.join(bin_dir, "advisor_check")
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "asesoria.txt"), "wb") as f:
            f.write(b"2000 Ana Gomez Cali 40 Femenino Finanzas\n")
        tmux = Tmux(work, as_command(work, "LANG=C.UTF-8", program))
        try:
            # keys sent at once: the key of the pause, the code, Enter
            for cycle, key in enumerate([("x",), ("ñ",), ("Up",)]):
                tmux.wait_for("Presione una tecla para continuar . . .", since="Finanzas")
                tmux.key(*key, "1000", "Enter")
                screen = tmux.wait_for("no se encuentra en el archivo", timeout=5)
                if "El asesor de código: 1000 no se encuentra" not in screen or "Error" in screen:
                    raise AssertionError(f"after {key} at the pause the code was not 1000:\n{screen}")
                if not re.search(r"verificar: 1000\s*$", screen, re.M):
                    raise AssertionError(f"the code typed at the pause is not shown at its question:\n{screen}")
                # the keyboard is back to lines, echoed
                tmux.wait_for("S o N", since="no se encuentra")
                tmux.type("S" if cycle < 2 else "N")
                tmux.wait_for_pattern(r"S o N\s+[SN]\s*$", "the answer after the pause is not echoed")
                tmux.key("Enter")
            end_at_pause(tmux)
        finally:
            tmux.close()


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


def check_coloured(tmux, text, what):
    """`text` shows in the program's colours."""
    screen = tmux.wait_for(text, escapes=True)
    colours = colours_at(screen, screen.rindex(text))
    if colours != ("30", "47"):
        raise AssertionError(f"'{text}' {what} has the colours {colours}:\n{screen}")


def check_stopped(tmux, what):
    """The shell's prompt after a stop is in the terminal's own colours."""
    screen = tmux.wait_for(SHOWN_PROMPT, escapes=True, since="Stopped")
    colours = colours_at(screen, screen.rindex(SHOWN_PROMPT))
    if colours != ("default", "default"):
        raise AssertionError(f"the shell's prompt after {what} has the colours {colours}:\n{screen}")


def resume(tmux):
    tmux.enter("fg")
    tmux.wait_for(f"{PROMPT}fg\n", since="Stopped")
    time.sleep(0.3)


def shell_status(tmux, since, after):
    """The shell's $? once its prompt shows more than `after` times from
    `since` on."""
    tmux.wait_for(SHOWN_PROMPT, since=since, after=after, timeout=5)
    tmux.enter("echo status=$?")
    screen = tmux.wait_for("status=", since="echo status=$?", after=1)
    return screen.split("echo status=$?")[-1].split("status=")[1].split()[0]


def check_status(tmux):
    code = shell_status(tmux, f"{PROMPT}fg", 1)
    if code != "0":
        raise AssertionError(f"the program ended with status {code}:\n{tmux.screen()}")


def check_settings(tmux, what):
    """The terminal's settings at the shell's prompt are as found."""
    path = os.path.join(tmux.work, "settings")
    if os.path.exists(path):
        os.remove(path)
    tmux.enter("stty -g > settings")
    settings = wait_for_file(path)
    if settings != tmux.found:
        raise AssertionError(f"the terminal was {tmux.found}, {what} {settings}")


def in_shell(program, scenario, shell="bash", *args):
    """Runs `scenario(tmux, command, *args)` in an interactive shell in tmux;
    the shell's own terminal settings are in tmux.found."""
    with tempfile.TemporaryDirectory() as work:
        # No history file: the shell would write it while the directory goes.
        interactive = "bash --norc --noprofile -i" if shell == "bash" else "sh -i"
        tmux = Tmux(work, f"env -i PATH=/usr/bin:/bin TERM=\"$TERM\" HOME={shlex.quote(work)} HISTFILE= "
                          f"PS1={shlex.quote(PROMPT)} {interactive}")
        try:
            tmux.wait_for(SHOWN_PROMPT)
            tmux.enter(f"cd {shlex.quote(work)} && stty -g > found")
            tmux.found = wait_for_file(os.path.join(work, "found"))
            scenario(tmux, f"LANG=C.UTF-8 {shlex.quote(program)}", *args)
        finally:
            tmux.close()


def stops(tmux, command, where, times, settings=None):
    """Ctrl-Z `times` times at the final pause or at the menu, each time
    with the shell's prompt in the terminal's own colours and settings
    (those of `settings` when given), then the program goes on in its own."""
    if settings is not None:
        os.remove(os.path.join(tmux.work, "found"))
        tmux.enter(f"stty {settings} && stty -g > found")
        tmux.found = wait_for_file(os.path.join(tmux.work, "found"))
    tmux.enter(command)
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    if where == "pause":
        tmux.enter("9 N")
        check_coloured(tmux, "Presione una tecla para continuar . . .", "at the pause")
    for _ in range(times):
        tmux.key("C-z")
        check_stopped(tmux, "Ctrl-Z")
        check_settings(tmux, "after Ctrl-Z at the " + where)
        resume(tmux)
    if where == "menu":
        tmux.enter("9")
        check_coloured(tmux, "Opción no válida", "after fg")
        tmux.enter("N")
        tmux.wait_for("Presione una tecla para continuar . . .")
    tmux.type("x")
    check_status(tmux)
    check_settings(tmux, "after the program")


def ctrl_z_at_pause(tmux, command):
    stops(tmux, command, "pause", 1)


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
    in_parallel(
        (in_shell, program, ctrl_z_at_pause),
        (in_shell, program, started_in_background),
        # shell, where Ctrl-Z is typed, how many times, the terminal's settings
        (in_shell, program, stops, "sh", "pause", 1),
        (in_shell, program, stops, "sh", "pause", 2),
        (in_shell, program, stops, "sh", "menu", 1),
        (in_shell, program, stops, "sh", "menu", 1, "-iutf8"),
    )


def ended_by(tmux, command, how, code):
    """A signal at the final pause, from the keyboard or from another
    process: the program ends by it, with the terminal as found."""
    tmux.enter(f"sh -c \"echo \\$\\$ > pid; exec env {command}\"")
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    tmux.enter("9 N")
    check_coloured(tmux, "Presione una tecla para continuar . . .", "at the pause")
    if how.startswith("C-"):
        tmux.key(how)
    else:
        os.kill(int(wait_for_file(os.path.join(tmux.work, "pid"))), getattr(signal, how))
    status = shell_status(tmux, "Presione", 0)
    if status != code:
        raise AssertionError(f"after {how} the status is {status}, not {code}")
    screen = tmux.screen(escapes=True)
    colours = colours_at(screen, screen.rindex("status="))
    if colours != ("default", "default"):
        raise AssertionError(f"after {how} the shell's text has the colours {colours}:\n{screen}")
    check_settings(tmux, f"after {how}")


def ignored_hangup(program):
    """SIGHUP ignored when the program starts (nohup) stays ignored."""
    with tempfile.TemporaryDirectory() as work:
        env = plain_env(LANG="C.UTF-8")
        pty = Pty(program, env, work, preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
        pty.wait_for(b"opci")
        pty.send(b"9 N\n")
        pty.wait_for(b"continuar . . . ")
        pty.proc.send_signal(signal.SIGHUP)
        time.sleep(0.3)
        if pty.proc.poll() is not None:
            raise AssertionError(f"an ignored SIGHUP ended the program, status {pty.proc.returncode}")
        pty.send(b"x")
        code = pty.finish()
        if code != 0:
            raise AssertionError(f"exit status {code}")


def case_signals(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    in_parallel(
        # how the signal comes, the shell's status after it
        (in_shell, program, ended_by, "sh", "C-c", "130"),
        (in_shell, program, ended_by, "sh", "SIGTERM", "143"),
        (in_shell, program, ended_by, "sh", "SIGHUP", "129"),
        (ignored_hangup, program),
    )


# --- a pseudo-terminal of our own ---------------------------------------

class Pty:
    def __init__(self, program, env, work, preexec_fn=None):
        master, slave = os.openpty()
        self.proc = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=slave, env=env, cwd=work,
                                     start_new_session=True, preexec_fn=preexec_fn)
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


def at_pty(program, env, answers, key=None, ready=b"opci"):
    """Everything the program shows at a pseudo-terminal for `answers` typed
    once `ready` shows, then `key` at the final pause."""
    with tempfile.TemporaryDirectory() as work:
        pty = Pty(program, env, work)
        pty.wait_for(ready)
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
        ({"TERM": ""}, False, False),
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
        text = out.decode("utf-8", errors="replace")
        if colours_at(text, len(text)) != ("default", "default"):
            raise AssertionError(f"{values}: the colours are not reset at the end: {sequences[-3:]}")


def case_line_end(bin_dir):
    env = plain_env(LANG="C.UTF-8")
    cases = [
        # program, answers once the last text shows, key at the pause, last
        # text, what the terminal gets after it (its echo of the answers)
        ("student_file", b"6\n", None, b"opci", b"pronto", b"\r\n"),
        ("student_file", b"9 N\n", b"x", b"opci", b"continuar . . . ", b"\r\n"),
        # an exit option without a text: the echoed line end is the last
        ("finance_menu", b"6\n", None, b"procesar:\t", b"procesar:\t", b"6\r\n"),
    ]
    for name, answers, key, ready, last, after in cases:
        program = os.path.join(bin_dir, name)
        out = at_pty(program, env, answers, key, ready)
        rest = ESCAPE.sub(b"", out[out.rindex(last) + len(last):])
        if rest != after:
            raise AssertionError(f"{name}: after {last!r} the terminal got {rest!r}, not {after!r}")
        out = piped(program, env, answers)
        if not out.endswith(last + (b"\n" if key else b"")):
            raise AssertionError(f"{name}: through a pipe the output ends {out[-40:]!r}")


def main():
    case, bin_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    globals()["case_" + case](bin_dir)
    print("ok")


if __name__ == "__main__":
    main()
