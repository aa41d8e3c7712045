"""random_vector on whatever the generator draws, over four cycles seeded
alike: references 0, 101 and text are refused; the references 50, 100, 1
and the vector's own first value. Every element lies in 1 to 100, exactly
the elements strictly greater than the reference are listed, in vector
order, and counted; reference 100 lists none; every cycle draws the same
vector, so the reference cannot influence it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, ends, fail, rule, run, same_screen, values, within

ROW = r"\n\t\d+\t(\d+)\[wait 500\]"
PROMPT = "\n\tIngrese el número de referencia entre 1 y 100:   "
ERROR = "\n\tError. Ingrese el número de referencia entre 1 y 100:   "


def cycle(references, vector, reply):
    ref = int(references[-1])
    s = "[cls][colour]" + ends(2) + "\n\tPrograma que procesa un vector de números generados al azar" + rule(59)
    s += ends(2) + "\n\tGenerando vector de números al azar..\n\n" + "[seed]" + PROMPT + answer(references[0])
    for r in references[1:]:
        s += ERROR + answer(r)
    s += ends(2) + "\n\tImprimir vector de números aleatorios" + ends(2) + "\n\tDato\tNúmero" + "\n\t----\t------"
    for i, v in enumerate(vector):
        s += f"\n\t{i + 1}\t{v}[wait 500]"
    s += ends(2) + "\n\tProcesando el vector..." + ends(1)
    s += f"\n\tNúmeros mayores al valor de referencia: {ref}" + ends(1)
    greater = [v for v in vector if v > ref]
    s += "".join(f"\n\t{v}[wait 500]" for v in greater)
    s += ends(2) + f"\n\tCantidad de números mayores al valor de referencia:  {len(greater)}" + ends(2)
    return s + "\n\tDesea generar y procesar otro vector: S o N\t" + answer(reply)


def expected(vector):
    return (cycle(["0", "101", "cincuenta", "50"], vector, "S") + cycle(["100"], vector, "s")
            + cycle(["1"], vector, "S") + cycle([str(vector[0])], vector, "N") + "[pause]")


def main(program):
    screen = run(program, expected([1] * 15))
    first = values(ROW, screen, 15 * 4)[:15]
    within(first, 1, 100)
    # The fourth reference is the first element: the first answers decide it.
    screen = run(program, expected(first))
    same_screen(expected(first), screen)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
