"""How the design length of a drilled shaft in one clay layer follows the clay's undrained
strength: the shortest shaft carrying 150 tons (ASD) for cu from 1000 to 4000 lb/ft2,
printed as a table.

    PYTHONPATH=build/python python3 examples/python/clay_design_length.py

(or plain python3 after cmake --install). The rows are plain dicts, so
pandas.DataFrame(design_lengths()) makes a DataFrame of them.
"""

import vorlan

DESIGN_LOAD_TONS = 150


def problem_for(cu):
    return vorlan.Problem(
        title="Clay site, cu %g psf" % cu,
        min_diameter=3,          # ft
        max_diameter=4,          # ft: the diameters 3, 3.5 and 4 ft
        shaft_modulus=3600000,   # lb/in2
        water_depth=10,          # ft
        design_load=DESIGN_LOAD_TONS,
        layers=[vorlan.Clay(bottom=120, unit_weight=120, cu=cu, alpha=0.55, nc=9)])


def design_lengths(strengths=range(1000, 4001, 500)):
    """One row per undrained strength and diameter: the design length, or None when the
    clay layer is too short to carry the load."""
    rows = []
    for cu in strengths:
        result = vorlan.analyse(problem_for(cu))
        design = {r["diameter_ft"]: r for r in result.design_rows()}
        for diameter in result.diameters:
            row = design.get(diameter)
            rows.append({"cu_psf": cu, "diameter_ft": diameter,
                         "design_length_ft": row["length_ft"] if result.code == 0 and row else None,
                         "qu_tons": row["qu_tons"] if result.code == 0 and row else None})
    return rows


def main():
    rows = design_lengths()
    print("Design length for %d tons in clay (ASD)" % DESIGN_LOAD_TONS)
    print("%8s %10s %12s %10s" % ("cu, psf", "D, ft", "length, ft", "QU, tons"))
    for r in rows:
        length = "-" if r["design_length_ft"] is None else "%.0f" % r["design_length_ft"]
        qu = "-" if r["qu_tons"] is None else "%.1f" % r["qu_tons"]
        print("%8d %10.1f %12s %10s" % (r["cu_psf"], r["diameter_ft"], length, qu))


if __name__ == "__main__":
    main()
