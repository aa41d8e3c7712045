"""The count has no upper limit: a month of 1000 sales is read whole, 400
of 1, 300 of 50000000 and 300 of 120000001, and counted in their classes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from transcript import session

sales = ["1"] * 400 + ["50000000"] * 300 + ["120000001"] * 300
status, screen, _ = session(sys.argv[1], ["1000"] + sales + ["N"])
assert status == 0, status
assert "Error" not in screen, screen[-3000:]
assert "\n\tIngrese la venta 1000\t120000001\n" in screen, screen[-3000:]
assert "\n\tIngrese la venta 1001" not in screen, screen[-3000:]
results = ("\n\tNúmero de ventas mensuales:\t\t\t1000\n"
           "\n\tNúmero de ventas menores de 50 millones:\t400\n"
           "\n\tNúmero de ventas entre 50 y 120 millones:\t300\n"
           "\n\tNúmero de ventas mayores de 120 millones:\t300\n"
           "\n\tTotal ventas mensuales realizadas:\t\t51000000700\n"
           "\n\tPromedio de ventas mensuales:\t\t\t5.1e+07\n")
assert results in screen, screen[-3000:]
