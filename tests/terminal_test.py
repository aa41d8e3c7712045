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
                  whole accented letter typed before it (also with standard
                  output through a pipe)
  typed_keys      in tmux: arrows and function keys typed in a name, and a
                  bracketed paste (left on before the program) of a name or
                  of the last reply: no escape sequence is stored, and the
                  paste's end marker is no key at the pause
  per_stream      at LC_ALL=C with standard output through tee: typed text
                  and standard error convert, the piped output does not
                  and holds no escape sequence
  orphaned        in tmux with the program as the session's own command,
                  where Ctrl-Z cannot stop it: it goes on as before (its
                  colours, the final pause's one key)
  pause_key       advisor_check's pause takes one key (a letter, "ñ", an
                  arrow, Delete, PgUp, F5, a lone invalid byte) and leaves
                  what is typed after it for the code;
                  more than a block typed after it is all answered and
                  echoed; what is typed once it has ended is read as
                  before it (standard output in a file, a terminal found
                  unbuffered); a stop inside a key leaves the pause and
                  the next read as they were
  suspend         in an interactive shell in tmux: Ctrl-Z at the final
                  pause or at a menu gives the shell's prompt in the
                  terminal's own colours and settings (under sh, which
                  leaves them as it gets them), once or twice, also with
                  standard error or output to a file; after fg the
                  program's colours and one key without Enter, status 0.
                  The same for a start in the background, stopped at its
                  first read (a menu, and advisor_check's pause, which
                  takes one key after fg). Continued in the background
                  after SIGSTOP or Ctrl-Z (SIGCONT, bg), its read stops it
                  and leaves the terminal to bash's line editor (after bg
                  in the terminal's own colours)
  signals         Ctrl-C, SIGTERM, SIGHUP and the other signals that end a
                  program (SIGUSR1, SIGALRM, SIGPIPE, SIGBUS, the real-time
                  ones...) at the final pause, also after an append and a
                  rewrite, during a listing before any question, with
                  standard output or input redirected, and under NO_COLOR,
                  end it by the signal with the terminal as found;
                  a signal ignored at the start (nohup) stays ignored
  escapes         in a pseudo-terminal: no escape sequence where TERM is
                  dumb, empty or unset, a clear but no colours under
                  NO_COLOR, the cleared window painted in the colours;
                  colours are reset at the end. With one descriptor
                  redirected to a file none in it, the clear where the
                  output is at the terminal; colours taken before the first
                  clear erase nothing
  shown_controls  in a pseudo-terminal: the control characters of a data
                  file's records are listed in a visible form (^[, ^G,
                  M-^]), the euro sign as it is; through a pipe every byte
                  as in the file
  end_of_input    in a pseudo-terminal: Ctrl-D after a partial answer
                  takes it and ends the program at the next read; after
                  only a key's escape sequence it takes nothing; the line
                  end after the last text also with one descriptor
                  redirected
  line_end        in a pseudo-terminal: the exit option's text and the final
                  pause end with exactly one line end (also with standard
                  error or input in a file), an exit option
                  without a text adds none to the answer's; through pipes
                  the bytes stay as the program writes them
  after_pause     in a pseudo-terminal: a key typed while base_convert
                  writes its next table slowly after a pause is echoed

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
import termios
import threading
import time

SGR = re.compile(r"\x1b\[([0-9;]*)m")
ESCAPE = re.compile(rb"\x1b\[[0-9;]*[A-Za-z]")
PROMPT = "PROMPT$ "
SHOWN_PROMPT = PROMPT.rstrip()  # tmux leaves out the blanks at the end of a line
IUTF8 = getattr(termios, "IUTF8", 0o40000)  # Linux's value, where Python does not name it
ADVISORS = b"2000 Ana Gomez Cali 40 Femenino Finanzas\n"  # advisor_check's asesoria.txt


# --- tmux ---------------------------------------------------------------

class Tmux:
    def __init__(self, work, command):
        self.work = work
        self.socket = os.path.join(work, "tmux.socket")
        # Through sh, not the user's own shell (nologin for some users).
        self.run("new-session", "-d", "-s", "t", "-x", "160", "-y", "60", "/bin/sh", "-c", command)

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

    def paste(self, text):
        """Pastes `text` as tmux does: line ends as Enter, between the
        markers of a bracketed paste where the pane asked for them."""
        self.run("set-buffer", "-b", "p", text)
        self.run("paste-buffer", "-p", "-d", "-b", "p", "-t", "t")

    def send(self, part):
        """A tmux key name of KEYS, a Paste, or text."""
        if isinstance(part, Paste):
            self.paste(part.text)
        elif part in KEYS:
            self.key(part)
        else:
            self.type(part)

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], stderr=subprocess.DEVNULL)


# What the tests type besides text: keys by their tmux names, and pastes.
KEYS = {"Enter", "BSpace", "Left", "Up", "F1", "F5"}


class Paste:
    def __init__(self, text):
        self.text = text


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


def add_student(program, environment, setup="", name=("Peña",), stored=b"Pe\xf1a", reply=("N", "Enter"),
                redirect=""):
    """Adds a student through the menu in tmux, typing `name` (texts, keys
    and pastes) and Enter, answering `reply` to the last question, and ends
    at the pause."""
    with tempfile.TemporaryDirectory() as work:
        tmux = Tmux(work, as_command(work, environment, program, setup, redirect))
        try:
            tmux.wait_for("DE ARCHIVO ESTUDIANTE")  # the accent shows only where the output converts
            tmux.enter("5")
            tmux.enter("1234")
            for part in name:
                tmux.send(part)
            tmux.key("Enter")
            for answer in ["Perez", "20", "Sistemas", "3", "4.5"]:
                tmux.enter(answer)
            tmux.wait_for("Desea procesar nuevamente")
            for part in reply:
                tmux.send(part)
            end_at_pause(tmux)
            with open(os.path.join(work, "estudiante.txt"), "rb") as f:
                data = f.read()
            if data != b"1234 " + stored + b" Perez 20 Sistemas 3 4.5 Sobresaliente\n":
                raise AssertionError(f"estudiante.txt holds {data!r}")
        finally:
            tmux.close()


def piped(program, env, answers, files=None):
    with tempfile.TemporaryDirectory() as work:
        put_files(work, files)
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
        # standard output through a pipe: the keyboard still takes UTF-8
        (add_student, program, "LC_ALL=C", "stty -iutf8;", ("Pe€", "BSpace", "BSpace", "a"), b"Pa", ("N", "Enter"),
         "| tee log"),
    )


def case_typed_keys(bin_dir):
    """Keys and pastes at the questions: their escape sequences are no text,
    and a paste's end marker is no key at the pause."""
    program = os.path.join(bin_dir, "student_file")
    paste_on = "printf '\\033[?2004h';"  # as a program before might have left it
    in_parallel(
        # setup, the keys typed for the name, the name stored, the last reply
        (add_student, program, "LANG=C.UTF-8", "", ("Left", "Left", "Up", "Ana", "F1", "F5"), b"Ana"),
        (add_student, program, "LANG=C.UTF-8", paste_on, (Paste("Peña\n"),), b"Pe\xf1a"),
        (add_student, program, "LANG=C.UTF-8", paste_on, ("Peña",), b"Pe\xf1a", (Paste("N\n"),)),
        # Alt-ñ, with standard output through a pipe (which does not convert)
        (add_student, program, "LC_ALL=C", "", ("Ana\x1bñ",), b"Ana", ("N", "Enter"), "| tee log"),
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
            if b"\x1b" in log:
                raise AssertionError(f"the piped output holds escape sequences: {log[:300]!r}")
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
            f.write(ADVISORS)
        tmux = Tmux(work, as_command(work, "LANG=C.UTF-8", program))
        try:
            # keys sent at once: the key of the pause, the code, Enter
            # a letter, "ñ", an arrow, and keys whose sequences end in "~" (Delete, PgUp, F5)
            keys = [("x",), ("ñ",), ("Up",), ("DC",), ("PPage",), ("F5",)]
            for cycle, key in enumerate(keys):
                tmux.wait_for("Presione una tecla para continuar . . .", since="Finanzas")
                tmux.key(*key, "1000", "Enter")
                screen = tmux.wait_for("no se encuentra en el archivo", timeout=5)
                if "El asesor de código: 1000 no se encuentra" not in screen or "Error" in screen:
                    raise AssertionError(f"after {key} at the pause the code was not 1000:\n{screen}")
                if not re.search(r"verificar: 1000\s*$", screen, re.M):
                    raise AssertionError(f"the code typed at the pause is not shown at its question:\n{screen}")
                # the keyboard is back to lines, echoed
                tmux.wait_for("S o N", since="no se encuentra")
                tmux.type("S" if cycle < len(keys) - 1 else "N")
                tmux.wait_for_pattern(r"S o N\s+[SN]\s*$", "the answer after the pause is not echoed")
                tmux.key("Enter")
            end_at_pause(tmux)
        finally:
            tmux.close()
    typed_ahead_at_pause(program)
    keyboard_after_the_pause(program)
    stop_inside_a_key(program)


def stop_inside_a_key(program):
    """A stop (SIGTSTP, discarded where the program has no terminal of its
    own) while the pause waits for the rest of a key (Escape): the pause
    ends, and Ctrl-D at the next question ends the program."""
    with tempfile.TemporaryDirectory() as work:
        put_files(work, {"asesoria.txt": ADVISORS})
        pty = Pty(program, plain_env(LANG="C.UTF-8"), work)
        pty.wait_for(b"continuar . . . ")
        time.sleep(0.1)
        pty.send(b"\x1b")
        time.sleep(0.03)
        pty.proc.send_signal(signal.SIGTSTP)
        pty.wait_for(b"verificar: ")
        time.sleep(0.2)
        pty.send(b"\x04")
        if pty.finish() != 0:
            raise AssertionError(f"exit status {pty.proc.returncode}")


def typed_ahead_at_pause(program):
    """Typed at once with the pause's key: all of what follows the key is
    answered, and echoed at the terminal (more than a read's block; after a
    lone byte that begins no whole character; a byte that continues none
    after the key; the keys of the next pauses among it; with standard
    output or error in a file)."""
    code = b"1000" + b" " * 300 + b"N\n"
    cases = [
        # locale, the stream in a file, what is typed at the first pause, the
        # codes answered, the echoes at the terminal
        ("C.UTF-8", None, b"x" + code, 1, [code]),
        ("C.UTF-8", None, b"\xc3" + b"1000 N\n", 1, [b"1000 N\n"]),
        ("C.UTF-8", None, b"\xff" + b"1000 N\n", 1, [b"1000 N\n"]),
        ("C.UTF-8", None, b"x\xa0\n1000 N\n", 1, [b"\xa0\n", b"1000 N\n"]),  # a stray continuation after the key
        ("C.UTF-8", None, b"x\n1000 N\n", 1, [b"\n1000 N\n"]),  # an empty line first
        ("C.UTF-8", None, b"\x1b[3~" + b"1000 N\n", 1, [b"1000 N\n"]),
        ("C.UTF-8", None, b"\x1b[" + b"\x1b[A1000 N\n", 1, [b"1000 N\n"]),  # Alt-[, then Up
        ("C", None, b"\xc3" + b"1000 N\n", 1, [b"1000 N\n"]),
        ("C.UTF-8", None, b"x1000 S\n\x1b[A1000 S\nx1000 N\n", 3, [b"1000 S\n", b"1000 S\n", b"1000 N\n"]),
        ("C", "stdout", "ñ".encode("utf-8") + b"1000 N\n", 1, [b"1000 N\n"]),
        ("C.UTF-8", "stderr", b"x1000 N\n", 1, [b"1000 N\n"]),
    ]
    for locale, in_file, typed, answered, echoes in cases:
        with tempfile.TemporaryDirectory() as work:
            put_files(work, {"asesoria.txt": ADVISORS})
            with open(os.path.join(work, "log"), "wb+") as log:
                pty = Pty(program, plain_env(LANG=locale), work, files={in_file: log} if in_file else None)
                pauses = lambda: (pty.out + open(log.name, "rb").read()).count(b"continuar . . . ")
                pty.wait_until(lambda: pauses() > 0)
                pty.send(typed)
                pty.wait_until(lambda: pauses() > answered)
                pty.send(b"x")
                if pty.finish() != 0:
                    raise AssertionError(f"{typed!r}: exit status {pty.proc.returncode}")
                logged = open(log.name, "rb").read()
        what = f"{locale}, {in_file} in a file, {typed[:20]!r}"
        if (pty.out + logged).count(b": 1000 no se encuentra") != answered:
            raise AssertionError(f"{what}: the codes typed are not all answered: {pty.out[-500:]!r}")
        for echo in echoes:
            if echo.replace(b"\n", b"\r\n") not in pty.out or echo in logged:
                raise AssertionError(f"{what}: {echo!r} is not echoed at the terminal: {pty.out[-500:]!r}")


def found_utf8(unbuffered=False):
    """The terminal as found erasing whole UTF-8 characters (as tmux's);
    `unbuffered` as another program may leave it: each key at once,
    unechoed, a read waiting for 5 bytes."""
    settings = termios.tcgetattr(0)
    settings[0] |= IUTF8
    if unbuffered:
        settings[3] &= ~(termios.ICANON | termios.ECHO)
        settings[6][termios.VMIN] = 5
        settings[6][termios.VTIME] = 0
    termios.tcsetattr(0, termios.TCSANOW, settings)


def keyboard_after_the_pause(program):
    """What is typed once the pause has ended (not with its key) is read as
    the keyboard was before the pause: echoed by the terminal with standard
    output in a file; and the pause takes one whole key (Up) also where the
    terminal was found waiting for more bytes a read."""
    cases = [
        # the stream in a file, the terminal's settings as found, the key, whether the terminal echoes
        ("stdout", found_utf8, b"x", True),
        (None, lambda: found_utf8(unbuffered=True), b"\x1b[A", False),
    ]
    for in_file, settings, key, echoes in cases:
        with tempfile.TemporaryDirectory() as work:
            put_files(work, {"asesoria.txt": ADVISORS})
            with open(os.path.join(work, "log"), "wb+") as log:
                pty = Pty(program, plain_env(LANG="C.UTF-8"), work, preexec_fn=settings,
                          files={in_file: log} if in_file else None)
                shown = lambda text: lambda: text in pty.out + open(log.name, "rb").read()
                pty.wait_until(shown(b"continuar . . . "))
                pty.send(key)
                pty.wait_until(shown(b"verificar: "))
                time.sleep(0.2)
                pty.send(b"1000 N\n")
                pty.wait_until(shown(b": 1000 no se encuentra"))
                pty.send(b"x")
                if pty.finish() != 0:
                    raise AssertionError(f"{in_file} in a file: exit status {pty.proc.returncode}")
        if (b"1000 N\r\n" in pty.out) != echoes:
            raise AssertionError(f"{in_file} in a file: the answer after the pause is echoed {not echoes}: "
                                 f"{pty.out[-300:]!r}")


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


def set_found(tmux, settings):
    """The terminal set by stty's `settings` before the program, kept as
    the settings found (tmux.found)."""
    os.remove(os.path.join(tmux.work, "found"))
    tmux.enter(f"stty {settings} && stty -g > found")
    tmux.found = wait_for_file(os.path.join(tmux.work, "found"))


def stops(tmux, command, where, times, settings=None, redirect=""):
    """Ctrl-Z `times` times at the final pause or at the menu, each time
    with the shell's prompt in the terminal's own colours and settings
    (those of `settings` when given), then the program goes on in its own
    (with standard error to a file where `redirect` says so)."""
    if settings is not None:
        set_found(tmux, settings)
    tmux.enter(command + redirect)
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


def stop_with_output_in_file(tmux, command):
    """Ctrl-Z at the final pause with standard output to a file: the
    shell's prompt in the terminal's own settings; after fg the pause takes
    one key."""
    out = os.path.join(tmux.work, "out")
    tmux.enter(command + " > out")
    deadline = time.time() + 10
    while b"procesar: " not in (read_file(out) if os.path.exists(out) else b"") and time.time() < deadline:
        time.sleep(0.05)
    tmux.enter("9 N")
    while b"continuar . . . " not in read_file(out) and time.time() < deadline:
        time.sleep(0.05)
    time.sleep(0.3)
    tmux.key("C-z")
    check_stopped(tmux, "Ctrl-Z")
    check_settings(tmux, "after Ctrl-Z with standard output to a file")
    resume(tmux)
    tmux.type("x")
    check_status(tmux)
    check_settings(tmux, "after the program")


def background_with_input_in_file(tmux, command, redirect=""):
    """Started in the background with standard input a file (the exit
    option), its output at the terminal: it runs to its end without its
    colours, which are the foreground's (standard error in a file where
    `redirect` says so); the terminal's settings stay as found."""
    with open(os.path.join(tmux.work, "answers"), "wb") as f:
        f.write(b"6\n")
    tmux.enter(f"{command} < answers{redirect} &")
    screen = tmux.wait_for("pronto", escapes=True)
    colours = colours_at(screen, screen.rindex("MANIPULACI"))
    if colours != ("default", "default"):
        raise AssertionError(f"in the background the menu has the colours {colours}:\n{screen}")
    tmux.enter("wait")
    check_settings(tmux, "after the program in the background")


def background_unstoppable(tmux, command, how):
    """Started in the background where nothing stops it (`how`: SIGTTIN
    and SIGTTOU "held", or SIGTTIN "ignored", as nohup's jobs): it leaves
    the terminal's settings alone (here -iutf8, which its UTF-8 locale
    would change) and ends at its first read, which fails, with status 0."""
    set_found(tmux, "-iutf8")
    keep_off = {"held": "signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTTIN, signal.SIGTTOU})",
                "ignored": "signal.signal(signal.SIGTTIN, signal.SIG_IGN)"}[how]
    start = f"import os, signal, sys; {keep_off}; os.execvp('env', ['env'] + sys.argv[1:])"
    tmux.enter(f"python3 -c {shlex.quote(start)} {command} &")
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    tmux.enter("wait $!")
    code = shell_status(tmux, "wait $!", 0)
    if code != "0":
        raise AssertionError(f"in the background with SIGTTIN {how} the program ended with {code}:\n{tmux.screen()}")
    check_settings(tmux, f"after the program in the background, SIGTTIN {how}")


def ctrl_z_at_pause(tmux, command):
    stops(tmux, command, "pause", 1)


def from_background(tmux, command, shown):
    """`command` started in the background, where it shows `shown` and
    stops at its first read, then brought to the foreground."""
    tmux.type(command + " &")
    tmux.key("Enter")
    tmux.wait_for(shown)
    time.sleep(0.2)
    tmux.key("Enter")  # the shell reports the stop before its next prompt
    check_stopped(tmux, "a read in the background")
    resume(tmux)


def started_in_background(tmux, command):
    """Stopped at its first read (SIGTTIN), then brought to the foreground."""
    from_background(tmux, command, "MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    tmux.type("6")
    tmux.key("Enter")
    check_status(tmux)


def process_state(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def wait_stopped(pid, what, timeout=5):
    deadline = time.time() + timeout
    while process_state(pid) != "T":
        if time.time() > deadline:
            raise AssertionError(f"the program did not stop {what}")
        time.sleep(0.05)


def continued_in_background(tmux, command, how):
    """Stopped at the final pause (SIGSTOP from another process, or Ctrl-Z),
    then continued in the background (SIGCONT, or bg): its read stops it
    again and leaves the terminal to the shell's line editor, where Up
    recalls the last command; after fg the pause takes one key."""
    tmux.enter(f"sh -c \"echo \\$\\$ > pid; exec env {command}\"")
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    tmux.enter("9 N")
    check_coloured(tmux, "Presione una tecla para continuar . . .", "at the pause")
    pid = int(wait_for_file(os.path.join(tmux.work, "pid")))
    if how == "SIGCONT":
        os.kill(pid, signal.SIGSTOP)
    else:
        tmux.key("C-z")
    tmux.wait_for(SHOWN_PROMPT, since="Stopped")
    if how == "SIGCONT":
        os.kill(pid, signal.SIGCONT)
    else:
        tmux.enter("bg")
        tmux.wait_for(SHOWN_PROMPT, since="&")
    time.sleep(0.3)
    wait_stopped(pid, "at its read in the background")
    tmux.key("Up")
    time.sleep(0.3)
    line = tmux.screen().rstrip().split("\n")[-1]
    recalled = "sh -c" if how == "SIGCONT" else "bg"
    if "^[" in line or not line.startswith(PROMPT + recalled):
        raise AssertionError(f"after {how} Up at the shell's prompt gave {line!r}:\n{tmux.screen()}")
    screen = tmux.screen(escapes=True)
    colours = colours_at(screen, screen.rindex(recalled) + len(recalled))
    if how == "bg" and colours != ("default", "default"):  # SIGSTOP leaves the colours on
        raise AssertionError(f"after {how} the shell's line has the colours {colours}:\n{screen}")
    tmux.key("C-u")
    tmux.enter("fg")
    time.sleep(0.5)
    tmux.type("x")
    check_status(tmux)
    check_settings(tmux, f"after {how} and the program")


def advisor_in_background(tmux, command):
    """advisor_check started in the background, stopped at its first read
    (a pause), then brought to the foreground: that pause and the final one
    take one key without Enter."""
    with open(os.path.join(tmux.work, "asesoria.txt"), "wb") as f:
        f.write(ADVISORS)
    from_background(tmux, command, "Presione una tecla para continuar . . .")
    tmux.type("x")
    tmux.wait_for("verificar:", timeout=5)
    tmux.enter("1000")
    tmux.wait_for("S o N", since="no se encuentra")
    tmux.enter("N")
    tmux.wait_for("Presione una tecla para continuar . . .", since="S o N")
    tmux.type("x")
    code = shell_status(tmux, "S o N", 0)  # the window was cleared after fg
    if code != "0":
        raise AssertionError(f"the program ended with status {code}:\n{tmux.screen()}")
    check_settings(tmux, "after the program")


def case_suspend(bin_dir):
    program = os.path.join(bin_dir, "student_file")
    in_parallel(
        (in_shell, program, ctrl_z_at_pause),
        (in_shell, program, started_in_background),
        (in_shell, program, background_with_input_in_file, "sh"),
        (in_shell, program, background_with_input_in_file, "sh", " 2> errors"),
        (in_shell, program, background_unstoppable, "sh", "held"),
        (in_shell, program, background_unstoppable, "sh", "ignored"),
        (in_shell, os.path.join(bin_dir, "advisor_check"), advisor_in_background),
        # the shell, how the program is stopped and continued
        (in_shell, program, continued_in_background, "bash", "SIGCONT"),
        (in_shell, program, continued_in_background, "bash", "bg"),
        # shell, where Ctrl-Z is typed, how many times, the terminal's settings
        (in_shell, program, stops, "sh", "pause", 1),
        (in_shell, program, stops, "sh", "pause", 2),
        (in_shell, program, stops, "sh", "menu", 1),
        (in_shell, program, stops, "sh", "menu", 1, "-iutf8"),
        (in_shell, program, stops, "sh", "pause", 1, "min 0"),  # a read of no byte would end the pause
        (in_shell, program, stops, "sh", "menu", 1, None, " 2> errors"),
        (in_shell, program, stop_with_output_in_file, "sh"),
    )


# Answers that add a student, then delete it (an append, then a rewrite),
# and end at the final pause.
APPEND_AND_REWRITE = ("5", "1234", "Ana", "Perez", "20", "Sistemas", "3", "4.5", "S", "4", "1234", "N")


def ended_by(tmux, command, how, code, answers=("9 N",)):
    """A signal at the final pause (reached by `answers`), from the keyboard
    or from another process: the program ends by it, with the terminal as
    found."""
    tmux.enter(f"sh -c \"echo \\$\\$ > pid; exec env {command}\"")
    tmux.wait_for("MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
    for answer in answers:
        tmux.enter(answer)
    check_coloured(tmux, "Presione una tecla para continuar . . .", "at the pause")
    send_signal(tmux, how)
    check_signal_end(tmux, how, code, "Presione")


def ended_in_listing(tmux, command, how, code):
    """A signal during property_viewer's listing, before any question (the
    keyboard not yet read): the program ends by it, with the terminal as
    found."""
    with open(os.path.join(tmux.work, "propiedad.txt"), "wb") as f:
        f.write("C Carbono 6 12.011 2.267 2.55 Sólido\n".encode("cp1252") * 100)
    tmux.enter(f"sh -c \"echo \\$\\$ > pid; exec env {command}\"")
    check_coloured(tmux, "Carbono", "in the listing")
    send_signal(tmux, how)
    check_signal_end(tmux, how, code, "Carbono")


def send_signal(tmux, how):
    """A key (C-c) or a signal from another process to the program."""
    if how.startswith("C-"):
        tmux.key(how)
    else:
        os.kill(int(wait_for_file(os.path.join(tmux.work, "pid"))), getattr(signal, how))


def check_signal_end(tmux, how, code, since):
    """The shell's status `code` after the last `since`, its text in the
    terminal's own colours and the terminal's settings as found."""
    status = shell_status(tmux, since, 0)
    if status != code:
        raise AssertionError(f"after {how} the status is {status}, not {code}")
    screen = tmux.screen(escapes=True)
    colours = colours_at(screen, screen.rindex("status="))
    if colours != ("default", "default"):
        raise AssertionError(f"after {how} the shell's text has the colours {colours}:\n{screen}")
    check_settings(tmux, f"after {how}")


def ended_redirected(program, redirected, sig, values=None):
    """`sig` while the program waits for a key at the pause (standard
    output to a file, or none redirected) or for an answer at the menu
    (standard input a pipe kept open), in the environment's `values`: it
    ends by it with the terminal's settings as found and its colours
    reset."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "out")
        typed, answers = os.pipe()
        with open(out, "wb") as f, os.fdopen(typed, "rb") as t:
            files = {} if redirected is None else {redirected: f if redirected == "stdout" else t}
            pty = Pty(program, plain_env(LANG="C.UTF-8", **(values or {})), work, files=files)
        if redirected is None:
            pty.send(b"9 N\n")
            pty.wait_for(b"continuar . . . ")
        elif redirected == "stdout":
            pty.send(b"9 N\n")
            deadline = time.time() + 10
            while b"continuar . . . " not in read_file(out) and time.time() < deadline:
                time.sleep(0.05)
        else:
            pty.wait_for(b"procesar: ")
            # a stop the kernel discards (no shell's job: an orphaned group) gives the colours again
            colours = b"\x1b[0;30;47m"
            pty.proc.send_signal(signal.SIGTSTP)
            pty.wait_for(colours, after=pty.out.count(colours), timeout=5)
        time.sleep(0.3)
        pty.proc.send_signal(sig)
        deadline = time.time() + 10
        while pty.read_more(deadline):
            pass
        settings = termios.tcgetattr(pty.master)
        os.close(answers)
        os.close(pty.master)
        code = pty.proc.wait(timeout=10)
    if code != -sig:
        raise AssertionError(f"{redirected} redirected, after {sig.name} the status is {code}")
    if settings != pty.found:
        raise AssertionError(f"{redirected} redirected, after {sig.name} the terminal was {pty.found}, then {settings}")
    text = pty.out.decode("utf-8", errors="replace")
    if colours_at(text, len(text)) != ("default", "default"):
        raise AssertionError(f"{redirected} redirected, after {sig.name} the colours stay: {pty.out[-80:]!r}")


def ignored_signal(program, sig, answers=("9 N",)):
    """A signal ignored when the program starts (nohup, a script's
    background job) stays ignored, after an append and a rewrite too."""
    with tempfile.TemporaryDirectory() as work:
        env = plain_env(LANG="C.UTF-8")
        pty = Pty(program, env, work, preexec_fn=lambda: signal.signal(sig, signal.SIG_IGN))
        pty.wait_for(b"opci")
        pty.send("".join(answer + "\n" for answer in answers).encode())
        pty.wait_for(b"continuar . . . ")
        pty.proc.send_signal(sig)
        time.sleep(0.3)
        if pty.proc.poll() is not None:
            raise AssertionError(f"an ignored {sig.name} ended the program, status {pty.proc.returncode}")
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
        # the other signals that end a program, from the start
        (in_shell, program, ended_by, "sh", "SIGUSR1", "138"),
        (in_shell, program, ended_by, "sh", "SIGUSR2", "140"),
        (in_shell, program, ended_by, "sh", "SIGALRM", "142"),
        (in_shell, program, ended_by, "sh", "SIGPIPE", "141"),
        (in_shell, program, ended_by, "sh", "SIGVTALRM", "154"),
        (in_shell, program, ended_by, "sh", "SIGXCPU", "152"),
        (in_shell, program, ended_by, "sh", "SIGBUS", "135"),
        (in_shell, program, ended_by, "sh", "SIGIO", "157"),
        (in_shell, program, ended_by, "sh", "SIGRTMIN", "162"),
        (in_shell, program, ended_by, "sh", "SIGRTMAX", "192"),
        # after an append and a rewrite (each holds the signals a while)
        (in_shell, program, ended_by, "sh", "C-c", "130", APPEND_AND_REWRITE),
        (in_shell, program, ended_by, "sh", "SIGUSR1", "138", APPEND_AND_REWRITE),
        # standard output to a file at the pause, standard input a pipe at the menu
        (ended_redirected, program, "stdout", signal.SIGINT),
        (ended_redirected, program, "stdin", signal.SIGTERM),
        (ended_redirected, program, None, signal.SIGINT, {"NO_COLOR": "1"}),  # no colours: the keyboard alone
        # in a listing before any question
        (in_shell, os.path.join(bin_dir, "property_viewer"), ended_in_listing, "sh", "C-c", "130"),
        (in_shell, os.path.join(bin_dir, "property_viewer"), ended_in_listing, "sh", "SIGTERM", "143"),
        # ignored when the program starts, the answers before the signal
        (ignored_signal, program, signal.SIGHUP),
        (ignored_signal, program, signal.SIGUSR1, APPEND_AND_REWRITE),
        # a continue while the terminal holds the output back (Ctrl-S)
        (continued_while_output_held, os.path.join(bin_dir, "property_viewer")),
    )


def continued_while_output_held(program):
    """SIGCONT while a line of property_viewer's listing waits for the
    terminal, which Ctrl-S has stopped: after Ctrl-Q every line shows."""
    names = ["Carbono", "Hierro", "Cobre", "Plata", "Oro"]
    records = "".join(f"C {name} 6 12.011 2.267 2.55 Sólido\n" for name in names).encode("cp1252")
    with tempfile.TemporaryDirectory() as work:
        put_files(work, {"propiedad.txt": records})
        pty = Pty(program, plain_env(LANG="C.UTF-8"), work)
        pty.wait_for(b"Carbono")
        pty.send(b"\x13")
        time.sleep(0.5)  # the next line's write waits
        pty.proc.send_signal(signal.SIGCONT)
        time.sleep(0.2)
        pty.send(b"\x11")
        pty.wait_for(b"S o N")
        pty.send(b"N\n")
        pty.wait_for(b"continuar . . . ")
        pty.send(b"x")
        if pty.finish() != 0:
            raise AssertionError(f"exit status {pty.proc.returncode}")
    missing = [name for name in names if name.encode() not in pty.out]
    if missing:
        raise AssertionError(f"after a continue while the output was held, {missing} did not show: {pty.out[-600:]!r}")


# --- a pseudo-terminal of our own ---------------------------------------

class Pty:
    def __init__(self, program, env, work, preexec_fn=None, files=None):
        """`files` maps "stdin", "stdout" or "stderr" to an open file in
        the terminal's place."""
        master, slave = os.openpty()
        self.found = termios.tcgetattr(master)  # the terminal's settings before the program
        streams = {"stdin": slave, "stdout": slave, "stderr": slave}
        streams.update(files or {})
        self.proc = subprocess.Popen([program], **streams, env=env, cwd=work, start_new_session=True,
                                     preexec_fn=preexec_fn)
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

    def wait_until(self, done, timeout=10):
        """Reads what the terminal shows until `done()` holds."""
        deadline = time.time() + timeout
        while not done():
            if time.time() > deadline:
                raise AssertionError(f"the program hung; it showed {self.out[-300:]!r}")
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                self.read_more(deadline)

    def wait_for(self, text, timeout=10, after=0):
        """Until `text` shows more than `after` times."""
        deadline = time.time() + timeout
        while self.out.count(text) <= after:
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


def put_files(work, files):
    for name, data in (files or {}).items():
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)


def at_pty(program, env, answers, key=None, ready=b"opci", files=None, redirected=None, error_in_file=False):
    """Everything the program shows at a pseudo-terminal for `answers` typed
    once `ready` shows, then `key` at the final pause; `files` (name:
    bytes) in its directory; standard error in a file where asked.
    `redirected` ("stdin", "stdout" or "stderr") is a file instead of the
    terminal: standard input's holds the answers, the others are empty and
    the answers are then typed at once."""
    with tempfile.TemporaryDirectory() as work, open(os.path.join(work, "errors"), "wb") as errors:
        put_files(work, files)
        if redirected is None:
            pty = Pty(program, env, work, files={"stderr": errors} if error_in_file else None)
            pty.wait_for(ready)
        else:
            put_files(work, {"redirected": answers if redirected == "stdin" else b""})
            with open(os.path.join(work, "redirected"), "rb" if redirected == "stdin" else "wb") as f:
                pty = Pty(program, env, work, files={redirected: f})
        if redirected != "stdin":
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
        if colours and b"\x1b[0;30;47m\x1b[2J\x1b[H" not in out:
            raise AssertionError(f"{values}: the cleared window is not painted in the colours: {sequences[:6]}")
        text = out.decode("utf-8", errors="replace")
        if colours_at(text, len(text)) != ("default", "default"):
            raise AssertionError(f"{values}: the colours are not reset at the end: {sequences[-3:]}")
    redirected_output(program)
    colours_before_clear(os.path.join(bin_dir, "projectile_motion"))


def redirected_output(program):
    """Descriptors redirected to files, the others at the terminal: the
    files get no escape sequence, the terminal its clear and colours where
    the output goes there, else nothing but the echo of what is typed."""
    painted = b"\x1b[2J\x1b[3J\x1b[H\x1b[0;30;47m\x1b[2J\x1b[H"  # the clear, then the colours' erase
    cases = [
        # redirected, what standard output's file holds, what the terminal gets
        (("stdout",), b"MANIPULACI", b"6\r\n"),
        (("stderr",), None, painted),
        (("stdin",), None, painted),
        (("stdin", "stdout"), b"MANIPULACI", b""),
    ]
    for redirected, content, shown in cases:
        with tempfile.TemporaryDirectory() as work:
            put_files(work, {"stdin": b"6\n", "stdout": b"", "stderr": b""})
            files = {name: open(os.path.join(work, name), "rb" if name == "stdin" else "wb") for name in redirected}
            pty = Pty(program, plain_env(LANG="C.UTF-8"), work, files=files)
            for f in files.values():
                f.close()
            if "stdin" not in redirected:
                pty.send(b"6\n")
            if pty.finish() != 0:
                raise AssertionError(f"{redirected} redirected: exit status {pty.proc.returncode}")
            written = {name: read_file(os.path.join(work, name)) for name in ("stdout", "stderr")}
        if any(b"\x1b" in data for data in written.values()) or written["stderr"]:
            raise AssertionError(f"{redirected} redirected, the files hold {written}")
        if content is not None and content not in written["stdout"]:
            raise AssertionError(f"{redirected} redirected, standard output holds {written['stdout'][:200]!r}")
        if (shown == painted and painted not in pty.out) or (shown != painted and pty.out != shown):
            raise AssertionError(f"{redirected} redirected, the terminal got {pty.out[:200]!r}")


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def colours_before_clear(program):
    """A program that takes its colours before its first clear (its launch
    values come first) leaves what the window showed before it."""
    with tempfile.TemporaryDirectory() as work:
        pty = Pty(program, plain_env(LANG="C.UTF-8"), work)
        pty.wait_for(b"proyectil:  ")
        pty.send(b"\x04")
        pty.finish()
    first = pty.out[:pty.out.index(b"proyectil:  ")]
    if b"\x1b[0;30;47m" not in first or b"\x1b[2J" in first:
        raise AssertionError(f"before the first question the terminal got {first[:120]!r}")


def case_shown_controls(bin_dir):
    """A data file's control characters reach a terminal in a visible form
    (as cat -v shows them), and a pipe as they are."""
    program = os.path.join(bin_dir, "student_file")
    records = (b"1234 Ana\x1b]2;titulo\x07 Pe\x1b[2J\x1b[Hna 20 Sistemas 3 4.5 Sobresaliente\n"
               b"2001 Luis\x9d Gomez\x80\x01\x7f 22 Derecho 5 3 Aceptable\n")
    files = {"estudiante.txt": records}
    out = at_pty(program, plain_env(LANG="C.UTF-8"), b"1\nN\n", b"x", files=files)
    for shown in ["Ana^[]2;titulo^G", "Pe^[[2J^[[Hna", "LuisM-^]", "Gomez€^A^?"]:
        if shown.encode("utf-8") not in out:
            raise AssertionError(f"{shown!r} is not shown at the terminal: {out[-600:]!r}")
    for sent in [b"\x07", b"\x1b]", b"Pe\x1b", b"\xc2\x9d", b"\x01", b"\x7f"]:
        if sent in out:
            raise AssertionError(f"{sent!r} reached the terminal: {out[-600:]!r}")
    out = piped(program, plain_env(LC_ALL="C"), b"1\nN\n", files)
    for sent in [b"Ana\x1b]2;titulo\x07\t", b"Pe\x1b[2J\x1b[Hna ", b"Luis\x9d\t", b"Gomez\x80\x01\x7f "]:
        if sent not in out:
            raise AssertionError(f"through a pipe {sent!r} is not as in the file: {out[-600:]!r}")


def case_end_of_input(bin_dir):
    """Ctrl-D after a partial line takes the line, then the next read ends
    the program, as Ctrl-D at the start of a line does (the final pause
    does not wait)."""
    program = os.path.join(bin_dir, "student_file")
    cases = [
        # typed at the menu, the last text shown, the descriptor redirected
        (b"\x04", "Digite el número de la opción  procesar: ", None),
        (b"9\x04\x04", "Opción no válida\n\tDesea procesar nuevamente: S o N\t", None),
        (b"9 N\x04\x04", "Presione una tecla para continuar . . . ", None),
        # an empty file's end of input; the line end goes where the text went
        (b"", "Digite el número de la opción  procesar: ", "stdin"),
        (b"\x04", "Digite el número de la opción  procesar: ", "stderr"),
        (b"9\x04\x04", "9", "stdout"),  # the echo, at standard error's terminal
        # Ctrl-D after a key only: nothing typed, the read goes on
        (b"\x1b[A\x049\x04\x04", "Opción no válida\n\tDesea procesar nuevamente: S o N\t", None),
    ]
    for typed, last, redirected in cases:
        out = at_pty(program, plain_env(LANG="C.UTF-8"), typed, redirected=redirected)
        text = ESCAPE.sub(b"", out).decode("utf-8").replace("\r\n", "\n")
        if not text.endswith(last + "\n"):
            raise AssertionError(f"{typed!r}: the terminal ends {text[-120:]!r}")


def case_line_end(bin_dir):
    env = plain_env(LANG="C.UTF-8")
    cases = [
        # program, answers once the last text shows, key at the pause, last
        # text, what the terminal gets after it (its echo of the answers),
        # the stream in a file (standard input's holds the answers)
        ("student_file", b"6\n", None, b"opci", b"pronto", b"\r\n", None),
        ("student_file", b"6\n", None, b"opci", b"pronto", b"\r\n", "stderr"),
        ("student_file", b"6\n", None, b"opci", b"pronto", b"\r\n", "stdin"),
        ("student_file", b"9 N\n", b"x", b"opci", b"continuar . . . ", b"\r\n", None),
        ("student_file", b"9 N\n", b"x", b"opci", b"continuar . . . ", b"\r\n", "stderr"),
        # an exit option without a text: the echoed line end is the last
        ("finance_menu", b"6\n", None, b"procesar:\t", b"procesar:\t", b"6\r\n", None),
    ]
    for name, answers, key, ready, last, after, in_file in cases:
        program = os.path.join(bin_dir, name)
        out = at_pty(program, env, answers, key, ready, error_in_file=in_file == "stderr",
                     redirected="stdin" if in_file == "stdin" else None)
        rest = ESCAPE.sub(b"", out[out.rindex(last) + len(last):])
        if rest != after:
            raise AssertionError(f"{name}: after {last!r} the terminal got {rest!r}, not {after!r}")
        out = piped(program, env, answers)
        if not out.endswith(last + (b"\n" if key else b"")):
            raise AssertionError(f"{name}: through a pipe the output ends {out[-40:]!r}")


def case_after_pause(bin_dir):
    """base_convert's next table, written slowly after a pause: a key typed
    meanwhile is echoed by the terminal, whose keyboard is back to lines."""
    program = os.path.join(bin_dir, "base_convert")
    with tempfile.TemporaryDirectory() as work:
        pty = Pty(program, plain_env(LANG="C.UTF-8"), work)
        try:
            pty.wait_for(b"decimal 1:")
            pty.send(b"0\n" * 10)
            pty.wait_for(b"continuar . . . ", timeout=30)
            pty.send(b"x")
            header = "Número octal".encode("utf-8")
            pty.wait_for(header)
            pty.send(b"q")
            table = pty.out.rindex(header)
            pty.wait_until(lambda: b"q" in pty.out[table:], timeout=3)
        finally:
            pty.proc.terminate()
            pty.finish()


def main():
    case, bin_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    globals()["case_" + case](bin_dir)
    print("ok")


if __name__ == "__main__":
    main()
