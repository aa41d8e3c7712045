"""radiation_energy on whatever the generator draws: two passes, "si"
refused at the question. Every wavelength lies in 390 to 779 nm; its
frequency is 3e17 / nm stored in single precision and its energy that
frequency times 6.626e-34, stored alike, all in the default format; the
second pass, seeded alike, draws the same wavelengths."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import f32, fail, same_screen, screen_of

TITLE = ("\n\n\tPrograma que calcula la frecuencia y energía de radiación!"
         "\n\t----------------------------------------------------------")
RULE = "\n\t----\t-----------\t-------------\t\t-------------"
HEADING = ("\n\tNo. \tLongitud de\tFrecuencia de\t\tEnergía fotón"
           "\n\tcaso\tonda en nm \t  onda en hz \t\ten Joules (J)" + RULE)
QUESTION = "\n\tDesea realizar otro cálculo: S o  N\t[wait 500]"
ROW = r"\n\t\d+\t  \[wait 500\](\d+)\t\t"


def row(number, nm):
    frequency = f32(3e17 / nm)
    energy = f32(frequency * 6.626e-34)
    return "\n\t%d\t  [wait 500]%d\t\t[wait 500]%g\t\t[wait 500]%g\t\t[wait 500]" % (number, nm, frequency, energy)


def one_pass(wavelengths):
    s = "[cls][colour]" + TITLE + "\n[wait 500][seed][wait 500][wait 500][wait 500][wait 500]" + HEADING
    s += "".join(row(i + 1, nm) for i, nm in enumerate(wavelengths))
    return s + RULE + "\n" + QUESTION


def main(program):
    screen = screen_of(program, ["si", "S", "n"])
    drawn = [int(nm) for nm in re.findall(ROW, screen)]
    if len(drawn) != 40:
        fail(f"{len(drawn)} wavelengths shown, 40 expected")
    if any(not 390 <= nm <= 779 for nm in drawn):
        fail(f"a wavelength outside 390 to 779: {drawn}")
    if drawn[:20] != drawn[20:]:
        fail("the second pass, seeded alike, drew other wavelengths")
    expected = (one_pass(drawn[:20]) + "si\n\n\tError. Digite S o  N\t[wait 200]S\n"
                + one_pass(drawn[20:]) + "n\n\n\n\t[pause]")
    same_screen(expected, screen)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
