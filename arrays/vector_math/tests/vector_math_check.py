"""vector_math on whatever the generator draws: three cycles ("si" refused
at the first question). The generator is seeded after the title of every
cycle; every number lies in 1 to 50 and every row shows that number's
square, cube, roots and logarithms, the last four with four decimals."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import check_tables, f32, rule

ROW = r"\n\t(\d+)\t\d+\t\d+\t[^\n]*\[wait 500\]"


def row(v):
    x = float(v)
    return ("\n\t%d\t%d\t%d\t%.4f\t\t%.4f\t %.4f\t   %.4f[wait 500]"
            % (v, v ** 2, v ** 3, f32(math.sqrt(x)), f32(math.cbrt(x)), f32(math.log10(x)), f32(math.log(x))))


def cycle(rows):
    s = "[cls][colour]\n" + "\n\n\tPrograma que calcula funciones matemáticas de un vector!\n" + rule(56) + "\n"
    s += "[wait 500][wait 500][seed]\n"
    s += "\n" + "\n\tImprimir los elementos  de los vectores" + rule(39) + "\n\n"
    s += "\n\tNúmero Cuadrado  Cubo  Raíz cuadrada Raíz cúbica Log. dec. log. nat."
    s += "\n\t------ -------- ------ ------------- ----------- --------- ---------"
    s += "".join(row(v) for (v,) in rows)
    return s + "\n\n" + "\n\tDesea procesar otro grupo de números: S o  N\t[wait 500]"


if __name__ == "__main__":
    check_tables(sys.argv[1], [["si", "S"], ["s"], ["N"]], ROW, 20, cycle, lambda r: 1 <= r[0] <= 50)
