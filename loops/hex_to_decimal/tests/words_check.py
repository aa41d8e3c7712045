"""Words and their decimal values, one cycle each, every cycle checked
whole: digits in both cases, characters that are no digit, words of 19
characters and longer (only the first 19 count), values past 32 and 64
bits."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import same_screen
from transcript import session

WORDS = [
    ("ff", "255"),
    ("1A", "26"),
    ("0", "0"),
    ("7FFFFFFF", "2147483647"),
    ("G1", "1"),                       # a first non-digit counts as 0
    ("1G", "17"),
    ("a9F", "2719"),
    ("000000000000000001F", "31"),     # 19 characters, the last one counts
    ("0000000000000000001FFFF", "1"),  # cut to its first 19 characters
    ("1" + "0" * 40, "4.72237e+21"),   # cut to 19: 16 to the power 18
    ("80000000", "2147483648"),
    ("7FFFFFFFFFFFFFFF", "9223372036854775807"),
    ("FFFFFFFFFFFFFFFF", "18446744073709551615"),
    ("10000000000000000", "1.84467e+19"),
    ("F" * 19, "7.55579e+22"),
]

OPENING = ("[cls][colour]\n\n\n\tPrograma que convierte un número del sistema hexadecimal al decimal!"
           "\n\t--------------------------------------------------------------------\n[wait 500]"
           "\n\tDigite el numero en hexadecimal:\t")
QUESTION = "\n\n\n\tDesea convertir otro número: S o  N\t[wait 500]"

typed = []
expected = ""
for word, value in WORDS:
    typed += [word, "S"]
    expected += OPENING + word + "\n\n\tNúmero convertido a decimal:\t" + value + QUESTION + "S\n"
typed[-1] = "N"
expected = expected[:-2] + "N\n\n\n\t[pause]"

status, screen, _ = session(sys.argv[1], typed)
assert status == 0, status
same_screen(expected, screen)
