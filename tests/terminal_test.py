#!/usr/bin/env python3
"""Runs the shipped student_file in a real terminal (tmux) with a UTF-8
locale: the accents show as UTF-8, a typed "Peña" is stored as the byte F1,
the final pause takes one key without Enter, and the exit status is 0.

Usage: terminal_test.py STUDENT_FILE
"""
import os
import shlex
import subprocess
import sys
import tempfile
import time


def tmux(socket, *args):
    return subprocess.run(["tmux", "-S", socket, *args], check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE).stdout.decode("utf-8", errors="replace")


def wait_for(socket, text, timeout=15):
    deadline = time.time() + timeout
    screen = ""
    while time.time() < deadline:
        screen = tmux(socket, "capture-pane", "-p", "-t", "t")
        if text in screen:
            return screen
        time.sleep(0.1)
    raise AssertionError(f"'{text}' never showed; the screen was:\n{screen}")


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        socket = os.path.join(work, "tmux.socket")
        status = os.path.join(work, "status")
        command = (f"cd {shlex.quote(work)} && LANG=C.UTF-8 LC_ALL=C.UTF-8 {shlex.quote(program)}; "
                   f"echo $? > {shlex.quote(status)}; sleep 60")
        tmux(socket, "new-session", "-d", "-s", "t", "-x", "160", "-y", "60", command)
        try:
            wait_for(socket, "MANIPULACIÓN DE ARCHIVO ESTUDIANTE")
            for answer in ["5", "1234", "Peña", "Perez", "20", "Sistemas", "3", "4.5"]:
                tmux(socket, "send-keys", "-t", "t", "-l", answer)
                tmux(socket, "send-keys", "-t", "t", "Enter")
            wait_for(socket, "Desea procesar nuevamente")
            tmux(socket, "send-keys", "-t", "t", "-l", "N")
            tmux(socket, "send-keys", "-t", "t", "Enter")
            wait_for(socket, "Presione una tecla para continuar . . .")
            time.sleep(0.3)
            if os.path.exists(status):
                raise AssertionError("the program ended before the key was pressed")
            tmux(socket, "send-keys", "-t", "t", "-l", "x")
            deadline = time.time() + 10
            while not os.path.exists(status) and time.time() < deadline:
                time.sleep(0.05)
            time.sleep(0.1)
            with open(status) as f:
                code = f.read().strip()
            if code != "0":
                raise AssertionError(f"exit status {code}")
            with open(os.path.join(work, "estudiante.txt"), "rb") as f:
                data = f.read()
            if data != b"1234 Pe\xf1a Perez 20 Sistemas 3 4.5 Sobresaliente\n":
                raise AssertionError(f"estudiante.txt holds {data!r}")
        finally:
            subprocess.run(["tmux", "-S", socket, "kill-server"], stderr=subprocess.DEVNULL)
    print("ok")


if __name__ == "__main__":
    main()
