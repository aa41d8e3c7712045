"""vector_math on whatever the generator draws: three cycles ("si" refused
at the first question). The generator is seeded after the title of every
cycle; every number lies in 1 to 50 and every row shows that number's
square, cube, roots and logarithms, the last four with four decimals."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from table_check import drawn_rows, f32, fail, hyphens, same_screen, screen_of, typed  # noqa: E402

REPLIES = [["si", "S"], ["s"], ["N"]]
ROW = r"\n\t(\d+)\t\d+\t\d+\t[^\n]*\[wait 500\]"


def row(v):
    x = float(v)
    return ("\n\t%d\t%d\t%d\t%.4f\t\t%.4f\t %.4f\t   %.4f[wait 500]"
            % (v, v ** 2, v ** 3, f32(math.sqrt(x)), f32(math.cbrt(x)), f32(math.log10(x)), f32(math.log(x))))


def cycle(vec, replies):
    s = "[cls][colour]\n" + "\n\n\tPrograma que calcula funciones matemáticas de un vector!\n" + hyphens(56) + "\n"
    s += "[wait 500][wait 500][seed]\n"
    s += "\n" + "\n\tImprimir los elementos  de los vectores" + hyphens(39) + "\n\n"
    s += "\n\tNúmero Cuadrado  Cubo  Raíz cuadrada Raíz cúbica Log. dec. log. nat."
    s += "\n\t------ -------- ------ ------------- ----------- --------- ---------"
    s += "".join(row(v) for v in vec)
    s += "\n\n" + "\n\tDesea procesar otro grupo de números: S o  N\t[wait 500]" + typed(replies[0])
    for reply in replies[1:]:
        s += "\n\tError. Digite S o  N\t[wait 200]" + typed(reply)
    return s


def main(program):
    answers = [a for replies in REPLIES for a in replies]
    screen = screen_of(program, answers)
    tables = [[r[0] for r in rows] for rows in drawn_rows(screen, ROW, len(REPLIES), 20)]
    expected = "".join(cycle(vec, replies) for vec, replies in zip(tables, REPLIES)) + "\n\n\t[pause]"
    same_screen(expected, screen)
    if any(not 1 <= v <= 50 for vec in tables for v in vec):
        fail("a number outside 1 to 50")
    if tables[1] != tables[0] or tables[2] != tables[0]:
        fail("cycles seeded alike drew different numbers")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
