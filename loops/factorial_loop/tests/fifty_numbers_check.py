"""A count of 50, the largest, is accepted: fifty numbers are read and the
report counts and adds them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from transcript import session

status, screen, _ = session(sys.argv[1], ["50"] + ["1"] * 49 + ["4", "N"])
assert status == 0, status
assert "Error" not in screen, screen
assert "\n\tNúmero: 50\t4\n\tFactorial\t24\n" in screen, screen
assert "\n\tNúmero: 51" not in screen, screen
report = ("\n\tCantidad de números procesados:\t50"
          "\n\tTotal factoriales:\t\t73"
          "\n\tMenor factorial:\t\t1"
          "\n\tMayor factorial:\t\t24"
          "\n\tPromedio de factoriales:\t1.46")
assert report in screen, screen
