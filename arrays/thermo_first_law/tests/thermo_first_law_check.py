"""thermo_first_law on whatever the generator draws: two cycles. Heat and
work lie in 1 to 20, every change is heat minus work, least and greatest
are those of the table and the average, in the default format, is the sum
over 25; both cycles, seeded alike after the title, draw the same
processes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import check_tables, f32, rule

ROW = r"\n\t \d+\t    (\d+)\t\t    (\d+)\t\t\t-?\d+\[wait 500\]"


def cycle(processes):
    enin = [q - w for q, w in processes]
    s = "[cls][colour]" + "\n\n\tPrograma que aplica la 1ra ley de la termodinámica!\n"
    s += "\n\t            Var(U)  =  Var(Q)  -  Var(W)" + rule(51) + "\n[wait 500][seed]\n"
    s += "\n" + "\n\tImprimir los datos y resultados" + rule(29) + "\n\n"
    s += "\n\tNo.\tCalor (Cal)\tTrabajo (Cal)\tEnergía interna (Cal)"
    s += "\n\t---\t-----------\t-------------\t---------------------"
    s += "".join("\n\t %d\t    %d\t\t    %d\t\t\t%d[wait 500]" % (i + 1, q, w, q - w)
                 for i, (q, w) in enumerate(processes))
    s += "\n\n\tEstadísticas de la Energía interna" + rule(34)
    s += "\n\tMenor energía interna en Cal\t\t%d[wait 500]" % min(enin)
    s += "\n\tMayor energía interna en Cal\t\t%d[wait 500]" % max(enin)
    s += "\n\tPromedio energía interna en Cal\t\t%g[wait 500]" % f32(sum(enin) / 25.0)
    return s + "\n\n" + "\n\tDesea realizar otro cálculo: S o  N\t[wait 500]"


if __name__ == "__main__":
    check_tables(sys.argv[1], [["S"], ["N"]], ROW, 25, cycle, lambda r: 1 <= r[0] <= 20 and 1 <= r[1] <= 20)
