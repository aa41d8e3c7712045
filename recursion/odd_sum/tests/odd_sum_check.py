"""odd_sum on whatever the generator draws: quantities 0, 26 and text are
refused, 25 is taken; then a cycle of one number. Every number lies in 1
to 500, the sum and the count printed are those of the odd numbers shown,
and each cycle, seeded alike, starts with the same number; the one-number
cycle draws an even number, so its sum and count are 0."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, drawn_values, ends, fail, rule

TITLE = "\n\tPrograma que suma los números impares de una serie" + rule(50)
ROW = r"\n\t  \d+\t\t(\d+)\[wait 500\]"
CYCLES = [(["0", "26", "impar", "25"], "S"), (["1"], "N")]


def cycle(quantities, numbers, reply):
    s = "[cls][colour]" + "\n" + TITLE
    s += "\n\n\tIngrese cantidad de números a procesar, máximo 25:  " + answer(quantities[0])
    for q in quantities[1:]:
        s += "\n\tError. Ingrese cantidad de números a procesar, máximo 25:  " + answer(q)
    s += "\n\tGenerar números vector inicial" + "[seed]" + ends(2) + "[cls]" + ends(2) + TITLE + ends(2)
    s += "\n\t Dato \t\tNúmero" + "\n\t------\t\t------"
    for i, n in enumerate(numbers):
        s += f"\n\t  {i + 1}\t\t{n}[wait 500]"
    odd = [n for n in numbers if n % 2 == 1]
    s += ends(2) + f"\n\tLa suma de números impares generados es: {sum(odd)}"
    s += ends(2) + f"\n\tLa cantidad de números impares generados es: {len(odd)}" + ends(2)
    return s + "\n\tDesea sumar otro grupo de números impares: S o N\t" + answer(reply)


def expected(drawn):
    return cycle(CYCLES[0][0], drawn[:25], "S") + cycle(CYCLES[1][0], drawn[25:], "N") + "[pause]"


def main(program):
    drawn = drawn_values(program, expected, ROW, 26, 1, 500)
    if drawn[25] != drawn[0]:
        fail("cycles seeded alike drew different numbers")
    if drawn[25] % 2 == 1:
        fail("the one-number cycle drew an odd number: this seed cannot show an empty sum")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
