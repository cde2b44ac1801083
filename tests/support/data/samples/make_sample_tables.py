#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the bundled SAMPLE fee tables (sample values for trying VEMRO, not the statutory ones).

Formula, per table:
  costs of row i (0-based) of n rows: K_i = K_first * (K_last / K_first) ** (i / (n - 1)),
      rounded to three significant digits;
  fee boundary b (0 = zone 1 minimum, 1 = zone 1 maximum = zone 2 minimum, ...):
      F_b(K) = round(base * m_b * (K / K_first) ** exponent), whole euro.
An exponent below 1 makes the fees rise less than proportionally with the costs, and each
zone's maximum is the next zone's minimum by construction.
"""
import math
import pathlib

TABLES = [
    # table, file, section, rows, K_first, K_last, base, exponent, m_b
    (1, "tabelle1-paragraph65-tragwerksplanung.csv", "§ 65 - Tragwerksplanung", 33,
     10_000, 15_000_000, 1_200, 0.85, [1.00, 1.25, 1.60, 2.00, 2.35, 2.60]),
    (2, "tabelle2-paragraph78-waermeschutz.csv", "§ 78 - Wärmeschutz", 6,
     250_000, 25_000_000, 540, 0.56, [1.00, 1.15, 1.36, 1.66, 1.87, 2.02]),
    (3, "tabelle3-paragraph83-schallschutz.csv", "§ 83 - Schallschutz", 22,
     250_000, 35_000_000, 1_000, 0.60, [1.00, 1.30, 1.65, 2.00]),
    (4, "tabelle4-paragraph16-gebaeude.csv", "§ 16 - Gebäude", 29,
     25_000, 25_000_000, 1_950, 0.90, [1.00, 1.20, 1.50, 1.95, 2.25, 2.45]),
]


def three_digits(x):
    scale = 10 ** (math.floor(math.log10(x)) - 2)
    return int(round(x / scale) * scale)


def main():
    here = pathlib.Path(__file__).parent
    for table, name, section, rows, k_first, k_last, base, exponent, m in TABLES:
        zones = len(m) - 1
        lines = [
            f"# VEMRO-Beispieltabelle {table} ({section}): BEISPIELWERTE zum Ausprobieren des",
            "# Programms, NICHT die amtlichen Honorartafeln. Erzeugt von make_sample_tables.py:",
            f"# Kosten von {k_first} bis {k_last} EUR geometrisch gestuft, Honorar = {base} * m *",
            f"# (Kosten/{k_first})^{exponent}, m = {m}.",
            "tabelle,kosten," + ",".join(f"z{z}_von,z{z}_bis" for z in range(1, 6)),
        ]
        for i in range(rows):
            k = three_digits(k_first * (k_last / k_first) ** (i / (rows - 1)))
            bounds = [round(base * mb * (k / k_first) ** exponent) for mb in m]
            values = []
            for z in range(zones):
                values += [bounds[z], bounds[z + 1]]
            values += [""] * (10 - len(values))
            lines.append(",".join(str(v) for v in [table, k] + values))
        (here / name).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
