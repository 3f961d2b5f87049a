"""Random valid problems run through the engine and the independent reference calculation.

A seeded generator makes input data files of every soil type and of the combinations that
found faults before: rock and geomaterial layers above soil, soil between rock layers below
the water table, TOPLENG below the first layer, profiles too short for the proposed length,
bells whose bottom exclusion reaches above the rock; both unit systems, both modes, ASD and
LRFD, uplift, bells, exclusions and several diameters. Each problem is run through the
engine's runner and compared with vorlan_reference.py by compare_with_engine.py; a problem
that differs has its input file printed, so it can become a fixture.

Usage: python3 random_problems.py [--count N] [--seed S] [--runner PATH] [--keep DIR]
                                  [--method-set 1|2]
The same seed always gives the same problems; --method-set 2 gives the same problems under
the 2018 rational methods for sand and clay (the seventh value of line 3). Exit status 0
when every problem agrees.
"""
import argparse
import contextlib
import io
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import compare_with_engine as cmp  # noqa: E402
import vorlan_reference as vr  # noqa: E402

# English to SI: the engine multiplies SI input by these factors.
FT_PER_M, PCF_PER_KNM3, PSF_PER_KPA, TON_PER_KN = 3.2808, 6.3659, 20.885, 0.1124
KPA_PER_PSI = 6.895
SOILS = (1, 2, 3, 8, 9)
ROCKS = (4, 5, 6, 7)


def num(x, digits=4):
    text = ("%." + str(digits) + "f") % x
    return text.rstrip("0").rstrip(".") if "." in text else text


class Problem:
    """One problem in English values; written in either unit system."""

    def __init__(self, rnd, case):
        self.rnd = rnd
        self.case = case
        self.layers = []  # (type, bottom ft, top row, bottom row, extra lines)


def layer_rows(rnd, t, lrfd):
    """The top and bottom records of a layer (English values) and its extra lines."""
    fs, fb = (round(rnd.uniform(0.4, 0.6), 2), round(rnd.uniform(0.4, 0.6), 2)) if lrfd else (1, 1)

    def two(make):
        a = make()
        b = make()
        return a, b

    if t in (1, 2, 3):
        kind = rnd.choice((1, 2)) if t == 1 else 0
        phi_given = t == 1 and rnd.random() < 0.4

        def row():
            gamma = rnd.uniform(105, 130)
            phi = rnd.uniform(29, 38) if phi_given else 0.0
            cu = 0.0 if t == 1 else rnd.uniform(500, 4000 if t == 2 else 7000)
            n = rnd.uniform(4, 45)
            nc = 0.0
            return {"nc": nc, "gamma": gamma, "phi": phi, "cu": cu, "n": n, "tranlm": 0.0,
                    "qmax": 0.0, "fs": fs, "fb": fb}
        top, bot = two(row)
        if t == 1:
            coef = (0, 0) if rnd.random() < 0.5 else (
                (round(rnd.uniform(0.4, 1.0), 2),) * 2 if kind == 1 else
                (round(rnd.uniform(0.4, 1.1), 2), round(rnd.uniform(0.4, 1.1), 2)))
            extra = ["%d" % kind, "%s %s" % (num(coef[0]), num(coef[1]))]
        else:
            coef = (0, 0) if rnd.random() < 0.6 else (0.55, round(rnd.uniform(0.45, 0.55), 2))
            extra = ["%s %s" % (num(coef[0]), num(coef[1]))]
        names = ("nc", "gamma", "phi", "cu", "n", "tranlm", "qmax", "fs", "fb")
    elif t in (4, 7):
        def row():
            return {"qur": rnd.uniform(60000, 600000), "qucon": 576000,
                    "cs": rnd.uniform(0.5, 5), "disct": rnd.choice((0.0, rnd.uniform(0.001, 0.02))),
                    "bds": rnd.choice((2, 3, 4)), "tranlm": rnd.choice((0.0, 0.0, 12000.0)),
                    "el": rnd.uniform(300000, 2500000), "rqd": rnd.uniform(40, 95), "qmax": 0.0,
                    "fs": fs, "fb": fb}
        top, bot = two(row)
        bot["bds"] = top["bds"] if rnd.random() < 0.7 else bot["bds"]
        extra = []
        names = ("qur", "qucon", "cs", "disct", "bds", "tranlm", "el", "rqd", "qmax", "fs", "fb")
    elif t == 5:
        with_modulus = rnd.random() < 0.4

        def row():
            return {"gamma": rnd.uniform(118, 132), "n": rnd.uniform(40, 90), "nu": 0.3,
                    "el": rnd.uniform(8000, 25000) if with_modulus else 0.0,
                    "bds": rnd.choice((2, 3)), "tranlm": 0.0, "qmax": 0.0, "fs": fs, "fb": fb}
        top, bot = two(row)
        bot["bds"] = top["bds"]
        extra = []
        names = ("gamma", "n", "nu", "el", "bds", "tranlm", "qmax", "fs", "fb")
    elif t == 6:
        cond = rnd.choice((1, 2, 3, 4))

        def row():
            return {"qur": rnd.uniform(20000, 90000), "cond": cond, "slump": rnd.uniform(5, 8.5),
                    "phirc": rnd.uniform(25, 35), "bds": rnd.choice((2, 3)), "tranlm": 0.0,
                    "el": rnd.uniform(200000, 700000), "rqd": rnd.uniform(50, 95), "qmax": 0.0,
                    "fs": fs, "fb": fb}
        top, bot = two(row)
        bot["bds"] = top["bds"]
        extra = []
        names = ("qur", "cond", "slump", "phirc", "bds", "tranlm", "el", "rqd", "qmax", "fs", "fb")
    else:
        def row():
            return {"gamma": rnd.uniform(122, 138), "n": rnd.uniform(26, 70),
                    "coef": rnd.choice((0.0, rnd.uniform(0.8, 1.6))), "tranlm": 0.0, "qmax": 0.0,
                    "fs": fs, "fb": fb}
        top, bot = two(row)
        if top["coef"] == 0.0 or bot["coef"] == 0.0:
            top["coef"] = bot["coef"] = 0.0
        extra = []
        names = ("gamma", "n", "coef", "tranlm", "qmax", "fs", "fb")
    # A side limit entered at one end only means none at the other (1e10): the engine's single
    # precision interpolates it coarsely, so a layer gets one limit or none.
    if "tranlm" in top:
        bot["tranlm"] = top["tranlm"]
    return names, top, bot, extra


SI_FACTOR = {"gamma": 1 / PCF_PER_KNM3, "cu": 1 / PSF_PER_KPA, "tranlm": 1 / PSF_PER_KPA,
             "qmax": 1 / PSF_PER_KPA, "qur": 1 / PSF_PER_KPA, "qucon": 1 / PSF_PER_KPA,
             "cs": 1 / FT_PER_M, "disct": 1 / FT_PER_M, "bds": 1 / FT_PER_M,
             "el": KPA_PER_PSI, "slump": 0.0254}


def profile(rnd, case):
    """Layer types and thicknesses (ft) of a case."""
    if case == "rock above soil":
        types = [rnd.choice(ROCKS)] + [rnd.choice(SOILS) for _ in range(rnd.randint(1, 3))]
    elif case == "soil between rocks":
        types = [rnd.choice((4, 7)), rnd.choice(SOILS), rnd.choice((4, 7))]
    elif case == "bell over rock":
        types = [rnd.choice(SOILS) for _ in range(rnd.randint(1, 2))] + [rnd.choice((4, 7))]
    elif case == "soil over rock":
        types = [rnd.choice(SOILS) for _ in range(rnd.randint(1, 3))] + [rnd.choice(ROCKS)]
    else:
        types = [rnd.choice(SOILS + ROCKS) for _ in range(rnd.randint(1, 4))]
    thick = [float(rnd.randint(3, 20)) for _ in types]
    if case == "deep TOPLENG":
        thick[0] = float(rnd.randint(1, 4))
    thick[-1] = max(thick[-1], 25.0) if case != "short profile" else thick[-1]
    if rnd.random() < 0.2:
        thick[0] += 0.5 * rnd.randint(0, 1) + 0.3  # a fractional layer bottom
    return types, thick


CASES = ("random", "rock above soil", "soil between rocks", "deep TOPLENG", "short profile",
         "bell over rock", "soil over rock")


def make_problem(rnd, index, method_set=1):
    case = CASES[index % len(CASES)] if index < 2 * len(CASES) else rnd.choice(CASES)
    si = rnd.random() < 0.3
    mode = 2 if case in ("short profile", "bell over rock") else rnd.choice((1, 2))
    uplift = rnd.random() < 0.15
    lrfd = rnd.random() < 0.35
    types, thick = profile(rnd, case)
    # types 6 (weak rock) need a socket layer, which they are themselves
    belled = case == "bell over rock" or (rnd.random() < 0.2 and not uplift)
    dstart = rnd.choice((2.0, 2.5, 3.0, 3.5, 4.0))
    dialim = dstart + 0.5 * rnd.randint(0, 2)
    ratio = round(rnd.uniform(2, 3), 1) if belled else 0
    belangl = rnd.choice((30, 45, 60)) if belled else 0
    topleng = rnd.choice((0, 0, 2, 3.5, 5)) if case != "deep TOPLENG" else float(rnd.randint(5, 8))
    bs = rnd.choice((0, 0, 1, 1.5, 2)) if case != "bell over rock" else rnd.choice((1.5, 2, 3))
    ec = rnd.choice((3600000, 3000000, 4000000))
    wtd = rnd.choice((200, rnd.uniform(0, 15), 0)) if case != "soil between rocks" else rnd.uniform(0, 4)
    depths, z = [], 0.0
    for t in thick:
        z += t
        depths.append(z)
    rock_top = depths[-2] if len(depths) > 1 else 0.0
    if mode == 2:
        if case == "short profile":
            proposed = float(int(depths[-1]) - rnd.randint(0, 6))
        elif case == "bell over rock":
            proposed = float(round(rock_top)) + rnd.choice((0, 1))
        else:
            proposed = float(rnd.randint(int(topleng + bs) + 6, max(int(depths[-1]) - 15, int(topleng + bs) + 7)))
        load = max(proposed, 1.0)
    else:
        load = None  # set once the capacities are known
    lines = ["Random problem %d (%s)" % (index, case), "2" if si else "1"]
    incr = rnd.choice((1, 2)) if not si else rnd.choice((0.5, 1))
    header = [mode, 2 if uplift else 1, round(rnd.uniform(0.6, 1), 2) if uplift else 1, incr,
              rnd.choice((0, 1)), 1 if lrfd else 2]
    if method_set != 1:
        header.append(method_set)
    lines.append(" ".join(num(v) for v in header))
    L = 1 / FT_PER_M if si else 1.0
    lines.append(" ".join(num(v, 5) for v in (dstart * L, dialim * L, ratio, belangl, topleng * L,
                                              bs * L, ec * KPA_PER_PSI if si else ec)))
    lines.append(None)  # layer count, water table, load or length, factors of safety
    for t, bottom in zip(types, depths):
        names, top, bot, extra = layer_rows(rnd, t, lrfd)
        lines.append("%d %s" % (t, num(bottom * L, 5)))
        for row in (top, bot):
            values = []
            for name in names:
                v = row[name]
                if si and name in SI_FACTOR:
                    v *= SI_FACTOR[name]
                values.append(num(v, 6))
            lines.append(" ".join(values))
        lines += extra
    fst, fsb = rnd.choice((2, 2.5)), rnd.choice((2.5, 3))

    def text(load_value):
        shown = load_value / TON_PER_KN if (si and mode == 1) else (load_value * L if mode == 2 else load_value)
        lines[4] = " ".join(num(v, 4) for v in (len(types), wtd * L, shown, fst, fsb))
        return "\r\n".join(lines) + "\r\n"

    if mode == 2:
        return text(load)
    # Specify-load: a design load that every diameter carries within the profile.
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "p.vrd")
        open(path, "w", newline="").write(text(1e9))
        prob = vr.load(path)
        weakest = None
        d = prob["dstart"]
        while d < prob["dialim"] + 0.02:
            rows = vr.run_pass(prob, d)["rows"]
            if not rows:
                return None
            best = max((r["fqu"] if prob["method"] == 1 else r["qdn"]) for r in rows)
            weakest = best if weakest is None else min(weakest, best)
            d += 0.5
    if weakest is None or weakest <= 1:
        return None
    return text(round(weakest * rnd.uniform(0.3, 0.9), 1))


def problems(count, seed, method_set=1):
    rnd = random.Random(seed)
    made, index = [], 0
    while len(made) < count:
        text = make_problem(rnd, index, method_set)
        index += 1
        if text is not None:
            made.append(text)
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=50)
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--runner", default=os.path.join(cmp.REPO, "build", "bin", "vorlan-run"))
    parser.add_argument("--keep", help="folder that receives every problem file")
    parser.add_argument("--method-set", type=int, choices=(1, 2), default=1)
    args = parser.parse_args()
    failed = 0
    with tempfile.TemporaryDirectory() as work:
        run_folder = os.path.join(work, "run")
        os.makedirs(run_folder)
        for k, text in enumerate(problems(args.count, args.seed, args.method_set)):
            name = "random_%d_%03d.vrd" % (args.seed, k)
            path = os.path.join(work, name)
            open(path, "w", newline="").write(text)
            if args.keep:
                os.makedirs(args.keep, exist_ok=True)
                open(os.path.join(args.keep, name), "w", newline="").write(text)
            detail = io.StringIO()
            with contextlib.redirect_stdout(detail):
                ok = cmp.compare_or_fail(args.runner, path, run_folder)
            if not ok:
                failed += 1
                print("DIFFERENCE in %s:\n%s\n--- %s ---\n%s" % (
                    name, detail.getvalue(), name, text.replace("\r\n", "\n")))
    print("%d of %d random problems (seed %d, method set %d) agree" % (
        args.count - failed, args.count, args.seed, args.method_set))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
