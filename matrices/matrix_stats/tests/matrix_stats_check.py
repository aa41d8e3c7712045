"""matrix_stats on whatever the generator draws: dimensions 0, 26 and text
are refused, 3 x 4 is accepted; references 0 and 100 are refused; 25 x 25
and 1 x 1 are filled. Every element lies in 0 to 100, exactly those above
the reference are in parentheses, the statistics are those of the shown
matrix, and cycles with the same seed draw the same values; with this
system's C library each element is the next rand() % 101 after the seed,
row by row. A 1 x 1 matrix
with the reference 99 has no greater element: count 0, least 100, greatest
0 and the average 0.00."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, asked, drawn_matrices, f32, fail, rule, seeded_draws

OPENING = "\n\tMatriz base generada" + rule(20) + "\n"
CYCLES = [(["0 5", "26 3", "abc", "3 26", "3 4"], (3, 4), ["0", "100", "50"], "S"),
          (["25 25"], (25, 25), ["99"], "s"),
          (["1 1"], (1, 1), ["99"], "N")]


def statistics(maba, num):
    greater = [v for row in maba for v in row if v > num]
    average = "%.2f" % f32(f32(sum(greater)) / f32(len(greater))) if greater else "0.00"
    return len(greater), min(greater, default=100), max(greater, default=0), sum(greater), average


def cycle(dims, refs, maba, reply):
    num = int(refs[-1])
    s = "[cls][colour]" + "\n\tPrograma que calcula estadísticas de una matriz!" + rule(48) + "\n[wait 500][seed]"
    s += asked("\n\tDigite las dimensiones fila y columna de la matriz: ",
               "\n\tError. Digite las dimensiones fila y columna de la matriz: ", dims)
    s += "\n\tGenerando la matriz base..." + "\n"
    s += asked("\n\tIngrese número de referencia < 100 para buscar en la matriz: ",
               "\n\tError. Ingrese número de referencia < 100 para buscar en la matriz: ", refs)
    s += OPENING
    for row in maba:
        s += "\n\t" + "".join((f"({v})" if v > num else str(v)) + "\t[wait 500]" for v in row)
    count, least, greatest, total, average = statistics(maba, num)
    s += "\n" + rule(68) + "\n\tEstadísticas de la matriz base generada respecto al número ingresado" + rule(68)
    s += f"\n\tTotal elementos generados en la matriz:\t\t\t   {len(maba) * len(maba[0])}[wait 500]"
    s += f"\n\tTotal elementos generados mayor al valor ingresado:\t   {count}[wait 500]"
    s += f"\n\tMenor elemento de la matriz mayor al valor ingresado\t   {least}[wait 500]"
    s += f"\n\tMayor elemento de la matriz respecto al valor ingresado\t   {greatest}[wait 500]"
    s += f"\n\tTotal de la matriz respecto al valor ingresado:\t\t   {total}[wait 500]"
    s += f"\n\tPromedio de la matriz respecto al valor ingresado:\t   {average}[wait 500]"
    s += rule(68) + "\n" + "\n\tDesea procesar otra matriz: S o  N\t[wait 500]" + answer(reply)
    return s


def expected(drawn):
    s = "".join(cycle(dims, refs, maba, reply) for (dims, _, refs, reply), maba in zip(CYCLES, drawn))
    return s + "\n\n\t[pause]"


def main(program):
    shapes = [shape for _, shape, _, _ in CYCLES]
    flat = drawn_matrices(program, expected, OPENING, shapes, 0, cell=r"\(?(\d+)\)?\t")
    if any(not 0 <= v <= 100 for values in flat for v in values):
        fail("an element outside 0 to 100")
    if flat[1][:12] != flat[0] or flat[2] != flat[0][:1]:
        fail("cycles with the same seed drew different values")
    draws = seeded_draws()
    if draws is not None:
        wanted = [next(draws) % 101 for _ in range(625)]
        if any(values != wanted[:len(values)] for values in flat):
            fail("the elements are not the seeded rand() % 101, row by row")
    if flat[2][0] > 99:
        fail("the 1 x 1 element is 100: this seed cannot show an empty statistic")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
