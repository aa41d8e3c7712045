"""Any range is accepted without a message: -5000 to 5000, typed upper end
first, prints all 10001 rows, every one but x = 2 followed by its wait."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from transcript import session

status, screen, _ = session(sys.argv[1], ["5000 -5000", "N"])
assert status == 0, status
assert "Error" not in screen, screen[:2000]
rows = screen.split("\n\t-------\t\t\t\t-------", 1)[1].split("\n\n\n\tDesea", 1)[0].split("\n\t   ")[1:]
assert len(rows) == 10001, len(rows)
assert rows[0] == "-5000\t\t\t\t -62510.00[wait 500]", rows[0]
assert rows[5002] == "2\t\t\t\t N.D.", rows[5002]
assert rows[-1] == "5000\t\t\t\t 62490.00[wait 500]", rows[-1]
