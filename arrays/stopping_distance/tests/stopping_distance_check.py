"""stopping_distance on whatever the generator draws: two cycles. Every
speed lies in 10 to 99 and shows its square over 170 with four decimals;
least and greatest are those of the table and the average, in the same
fixed format, is the sum over 20; both cycles, seeded alike after the
title, draw the same speeds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))

from screen_check import check_tables, f32, rule

ROW = r"\n\t       (\d+)\t\t\t[^\n]*\[wait 500\]"


def cycle(rows):
    velo = [v for (v,) in rows]
    s = "[cls][colour]" + "\n\n\tPrograma que calcula la distancia de detención!" + rule(47) + "\n[wait 500][seed]"
    s += "\n" + "\n\tImprimir velocidad y distancia de detención" + rule(43) + "\n"
    s += "\n\tVelocidad (Km/h)\tDistancia detención (m)" + "\n\t----------------\t-----------------------"
    s += "".join("\n\t       %d\t\t\t%.4f[wait 500]" % (v, f32(v * v / 170.0)) for v in velo)
    s += "\n\n" + "\n\tEstadísticas de la velocidad del móvil" + rule(38)
    s += "\n\tMenor velocidad en Km/h\t\t%d[wait 500]" % min(velo)
    s += "\n\tMayor velocidad en Km/h\t\t%d[wait 500]" % max(velo)
    s += "\n\tPromedio velocidad en Km/h\t%.4f[wait 500]" % f32(sum(velo) / 20.0)
    return s + "\n\n" + "\n\tDesea realizar otro cálculo: S o  N\t[wait 500]"


if __name__ == "__main__":
    check_tables(sys.argv[1], [["s"], ["n"]], ROW, 20, cycle, lambda r: 10 <= r[0] <= 99)
