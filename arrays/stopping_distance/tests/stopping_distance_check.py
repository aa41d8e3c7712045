"""stopping_distance on whatever the generator draws: two cycles. Every
speed lies in 10 to 99 and shows its square over 170 with four decimals;
least and greatest are those of the table and the average, in the same
fixed format, is the sum over 20; both cycles, seeded alike after the
title, draw the same speeds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from table_check import drawn_rows, f32, fail, hyphens, same_screen, screen_of, typed  # noqa: E402

REPLIES = ["s", "n"]
ROW = r"\n\t       (\d+)\t\t\t[^\n]*\[wait 500\]"


def cycle(velo, reply):
    s = "[cls][colour]" + "\n\n\tPrograma que calcula la distancia de detención!" + hyphens(47) + "\n[wait 500][seed]"
    s += "\n" + "\n\tImprimir velocidad y distancia de detención" + hyphens(43) + "\n"
    s += "\n\tVelocidad (Km/h)\tDistancia detención (m)" + "\n\t----------------\t-----------------------"
    s += "".join("\n\t       %d\t\t\t%.4f[wait 500]" % (v, f32(v * v / 170.0)) for v in velo)
    s += "\n\n" + "\n\tEstadísticas de la velocidad del móvil" + hyphens(38)
    s += "\n\tMenor velocidad en Km/h\t\t%d[wait 500]" % min(velo)
    s += "\n\tMayor velocidad en Km/h\t\t%d[wait 500]" % max(velo)
    s += "\n\tPromedio velocidad en Km/h\t%.4f[wait 500]" % f32(sum(velo) / 20.0)
    s += "\n\n" + "\n\tDesea realizar otro cálculo: S o  N\t[wait 500]" + typed(reply)
    return s


def main(program):
    screen = screen_of(program, REPLIES)
    tables = [[r[0] for r in rows] for rows in drawn_rows(screen, ROW, len(REPLIES), 20)]
    expected = "".join(cycle(velo, reply) for velo, reply in zip(tables, REPLIES)) + "\n\n\t[pause]"
    same_screen(expected, screen)
    if any(not 10 <= v <= 99 for velo in tables for v in velo):
        fail("a speed outside 10 to 99")
    if tables[1] != tables[0]:
        fail("cycles seeded alike drew different speeds")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
