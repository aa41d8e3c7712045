"""prime_matrix on whatever the generator draws: rows 26, 0 and text are
refused, 25 accepted; columns 0 and 26 refused, 25 accepted; then a 2 x 3
matrix. Every element is one of the fifteen primes below 50, all fifteen
turn up among the 625 draws, and cycles with the same seed draw the same
values. With this system's C library each element is the prime at the next
rand() % 15 after the seed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, asked, drawn_matrices, fail, rule, seeded_draws

PRIMES = [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47]
OPENING = "\n\tImprimir la matriz base" + rule(23) + "\n\n"
CYCLES = [(["26", "0", "abc", "25"], ["0", "26", "25"], "S"), (["2"], ["3"], "N")]


def dimension(which, tries):
    return asked(f"\n\tIngrese la dimensión {which} de la matriz base:  ",
                 f"\n\tError. Ingrese la dimensión {which} de la matriz base:  ", tries)


def cycle(rows, cols, maba, reply):
    s = "[cls][colour]" + "\n" + "\n\n\tPrograma que genera una matriz con números primos < 50!" + rule(55)
    s += "\n[wait 500][seed]" + "\n" + dimension("filas", rows) + dimension("columnas", cols)
    s += "\n\tGenerando la matriz base...\n\n" + "[wait 500]" + OPENING
    for row in maba:
        s += "\n\t" + "".join(f"{v}\t[wait 500]" for v in row)
    return s + "\n\n" + "\n\tDesea generar otra matriz: S o  N\t[wait 500]" + answer(reply)


def expected(drawn):
    s = "".join(cycle(rows, cols, maba, reply) for (rows, cols, reply), maba in zip(CYCLES, drawn))
    return s + "\n\n\t[pause]"


def main(program):
    shapes = [(int(rows[-1]), int(cols[-1])) for rows, cols, _ in CYCLES]
    flat = drawn_matrices(program, expected, OPENING, shapes, 2)
    if any(v not in PRIMES for values in flat for v in values):
        fail("an element that is not a prime below 50")
    if sorted(set(flat[0])) != PRIMES:
        fail("some prime never drawn in 625 draws")
    if flat[1] != flat[0][:6]:
        fail("cycles with the same seed drew different values")
    draws = seeded_draws()
    if draws is not None:
        wanted = [PRIMES[next(draws) % 15] for _ in range(625)]
        if any(values != wanted[:len(values)] for values in flat):
            fail("the elements are not the primes at the seeded rand() % 15, row by row")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
