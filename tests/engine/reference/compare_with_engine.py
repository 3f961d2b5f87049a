"""Runs the acceptance inputs through the engine's runner and compares every printed column
of every capacity row of every diameter, the soil load-settlement tables and the rock and
geomaterial curve points (first diameter) with the independent calculation of vorlan_reference.py.

Usage: python3 compare_with_engine.py [RUNNER] [FILE.vrd ...]
RUNNER defaults to build/bin/vorlan-run of this repository; the files default to
tests/fixtures/accept_*.vrd. A row agrees when every value lies within one printed digit
(plus 2e-4 relative for the engine's single precision).
"""
import csv
import glob
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)
import vorlan_reference as vr  # noqa: E402

STOP = ("DRILLED SHAFT INFORMATION", "LOAD SETTLEMENT", "MOST EFFICIENT", "RESULT FROM")


def report_tables(report):
    """The capacity rows of each diameter's table, by printed length."""
    tables, pos = [], 0
    while True:
        at = report.find("LENGTH  VOLUME", pos)
        if at < 0:
            return tables
        at = report.find("\n", report.find("\n", at) + 1) + 1
        rows = {}
        for line in report[at:].split("\n"):
            if any(word in line for word in STOP):
                break
            try:
                values = [float(v) for v in line.split()]
            except ValueError:
                continue
            if len(values) == 8:
                rows[round(values[0], 1)] = values
        tables.append(rows)
        pos = at


def report_curves(report):
    curves, pos = [], 0
    while True:
        at = report.find("TOP  LOAD     TOP MOVEMENT", pos)
        if at < 0:
            return curves
        at = report.find("\n", report.find("\n", at) + 1) + 1
        points = [tuple(float(v) for v in line.split()) for line in report[at:].split("\n")[:15]]
        curves.append(points)
        pos = at


def run_engine(runner, path, work):
    target = os.path.join(work, os.path.basename(path))
    shutil.copy(path, target)
    exports = os.path.join(work, "exports")
    shutil.rmtree(exports, ignore_errors=True)
    subprocess.run([runner, "--csv", exports, target], capture_output=True, check=False)
    return open(target[:-4] + ".vro", errors="replace").read()


def exported_rows(work):
    """Every stored capacity row of every diameter from the runner's capacity.csv, which
    holds each foot of length where the report prints only every increment: per diameter
    in order, the rows as (length, QS, QB or WT, QU) in display units."""
    diameters, last = [], None
    with open(os.path.join(work, "exports", "capacity.csv"), newline="") as f:
        for row in csv.reader(f):
            if row[0] == "document":
                continue
            if row[1] != last:
                diameters.append([])
                last = row[1]
            base = row[6] if row[6] != "" else row[7]
            diameters[-1].append((float(row[3]), float(row[5]), float(base), float(row[8])))
    return diameters


def side_at_layer_bottoms(prob, res):
    side = []
    for lay in prob["layers"]:
        steps = [s for s in res["steps"] if s["layer"] is lay]
        side.append(res["table"][vr.rnd(steps[-1]["z"] + res["zone"])]["side"] if steps else 0.0)
    return side


def curve_points(prob, res, row, tip):
    """The reference's rock or geomaterial curve points (tons, inches); None for a soil tip."""
    if tip.soil == 5:
        points = vr.geomaterial_curve(prob, res, row)
    elif tip.soil == 6:
        first_weak = min(s["z"] for s in res["steps"] if s["layer"].soil == 6)
        # the side above the first weak-rock step of the pass (none from the surface)
        qa = res["table"].get(vr.rnd(first_weak - 1 + res["zone"]), {"side": 0.0})["side"]
        points = vr.weak_rock_curve(prob, res, row, qa)
    elif tip.soil in (4, 7):
        points = vr.rock_socket_curve(prob, res, row, side_at_layer_bottoms(prob, res))[0]
    else:
        return None
    return points


def reference_curve(prob, res):
    row = res["rows"][-1]
    tip = vr.tip_layer(prob, row["length"])  # the layer holding the design length
    try:
        points = curve_points(prob, res, row, tip)
    except (ArithmeticError, TypeError, ValueError):
        # a logarithm or a division without a value, or a function of a complex power
        points = [(math.nan, math.nan)] * 15
    if points is None:
        return None
    # A curve its input leaves undefined (a power of a negative number, a division by 0) is
    # written as zeros.
    if any(isinstance(v, complex) or not math.isfinite(v) for point in points for v in point):
        points = [(0.0, 0.0)] * 15
    if prob["si"]:
        # tons to kN by 8.896, inches to metres (ft / 3.2808)
        points = [(load * 8.896, mv / 12 / vr.FT_PER_M) for load, mv in points]
    return points


SOIL_HEADINGS = ("RESULT FROM TREND (AVERAGED) LINE", "RESULT FROM UPPER-BOUND LINE",
                 "RESULT FROM LOWER-BOUND LINE")


def report_soil_curve(report, heading, block=0):
    at = -1
    for _ in range(block + 1):
        at = report.find(heading, at + 1)
    if at < 0:
        return []
    points = []
    for line in report[at:].split("\n")[1:]:
        try:
            values = [float(v) for v in line.split()]
        except ValueError:
            continue
        if len(values) == 4:
            points.append(values)
        if len(points) == 15:
            break
    return points


def compare_soil_curves(prob, res, report, earlier, block):
    """The three soil load-settlement tables of a diameter; None when the tip is not in soil."""
    if prob["layers"] and vr.tip_layer(prob, res["rows"][-1]["length"]).soil in (4, 5, 6, 7):
        return None
    worst = 0.0
    for pass_no, heading in enumerate(SOIL_HEADINGS, start=1):
        ref = vr.soil_settlement(prob, res, pass_no, earlier)
        if prob["si"]:
            ref = [(a * 2000 * 4.448 / 1000, b / 39.37, c * 2000 * 4.448 / 1000, d / 39.37)
                   for a, b, c, d in ref]
        got = report_soil_curve(report, heading, block)
        if len(got) != 15:
            return float("inf")
        # four printed digits, and the engine's single-precision t-z iteration (converged to
        # 0.0001 in) another few parts in 10000
        worst = max(worst, max(abs(x - y) / (1e-3 * abs(x) + 1e-12)
                               for r, g in zip(ref, got) for x, y in zip(r, g)))
    return worst


def compare_every_row(prob, res, rows):
    """Length, QS, QB (WT under uplift) and QU of every stored row of a diameter, each foot
    of length, against the exported rows (full precision: the engine's single precision
    and the reference's double part by a few in 10000)."""
    if len(rows) != len(res["rows"]):
        return float("inf")
    worst = 0.0
    for got, row in zip(rows, res["rows"]):
        r = vr.display(prob, row)
        ref = (r["length"], r["qs"], r["qb"], r["qu"])
        worst = max(worst, max(abs(x - y) / (6e-3 * abs(x) + 1e-3) for x, y in zip(ref, got)))
    return worst


def compare_plot_rows(prob, res, plot_text):
    """The capacity rows of the first block of the plot data file (one per foot, E10.3)."""
    tokens = [float(t) for t in plot_text.split()]
    n_rows = int(tokens[1]) - 2
    rows = [tokens[17 + 7 * k:17 + 7 * (k + 1)] for k in range(n_rows)]
    if n_rows != len(res["rows"]):
        return float("inf")
    worst = 0.0
    fsb = 1.0 if prob["direction"] == 2 else prob["fsb"]
    for got, row in zip(rows, res["rows"]):
        r = vr.display(prob, row)
        if prob["method"] == 1:
            reduced = (r["fqs"], r["fqb"], r["fqs"] + r["fqb"])
        else:
            reduced = (r["qs"] / prob["fst"], r["qb"] / fsb, r["qdn"])
        ref = (r["length"], r["qs"], r["qb"], r["qu"]) + reduced
        worst = max(worst, max(abs(x - y) / (6e-3 * abs(x) + 1e-9) for x, y in zip(ref, got)))
    return worst


def compare(runner, path, work):
    report = run_engine(runner, path, work)
    plot_text = open(os.path.join(work, os.path.basename(path))[:-4] + ".vrp").read()
    engine_tables = report_tables(report)
    exported = exported_rows(work)
    engine_curves = report_curves(report)
    prob = vr.load(path)
    digits = (1, 1, 1, 1, 1, 1, 1, 2) if prob["si"] else (1, 2, 2, 2, 2, 2, 2, 2)
    d, index, ok = prob["dstart"], 0, True
    earlier, soil_blocks = {}, 0
    while d < prob["dialim"] + 0.02:
        res = vr.run_pass(prob, d)
        if not res["rows"]:
            # A profile too short for any length: the engine's table must be empty too.
            engine = engine_tables[index] if index < len(engine_tables) else {}
            ok = ok and not engine
            print("%s D %.2f: no rows, engine %d" % (os.path.basename(path), d, len(engine)))
            d += 0.5
            index += 1
            continue
        if prob["mode"] == 2:
            mine = vr.increment_table(prob, res["rows"], res["hb"])
        else:
            mine = [vr.display(prob, r) for r in res["rows"]]
        engine = engine_tables[index] if index < len(engine_tables) else {}
        worst = 0.0
        for row in mine:
            ref = vr.printed(prob, row)
            got = engine.get(round(ref[0], 1))
            if got is None:
                print("  D %.2f: no engine row at %.1f" % (d, ref[0]))
                ok = False
                continue
            err = max(abs(a - b) / (1.01 * 10 ** -n + 2e-4 * abs(a)) for a, b, n in zip(ref, got, digits))
            worst = max(worst, err)
            if err > 1:
                ok = False
                print("  D %.2f ref %s\n         eng %s" % (d, " ".join("%9.2f" % v for v in ref),
                                                         " ".join("%9.2f" % v for v in got)))
        # A row the engine prints and the reference has not (a made-up row) is a fault too.
        extra = sorted(set(engine) - {round(vr.printed(prob, r)[0], 1) for r in mine})
        if extra:
            ok = False
            print("  D %.2f: engine rows the reference has not: %s" % (
                d, " ".join("%.1f" % x for x in extra)))
        print("%s D %.2f: %d rows, engine %d, worst %.2f of the allowance" % (
            os.path.basename(path), d, len(mine), len(engine), worst))
        if index == 0:
            plot = compare_plot_rows(prob, res, plot_text)
            ok = ok and plot <= 1
            print("  plot data capacity rows: worst %.2f of the allowance" % plot)
        every = compare_every_row(prob, res, exported[index] if index < len(exported) else [])
        ok = ok and every <= 1
        print("  every stored row (capacity.csv): worst %.2f of the allowance" % every)
        soil = compare_soil_curves(prob, res, report, dict(earlier), soil_blocks)
        earlier.update(res["table"])
        if soil is not None:
            soil_blocks += 1
            ok = ok and soil <= 1
            print("  soil load-settlement, three curves: worst %.2f of the allowance" % soil)
        curve = reference_curve(prob, res) if index == 0 else None
        if curve is not None and engine_curves:
            err = max(max(abs(a - b) / (6e-4 * abs(a) + 1e-12) for a, b in zip(r, e))
                      for r, e in zip(curve, engine_curves[0]))
            ok = ok and err <= 1
            print("  curve points: worst %.2f of the allowance" % err)
        d += 0.5
        index += 1
    return ok


def compare_or_fail(runner, path, work):
    """An engine output the comparison cannot even read counts as a disagreement."""
    try:
        return compare(runner, path, work)
    except (IndexError, KeyError, ValueError, TypeError, OSError, ArithmeticError,
            StopIteration) as error:
        print("%s: the engine's output could not be compared (%s: %s)" % (
            os.path.basename(path), type(error).__name__, error))
        return False


def main():
    args = sys.argv[1:]
    runner = os.path.join(REPO, "build", "bin", "vorlan-run")
    if args and not args[0].endswith(".vrd"):
        runner = args.pop(0)
    files = args or sorted(glob.glob(os.path.join(REPO, "tests", "fixtures", "accept_*.vrd")))
    with tempfile.TemporaryDirectory() as work:
        results = [compare_or_fail(runner, f, work) for f in files]
    print("all agree" if all(results) else "DISAGREEMENTS FOUND")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
