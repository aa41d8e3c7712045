"""odd_matrix_stats on whatever the generator draws: rows 0, 26 and text are
refused, 25 accepted; columns 26 and 0 refused, 25 accepted; then a 1 x 1
matrix. Every element is odd and lies in 1 to 99, the statistics are those
of the shown matrix (the 1 x 1 element is its own least, greatest, sum and
average), and cycles with the same seed draw the same values. With this system's C
library each element is the next odd rand() % 101 after the seed, an even
draw being replaced by the next one."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, asked, drawn_matrices, f32, fail, rule, seeded_draws

OPENING = "\n\tImprimir la matriz de números impares\n"
CYCLES = [(["0", "26", "x", "25"], ["26", "0", "25"], "S"), (["1"], ["1"], "N")]


def dimension(which, tries):
    return asked(f"\n\tIngrese la dimensión {which} de la matriz base:  ",
                 f"\n\tError. la dimensión {which} de la matriz base:  ", tries)


def cycle(rows, cols, maba, reply):
    values = [v for row in maba for v in row]
    average = "%g" % f32(f32(sum(values)) / f32(len(values)))
    s = "[cls][colour]" + "\n" + "\n\tPrograma que calcula estadísticas de una matriz n x m de # impares!" + rule(67)
    s += "\n[wait 500][seed]" + dimension("filas", rows) + dimension("columnas", cols)
    s += "\n\tGenerando la matriz base...[wait 500]" + OPENING
    for row in maba:
        s += "\n\t" + "".join(f"{v}\t[wait 500]" for v in row)
    s += "\n" + rule(44) + "\n\tEstadísticas de la matriz de números impares" + rule(44)
    for label, value in [("Total números generados \t", len(values)), ("Menor valor de la matriz\t", min(values)),
                         ("Mayor valor de la matriz\t", max(values)), ("Sumatoria de la matriz\t\t", sum(values)),
                         ("Promedio de la matriz\t\t", average)]:
        s += f"\n\t{label}{value}[wait 500]" + rule(44)
    return s + "\n" + "\n\tDesea procesar otra matriz: S o  N\t[wait 500]" + answer(reply)


def expected(drawn):
    s = "".join(cycle(rows, cols, maba, reply) for (rows, cols, reply), maba in zip(CYCLES, drawn))
    return s + "\n\n\t[pause]"


def main(program):
    shapes = [(int(rows[-1]), int(cols[-1])) for rows, cols, _ in CYCLES]
    flat = drawn_matrices(program, expected, OPENING, shapes, 1)
    if any(v % 2 == 0 or not 1 <= v <= 99 for values in flat for v in values):
        fail("an element that is even or outside 1 to 99")
    if flat[1] != flat[0][:1]:
        fail("cycles with the same seed drew different values")
    draws = seeded_draws()
    if draws is not None:
        wanted = []
        while len(wanted) < 625:
            value = next(draws) % 101
            if value % 2 == 1:
                wanted.append(value)
        if any(values != wanted[:len(values)] for values in flat):
            fail("the elements are not the seeded rand() % 101 with even draws redrawn, row by row")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
