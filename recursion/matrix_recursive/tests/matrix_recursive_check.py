"""matrix_recursive on whatever the generator draws, over two cycles seeded
alike and a refused reply. Every element lies in 10 to 99; the three copies
show the same values in the same order with their own layouts (only the
loop copy waits, 500 ms per element); the largest, the smallest, the sum
and the average (single precision) are those of the shown matrix; the
second cycle draws the same matrix and starts its statistics afresh."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, ends, f32, fail, rule, run, same_screen, values, within

GAP = "     "


def plain(matrix):
    return "\n".join("".join(GAP + str(v) for v in row) for row in matrix)


def cycle(matrix, replies):
    flat = [v for row in matrix for v in row]
    s = "[cls][colour][seed]" + "\n\n\n\tPrograma que genera y procesa elementos de una matriz 5 x 10" + rule(60)
    s += "\n\n\n\tGenerar y visualizar elementos de la matriz\n\n" + plain(matrix)
    s += ends(2) + "\n\tImprimir empleando iteraciones con For" + ends(2)
    s += "".join(GAP + "".join(f"{v}{GAP}[wait 500]" for v in row) + "\n" for row in matrix)
    s += ends(2) + "\n\tImprimir y procesar estadísticas empleando recursividad" + ends(2) + plain(matrix)
    s += ends(2)
    s += f"\n\tEl mayor número generado es: {max(flat)}\n[wait 500]"
    s += f"\n\tEl menor número generado es: {min(flat)}\n[wait 500]"
    s += f"\n\tLa sumatoria de los elementos es: {sum(flat)}\n[wait 500]"
    s += "\n\tEl promedio de los elementos es: %g\n[wait 500]" % f32(sum(flat) / 50.0)
    s += "\n\n\tDesea generar y procesar otra matriz: S o N\t" + answer(replies[0])
    for r in replies[1:]:
        s += "\n\tError. Digite S o  N\t[wait 200]" + answer(r)
    return s


def expected(matrix):
    return cycle(matrix, ["S"]) + cycle(matrix, ["no", "N"]) + "[pause]"


def main(program):
    screen = run(program, expected([[10] * 10] * 5))
    start = screen.index("de la matriz\n\n") + len("de la matriz\n\n")
    drawn = values(r" {5}(\d+)", screen[start:screen.index("\n\n\n\tImprimir")], 50)
    within(drawn, 10, 99)
    matrix = [drawn[k:k + 10] for k in range(0, 50, 10)]
    same_screen(expected(matrix), screen)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
