"""A count of 50, the largest, is accepted and reads fifty students; a
count of 1, the smallest, reads one. Grades 0 to 5 in turn: the first 0 and
the first 5 are named, grades under 3 fail, 2.5 among them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from transcript import session

# Student Ei gets the grade i modulo 6: eight rounds of 1 2 3 4 5 0, then 1 2.
students = [f"E{i} {i % 6}" for i in range(1, 51)]
status, screen, _ = session(sys.argv[1], ["50"] + students + ["s", "1", "Ana 2.5", "N"])
assert status == 0, status
assert "Error" not in screen, screen
assert "[wait 500]\t50\tE50 2\n[wait 500]\n\n\tReporte" in screen, screen
assert "\t51\t" not in screen, screen
first = ("\n\tCantidad de estudiantes procesados:\t50"
         "\n\tEstudiante con menor nota:\t\tE6  \t0"
         "\n\tEstudiante con mayor nota:\t\tE5  \t5"
         "\n\tNota promedio del grupo:  \t\t2.46"
         "\n\tEstudiantes reprobados:   \t\t26"
         "\n\tEstudiante aprobados:     \t\t24")
assert first in screen, screen
second = ("\n\tCantidad de estudiantes procesados:\t1"
          "\n\tEstudiante con menor nota:\t\tAna  \t2.50"
          "\n\tEstudiante con mayor nota:\t\tAna  \t2.50"
          "\n\tNota promedio del grupo:  \t\t2.50"
          "\n\tEstudiantes reprobados:   \t\t1"
          "\n\tEstudiante aprobados:     \t\t0")
assert second in screen, screen
# One student only: the report follows the first line of the list.
assert "----------\n\t1\tAna 2.5\n[wait 500]\n\n\tReporte" in screen, screen
