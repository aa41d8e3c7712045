"""reverse_words on a pasted word of a million characters between two short
words: the program neither crashes nor runs out of stack, the long word is
reversed exactly with as many characters as it has, and the next word's
reversal starts from an empty accumulator."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import answer, ends, rule, run, same_screen

TITLE = "\n\tPrograma que invierte las letras de máximo 20 palabras de un vector" + rule(67)
LONG = "".join(chr(ord("a") + k % 26) for k in range(999_999)) + "Ñ"
WORDS = ["uno", LONG, "dos"]


def expected():
    s = "[cls][colour]" + ends(2) + TITLE + ends(2)
    s += "\n\tIngrese cantidad de palabras a invertir, máximo 20:  " + answer(str(len(WORDS)))
    s += "\n\tCaptura palabras vector inicial"
    for i, w in enumerate(WORDS):
        s += f"\n\tIngrese palabra {i + 1}: " + answer(w)
    s += ends(2) + "[cls]" + ends(2) + TITLE + ends(2) + ends(2)
    s += ("\n\t No.  de \t  Palabra  \t\t  Palabra  " + "\n\t palabra \t  Inicial  \t\t Invertida "
          + "\n\t---------\t-----------\t\t-----------")
    for i, w in enumerate(WORDS):
        s += f"\n\t    {i + 1}\t\t{w}   \t\t{w[::-1]}[wait 500]"
    return s + ends(2) + "\n\tDesea invertir otro grupo de palabras: S o N\t" + answer("N") + "[pause]"


def main(program):
    same_screen(expected(), run(program, expected()))
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
