"""factorial_recursive on whatever the generator draws: two cycles and a
refused reply. Every number lies in 1 to 100, each factorial is the product
of 1 to the number in double precision printed with six significant digits,
and the second cycle, reseeded with the same seed, draws the same numbers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, drawn_values, ends, fail, rule

ROW = r"\n\t\d+\t\t(\d+)\t\t[^\t\n\[]*\[wait 500\]"


def factorial(n):
    f = 1.0
    for k in range(1, n + 1):
        f = float(k) * f
    return f


def cycle(numbers, replies):
    s = "[cls][colour][seed]"
    s += "\n\n\n\tPrograma  que calcula el factorial de un número por recursividad" + rule(64)
    s += "\n\n\n\tGenerando números al azar entre 1 y 100" + ends(2)
    s += "\n\tCálculo del factorial por recursividad..." + ends(2)
    s += "\n\tImprimir el número y su factorial..." + ends(2)
    s += "\n\tDato\t\tNúmero\t\tFactorial" + "\n\t----\t\t------\t\t---------\n"
    for i, n in enumerate(numbers):
        s += f"\n\t{i + 1}\t\t{n}\t\t{factorial(n):g}[wait 500]"
    s += ends(2) + "\n\n\tDesea calcular otro factorial: S o N\t" + answer(replies[0])
    for r in replies[1:]:
        s += "\n\tError. Digite S o  N\t[wait 200]" + answer(r)
    return s


def expected(drawn):
    return cycle(drawn[:10], ["si", "s"]) + cycle(drawn[10:], ["N"]) + "[pause]"


def main(program):
    drawn = drawn_values(program, expected, ROW, 20, 1, 100)
    if drawn[:10] != drawn[10:]:
        fail("the second cycle, reseeded alike, drew other numbers")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
