"""radiation_energy on whatever the generator draws: two passes, "si"
refused at the question. Every wavelength lies in 390 to 779 nm; its
frequency is 3e17 / nm stored in single precision and its energy that
frequency times 6.626e-34, stored alike, all in the default format; the
second pass, seeded alike, draws the same wavelengths."""
import re
import struct
import sys

from transcript import session

TITLE = ("\n\n\tPrograma que calcula la frecuencia y energía de radiación!"
         "\n\t----------------------------------------------------------")
RULE = "\n\t----\t-----------\t-------------\t\t-------------"
HEADING = ("\n\tNo. \tLongitud de\tFrecuencia de\t\tEnergía fotón"
           "\n\tcaso\tonda en nm \t  onda en hz \t\ten Joules (J)" + RULE)
QUESTION = "\n\tDesea realizar otro cálculo: S o  N\t[wait 500]"
ROW = r"\n\t\d+\t  \[wait 500\](\d+)\t\t"


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def row(number, nm):
    frequency = f32(3e17 / nm)
    energy = f32(frequency * 6.626e-34)
    return "\n\t%d\t  [wait 500]%d\t\t[wait 500]%g\t\t[wait 500]%g\t\t[wait 500]" % (number, nm, frequency, energy)


def one_pass(wavelengths):
    s = "[cls][colour]" + TITLE + "\n[wait 500][seed][wait 500][wait 500][wait 500][wait 500]" + HEADING
    s += "".join(row(i + 1, nm) for i, nm in enumerate(wavelengths))
    return s + RULE + "\n" + QUESTION


def fail(message):
    print(message)
    sys.exit(1)


def main(program):
    status, screen, files = session(program, ["si", "S", "n"])
    if status != 0 or files:
        fail(f"exit status {status}, files left: {sorted(files)}")
    drawn = [int(nm) for nm in re.findall(ROW, screen)]
    if len(drawn) != 40:
        fail(f"{len(drawn)} wavelengths shown, 40 expected")
    if any(not 390 <= nm <= 779 for nm in drawn):
        fail(f"a wavelength outside 390 to 779: {drawn}")
    if drawn[:20] != drawn[20:]:
        fail("the second pass, seeded alike, drew other wavelengths")
    expected = (one_pass(drawn[:20]) + "si\n\n\tError. Digite S o  N\t[wait 200]S\n"
                + one_pass(drawn[20:]) + "n\n\n\n\t[pause]")
    if screen != expected:
        import difflib
        fail("".join(difflib.unified_diff(expected.splitlines(True), screen.splitlines(True))))
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
