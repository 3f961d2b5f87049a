"""Independent reference calculation of drilled-shaft capacity tables.

Written from the method formulas (stress, side and base resistance by soil type, the
two-diameter base mean, the results per length and the output-increment table), in double
precision, to check the engine's reports. It reads the same .vrd input files.
"""
import math
import struct


def single(x):
    """x rounded to single precision, as the engine holds its depths."""
    return struct.unpack("f", struct.pack("f", x))[0]


PI = 3.142
FT_PER_M = 3.2808
PCF_PER_KNM3 = 6.3659
PSF_PER_KPA = 20.885
TON_PER_KN = 0.1124
CY_PER_M3 = 1.3078


# ---------------------------------------------------------------- input file
class Layer:
    def __init__(self, soil, depth):
        self.soil = soil
        self.bot = depth
        self.top = 0.0
        self.p = {}  # property -> [top, bottom]
        self.kopt = 1
        self.phis = 1.0
        self.phib = 1.0
        self.flagged = False


# Soil classes of the layer picks and the load-transfer curves.
WEAK_ROCK_SOCKET = (6, 7)   # the first such layer starts a weak-rock socket
ROCK_ZONE = (4, 5, 6, 7)    # the layers counted into a rock-socket zone
COHESIONLESS = (1, 8, 9)    # side and tip t-z curves

def read_vrd(path):
    lines = open(path, newline="").read().replace("\r\n", "\n").split("\n")
    pos = [1]

    def record(n):
        vals = []
        while len(vals) < n:
            vals += [float(t) for t in lines[pos[0]].replace(",", " ").split()]
            pos[0] += 1
        return vals[:n]

    prob = {"title": lines[0][:72]}
    prob["si"] = int(record(1)[0]) == 2
    line3 = lines[pos[0]].replace(",", " ").split()
    r = record(6)
    # the method set: an optional seventh value on the design method's line (1 when absent)
    methodset = int(line3[6]) if len(line3) >= 7 else 1
    prob.update(mode=int(r[0]), direction=int(r[1]), uplift=r[2], incr=r[3], tipopt=int(r[4]),
                method=int(r[5]), methodset=methodset)
    r = record(7)
    prob.update(dstart=r[0], dialim=r[1], ratio=r[2], belangl=r[3], topleng=r[4], bs=r[5], ec=r[6])
    r = record(5)
    prob.update(nlay=int(r[0]), wtd=r[1], pdgh=r[2], fst=r[3], fsb=r[4])
    layers = []
    for i in range(prob["nlay"]):
        soil, depth = record(2)
        lay = Layer(int(soil), depth)
        lay.top = layers[-1].bot if layers else 0.0
        t = lay.soil
        if t in (1, 2, 3):
            names = ["nc", "gamma", "phi", "cu", "n", "tranlm", "qmax"]
            cnt = 9
        elif t in (4, 7):
            names = ["qur", "qucon", "cs", "disct", "bds", "tranlm", "el", "rqd", "qmax"]
            cnt = 11
        elif t == 5:
            names = ["gamma", "n", "nu", "el", "bds", "tranlm", "qmax"]
            cnt = 9
        elif t == 6:
            names = ["qur", "cond", "slump", "phirc", "bds", "tranlm", "el", "rqd", "qmax"]
            cnt = 11
        else:
            names = ["gamma", "n", "coef", "tranlm", "qmax"]
            cnt = 7
        a, b = record(cnt), record(cnt)
        for k, name in enumerate(names):
            lay.p[name] = [a[k], b[k]]
        lay.phis, lay.phib = b[cnt - 2], b[cnt - 1]
        if t == 1:
            lay.kopt = int(record(1)[0])
            lay.p["coef"] = record(2)
        elif t in (2, 3):
            lay.p["coef"] = record(2)
        elif t in (8, 9):
            lay.kopt = 2
        for name in ("tranlm", "qmax"):
            lay.p[name] = [1e10 if abs(v) < 1e-10 else v for v in lay.p[name]]
        layers.append(lay)
    prob["layers"] = layers
    return prob


# ---------------------------------------------------------------- preparation
def prepare(prob):
    if prob["ratio"] == 1:
        prob["ratio"] = 0.0
    if prob["dialim"] < prob["dstart"]:
        prob["dialim"] = prob["dstart"]
    si = prob["si"]
    modulus = (PSF_PER_KPA if si else 144.0) / 2000.0
    prob["ec_tsf"] = prob["ec"] * modulus
    if si:
        for key in ("wtd", "dstart", "dialim", "topleng", "bs"):
            prob[key] *= FT_PER_M
        if prob["mode"] == 1:
            prob["pdgh"] *= TON_PER_KN
        else:
            # the proposed length in feet as the engine holds it: metres times 3.2808, both in
            # single precision (the weak-rock socket length below reads it to the last bit)
            prob["pdgh_single"] = single(single(prob["pdgh"]) * single(FT_PER_M))
            prob["pdgh"] *= FT_PER_M
    # TOPLENG up to the next whole foot (within 0.01 ft of a whole foot counts as that foot)
    prob["topleng_entered"] = prob["topleng"]
    near = round(prob["topleng"])
    prob["topleng"] = float(near if abs(prob["topleng"] - near) <= 0.01 else math.ceil(prob["topleng"]))
    for lay in prob["layers"]:
        if si:
            lay.bot *= FT_PER_M
            lay.top *= FT_PER_M
            for name, f in (("cs", FT_PER_M), ("disct", FT_PER_M), ("bds", FT_PER_M),
                            ("gamma", PCF_PER_KNM3), ("cu", PSF_PER_KPA), ("tranlm", PSF_PER_KPA),
                            ("qmax", PSF_PER_KPA), ("qur", PSF_PER_KPA), ("qucon", PSF_PER_KPA)):
                if name in lay.p:
                    lay.p[name] = [v * f if abs(v) < 1e9 else v for v in lay.p[name]]
        if "el" in lay.p:
            lay.p["el"] = [v * modulus for v in lay.p["el"]]
    # default side coefficients and Nc
    for lay in prob["layers"]:
        t = lay.soil
        coef = lay.p.get("coef")
        if coef is not None and coef[0] < 1e-5 and coef[1] < 1e-5:
            lay.flagged = True
            # method set 2: sand and clay compute their coefficient at every step (kept 0)
            if not (prob["methodset"] == 2 and t in (1, 2)):
                lay.p["coef"] = [default_coef(lay, z, lay.p["n"][k], lay.p.get("cu", [0, 0])[k])
                                 for k, z in enumerate((lay.top, lay.bot))]
        if t in (2, 3) and lay.p["nc"][0] < 1e-5 and lay.p["nc"][1] < 1e-5:
            cap = 9.0 if t == 2 else 7.0
            lay.p["nc"] = [min(cap, 6 * (1 + 0.2 * z / prob["dstart"])) for z in (lay.top, lay.bot)]
        if t in (2, 3):
            lay.p["phi"] = [0.0, 0.0]


def default_coef(lay, z, n, cu):
    t = lay.soil
    if t in (2, 3):
        r = cu / 2116.8
        if r <= 1.5:
            return 0.55
        return 0.55 - 0.1 * (r - 1.5) if r < 2.5 else 0.45
    v = 0.0
    if t == 1 and lay.kopt > 1:
        v = 1.5 - 0.135 * math.sqrt(z)
        if 0 < n < 15:
            v *= n / 15
    v = min(max(v, 0.25), 1.2)
    if t == 8:
        v = min(max(2.0 - 0.15 * (0.3048 * z) ** 0.75, 0.25), 1.8)
    if t == 9:
        v = min(max(3.4 * math.exp(-0.085 * 0.3048 * z), 0.25), 3.0)
    return v


# ---------------------------------------------------------------- method set 2 (2018)
PA_2018 = 2116.2


def rational_sand(smid, n, phi_entered):
    """sigma'p, OCR, phi', K0 (at most Kp), beta and f (psf) of a sand step."""
    sp = 0.47 * PA_2018 * max(n, 0.0) ** 0.6
    if smid <= 0:
        return dict(sp=sp, ocr=1.0, phi=phi_entered if phi_entered >= 1e-5 else 0.0, k0=0.0,
                    beta=0.0, f=0.0)
    ocr = max(sp / smid, 1.0)
    if phi_entered >= 1e-5:
        phi = phi_entered
    else:
        n1 = max(n, 0.0) * min(math.sqrt(PA_2018 / smid), 2.0)
        phi = max(27.5 + 9.2 * math.log10(n1), 0.0) if n1 > 0 else 0.0
        if n <= 0:
            return dict(sp=sp, ocr=ocr, phi=phi, k0=0.0, beta=0.0, f=0.0)
    sinp = math.sin(math.radians(phi))
    k0 = min((1 - sinp) * ocr ** sinp, math.tan(math.radians(45 + phi / 2)) ** 2)
    beta = k0 * math.tan(math.radians(phi))
    return dict(sp=sp, ocr=ocr, phi=phi, k0=k0, beta=beta, f=beta * smid)


def rational_alpha(su):
    return 1.0 if su <= 0 else min(0.30 + 0.17 * PA_2018 / su, 1.0)


def interp(lay, name, z):
    t, b = lay.p[name]
    return t + (b - t) * (z - lay.top) / (lay.bot - lay.top)


def rock_interp(lay, name, z):
    """Rock strength, concrete strength, spacing and socket diameter: the stored values at
    the layer's ends, in between the interpolation, never below both ends (then the top)."""
    t, b = lay.p[name]
    if abs(z - lay.top) <= 1e-4:
        return t
    if abs(z - lay.bot) <= 1e-4:
        return b
    v = interp(lay, name, z)
    return t if v < t and v < b else v


def overburden_at_topleng(prob, holder):
    """The weight of all the ground above TOPLENG: every layer part above it (split at the
    water table), its length times the mean unit weight of its ends, submerged below the
    table (never below 0)."""
    topleng, wtd = prob["topleng"], prob["wtd"]
    sigma = 0.0
    for lay in prob["layers"]:
        bot = min(lay.bot, topleng)
        if bot > lay.top and "gamma" in lay.p:
            split = min(max(wtd, lay.top), bot)
            for a, b in ((lay.top, split), (split, bot)):
                if b > a:
                    mean = (interp(lay, "gamma", a) + interp(lay, "gamma", b)) / 2
                    sigma += (b - a) * (max(mean - 62.4, 0.0) if a >= wtd else mean)
        if lay is holder:
            break
    return sigma


# ---------------------------------------------------------------- charts
B_CURVE = ([0, 2, 4, 6, 10, 15, 20], [0, 32, 34, 36, 38, 42, 45])
A_CURVE = ([6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55], [30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45])
C_CURVE = ([10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90],
           [31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44])


def lin(curve, x):
    xs, ys = curve
    if x <= xs[0]:
        return ys[0]
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


def phi_from_n(n, sigma_psf):
    s = sigma_psf / 144.0
    if s <= 20:
        if n < 6:
            b = lin(B_CURVE, n)
            return b - (b - 30) * s / 20
        if n <= 20:
            b, a = lin(B_CURVE, n), lin(A_CURVE, n)
            return b - (b - a) * s / 20
        if n <= 55:
            a = lin(A_CURVE, n)
            return a + (45 - a) * (20 - s) / 20
        return 45.0
    if s < 40:
        if n <= 6:
            return 30 * n / 6
        if n < 10:
            return 30 + (n - 6) * 2 / 4
        if n <= 55:
            a, c = lin(A_CURVE, n), lin(C_CURVE, n)
            return a - (a - c) * (s - 20) / 20
        if n <= 90:
            c = lin(C_CURVE, n)
            return c + (45 - c) * (40 - s) / 20
        return 45.0
    if n <= 10:
        return 30 * n / 10
    return lin(C_CURVE, n) if n <= 90 else 44.0


def family(params, abscissa, curves, p, x):
    def curve_at(k):
        return lin((abscissa, curves[k]), x)
    if p <= params[0]:
        return curve_at(0)
    for k in range(1, len(params)):
        if p <= params[k]:
            lo, hi = curve_at(k - 1), curve_at(k)
            return lo + (hi - lo) * (p - params[k - 1]) / (params[k] - params[k - 1])
    return curve_at(len(params) - 1)


SLUMP = ([0, 13.12, 26.25, 39.37], [5.0, 6.89, 8.86],
         [[1.0, 1.0, 1.0], [0.52, 0.96, 1.0], [0.47, 0.75, 1.0], [0.35, 0.65, 0.9]])
ALPHA = ([1, 2, 3, 4, 5, 6, 7], [10415, 20830, 41660, 62490, 83320, 104150],
         [[0.2, 0.145, 0.107, 0.085, 0.07, 0.066], [0.34, 0.235, 0.16, 0.14, 0.118, 0.1],
          [0.45, 0.3, 0.208, 0.16, 0.14, 0.122], [0.5, 0.36, 0.245, 0.185, 0.155, 0.14],
          [0.5, 0.4, 0.26, 0.21, 0.16, 0.15], [0.5, 0.44, 0.275, 0.22, 0.168, 0.153],
          [0.5, 0.47, 0.29, 0.225, 0.172, 0.156]])
EM_CLOSED = ([20, 50, 70, 100], [0.05, 0.15, 0.7, 1.0])
EM_OPEN = ([20, 50, 70, 100], [0.05, 0.1, 0.3, 0.6])
N_CHART = ([400, 500, 600, 1000, 1500, 2000, 3000, 4000], [5, 14, 24, 28, 36, 48],
           [[0.5, 0.5, 0.472, 0.458, 0.43, 0.4], [0.5, 0.48, 0.42, 0.4, 0.36, 0.3],
            [0.5, 0.45, 0.375, 0.345, 0.29, 0.21], [0.46, 0.38, 0.29, 0.26, 0.18, 0.08],
            [0.42, 0.35, 0.255, 0.22, 0.15, 0.05], [0.405, 0.375, 0.145, 0.11, 0.04, 0.018],
            [0.4, 0.24, 0.075, 0, 0, 0], [0.4, 0.22, 0, 0, 0, 0]])
JOINTING = ([0.02, 0.05, 0.1, 0.3, 0.5, 1.0], [0.3, 0.45, 0.55, 0.7, 0.8, 1.0])


# ---------------------------------------------------------------- weak rock / geomaterial
def weak_rock(prob, st, lay, z, wt_ratio=0.05):
    """Weak-rock method at a step (or a curve point): returns (s psf, qb tons, details)."""
    layers = prob["layers"]
    first = next(l for l in layers if l.soil in WEAK_ROCK_SOCKET)
    ls = max(z - lay.top, first.p["bds"][1])
    if ls < 0:
        ls = 1.0
    slump = interp(lay, "slump", z) * (1000 / 25.4 if prob["si"] else 1.0)
    rqd = interp(lay, "rqd", z)
    phirc = interp(lay, "phirc", z) * 3.1416 / 180
    qu = rock_interp(lay, "qur", z)
    ds = st["ratio_d"] * rock_interp(lay, "bds", z)
    st["el_samples"].append(interp(lay, "el", z))
    ei = sum(st["el_samples"]) / len(st["el_samples"])
    cond = int(lay.p["cond"][0])
    zc = min((first.top + st["design_depth"]) / 2, 40.0)
    m = family(SLUMP[0], SLUMP[1], SLUMP[2], zc, slump)
    sn = 150 * m * zc
    alpha = family(ALPHA[0], ALPHA[1], ALPHA[2], sn / 2115.7, qu)
    fa0 = 0.5 * qu if cond in (1, 3) else alpha * qu * math.tan(phirc) / math.tan(0.5236)
    ratio = lin(EM_CLOSED if cond in (1, 2) else EM_OPEN, rqd)
    fa = fa0 * lin(JOINTING, ratio)
    em = ratio * ei
    n = sn / qu if cond in (1, 3) else family(N_CHART[0], N_CHART[1], N_CHART[2], em * 2000 / sn, qu / 2115.7)
    if em <= 0 or prob["ec_tsf"] <= 0:
        # no modulus (a running mean that a modulus extrapolated below the layer has driven
        # to 0 or below): theta takes its limit 0 and the socket has no base, the engine's
        # rule for a modulus of 0
        return None, None, dict(fa=fa, n=n, theta=0.0, qb_psf=0.0, ds=ds)
    lam = ls / ds
    e = prob["ec_tsf"] / em
    omega = 1.14 * math.sqrt(lam) - 0.05 * (math.sqrt(lam) - 1) * math.log10(e) - 0.44
    gamma = 0.37 * math.sqrt(lam) - 0.15 * (math.sqrt(lam) - 1) * math.log10(e) + 0.13
    wt = wt_ratio * ds
    theta = em * 2000 * omega * wt / (ls * 3.1416 * gamma * fa)
    kf = weak_rock_kf(theta, n)
    s = fa * kf if cond in (1, 3) else fa
    qb = 0.0
    if gamma > 0:
        em_kpa, ls_mm, wt_mm = em * 2 * 47.88, ls * 12 * 25.4, wt * 12 * 25.4
        bracket = 200 * (math.sqrt(lam) - omega) * (1 + lam) / (math.pi * ls_mm * gamma)
        # a negative bracket has no real power: the base of the step is taken as 0
        if bracket >= 0:
            qb = 0.0134 * em_kpa * (lam / (1 + lam)) * bracket ** 0.67 * wt_mm ** 0.67
            qb = min(qb * 20.88, 2.5 * qu)
    return s, qb * ds * ds * 0.7854 / 2000, dict(fa=fa, n=n, theta=theta, kf=kf, qb_psf=qb, ds=ds,
                                                 ls=ls, em=em, ei=ei)


def layer_mid_stress(prob, lay):
    s = 0.0
    for l in prob["layers"]:
        if l is lay:
            break
        s += (l.bot - l.top) * sum(l.p.get("gamma", (0.0, 0.0))) / 2  # rock: no weight
    mid = (lay.top + lay.bot) / 2
    s += (lay.bot - lay.top) / 2 * sum(lay.p["gamma"]) / 2
    if prob["wtd"] < mid:
        s -= 62.4 * (mid - prob["wtd"])
    return s


def within_stress_zone(z, design_depth, ds):
    """Above the design depth plus two socket diameters, where the geomaterial takes the stress
    at the depth itself; a depth within a millionth of that bottom counts as on it (outside),
    as the engine counts it, whose single precision can put the bottom a few bits either side
    of a whole foot."""
    bottom = design_depth + 2 * ds
    return z < bottom - 1e-6 * abs(bottom)


def geomaterial(prob, st, lay, z, sigma):
    ds = st["ratio_d"] * rock_interp(lay, "bds", z)
    sp = sigma if within_stress_zone(z, st["design_depth"], ds) else layer_mid_stress(prob, lay)
    n = interp(lay, "n", z)
    if sp <= 0 or n <= 0:
        return 0.0, 0.0  # no stress or no blow count: no side and no base (with a warning)
    ocr = 0.2 * n * 2115.7 / sp
    phi = math.atan((n / (12.2 + 20.3 * sp / 2115.7)) ** 0.34)
    k0 = (1 - math.sin(phi)) * ocr ** math.sin(phi)
    s = sp * k0 * math.tan(0.75 * phi)
    qmax = 2.1459 * sp * ocr ** 0.8
    return s, qmax * 3.1416 * ds * ds / 4 / 2000


# ---------------------------------------------------------------- one diameter pass
def angle_base(area, phi):
    """Sand base by the friction angle (degrees), tons; 1e-5 at 30 degrees or less."""
    if phi <= 30:
        return 1e-5
    if phi <= 36:
        return area * 2.667 * (phi - 30)
    if phi <= 41:
        return area * (4.8 * (phi - 36) + 16)
    return area * 40


def rnd(x):
    return math.floor(x + 0.5)


def run_pass(prob, d, notes=None):
    notes = notes if notes is not None else []
    topleng, wtd = prob["topleng"], prob["wtd"]
    ratio = prob["ratio"]
    belled = int(ratio) != 0
    bb = ratio * d if belled else d
    area = PI * bb * bb / 4
    stem_area = PI * d * d / 4
    toe = 0.25 if d <= 3.52 else 0.5
    hb = (bb - d) / (2 * math.tan(math.radians(prob["belangl"]))) + toe if belled else 0.0
    vb = (toe * area + PI * (hb - toe) / 3 * (bb * bb / 4 + d * d / 4 + bb * d / 4)) / 27 if belled else 0.0
    m = int(2 * bb)
    bs = rnd(prob["bs"])
    zone = bs + hb
    uplift = prob["direction"] == 2
    st = dict(ratio_d=d / prob["dstart"], el_samples=[],
              design_depth=prob["pdgh"] if prob["mode"] == 2 else 0.0)
    for lay in prob["layers"]:
        if lay.bot > topleng:
            lay.bot = rnd(lay.bot)
    for k in range(1, len(prob["layers"])):
        prob["layers"][k].top = prob["layers"][k - 1].bot
    side = fside = 0.0
    table = {}
    base = {}
    mark = {}
    steps = []
    sigma = 0.0
    for lay in prob["layers"]:
        if lay.bot <= topleng:
            continue
        if lay.top <= topleng < lay.bot and topleng > 0:
            sigma = overburden_at_topleng(prob, lay)
        zc = max(lay.top, topleng)
        for i in range(1, int(lay.bot - int(zc)) + 1):
            z = zc + i
            t = lay.soil
            if prob["mode"] == 1 and t in (5, 6):
                st["design_depth"] = (lay.top + lay.bot) / 2 + topleng
            gamma = interp(lay, "gamma", z) if "gamma" in lay.p else 0.0
            wgt = max(gamma - 62.4, 0.0) if wtd < z else gamma
            sigma += wgt
            smid = sigma - 0.5 * wgt
            coef = interp(lay, "coef", z) if "coef" in lay.p else 0.0
            n = interp(lay, "n", z) if "n" in lay.p else 0.0
            if lay.flagged:
                if t == 1 and lay.kopt > 1:
                    coef = 1.5 - 0.135 * math.sqrt(z)
                    if 0 < n < 15:
                        coef *= n / 15
                coef = min(max(coef, 0.25), 1.2)
                if t in (8, 9):
                    coef = default_coef(lay, z, n, 0)
                    if n <= 25:
                        notes.append(("N<=25", z))
            phi = 0.0
            qb_special = 0.0
            rational = prob["methodset"] == 2 and lay.flagged and t in (1, 2)
            if rational and t == 1:
                r2 = rational_sand(smid, n, interp(lay, "phi", z))
                phi, coef = r2["phi"], r2["beta"]
                s = sigma * math.tan(math.radians(phi)) + interp(lay, "cu", z)
            elif t in (1, 2, 3):
                phi = interp(lay, "phi", z)
                c = interp(lay, "cu", z)
                if t == 1 and phi < 1e-5:
                    phi = phi_from_n(n, sigma)
                s = sigma * math.tan(math.radians(phi)) + c
                if t == 2 and c < 1e-5:
                    s = n * 0.1 * 2000
                if t == 3 and c < 1e-5:
                    s = n * 2000 / 53
            elif t in (4, 7):
                q = min(rock_interp(lay, "qur", z), rock_interp(lay, "qucon", z))
                if q <= 40320:
                    s, coef = q, 0.15
                else:
                    s, coef = 144 * math.sqrt(q / 144), 2.5
                if t == 4 and not uplift and q > 144000:
                    s = 0.0
                st["rock_q"] = q
            elif t == 5:
                s, qb_special = geomaterial(prob, st, lay, z, sigma)
            elif t == 6:
                s, qb_special, _ = weak_rock(prob, st, lay, z)
            else:
                s = 0.0
            if rational and t == 2:
                coef = rational_alpha(s)
            if uplift:
                s *= prob["uplift"]
                if ratio > 1:
                    s *= ratio
            if rational and t == 1:
                f = smid / 2000 * (prob["uplift"] if uplift else 1.0) * coef
            elif lay.kopt >= 2 and t in (1, 8, 9):
                sv = smid / 2000 * (prob["uplift"] if uplift else 1.0)
                f = sv * coef
                if t in (1, 8):
                    f = min(f, 2.1)
            elif t in (5, 6):
                f = s / 2000
            else:
                f = s * coef / 2000
            lim = interp(lay, "tranlm", z) / 2000
            if lim > 0.0001 and f > lim:
                f = lim
            if t in (4, 5, 6, 7):
                ds = st["ratio_d"] * rock_interp(lay, "bds", z)
                per = PI * ds if ds >= 0.001 else PI * d
            else:
                per = PI * d
            side += f * per
            fside += f * per * lay.phis
            # base at the step
            if t in (2, 3):
                nc = interp(lay, "nc", z)
                cu = interp(lay, "cu", z)
                if nc <= 1e-9:
                    # Nc entered as 0 at one end only: from the strength, with the depth ratio
                    # of the tip this step serves
                    if cu <= 500:
                        nc = 6.5
                    elif cu <= 1000:
                        nc = 6.5 + 1.5 * (cu - 500) / 500
                    elif cu <= 2000:
                        nc = 8 + (cu - 1000) / 1000
                    else:
                        nc = 9.0
                    ratio_tip = rnd(z + zone) / bb
                    if ratio_tip < 3:
                        nc *= 0.666667 * (1 + ratio_tip / 6)
                su = cu / 2000 if max(lay.p["cu"]) > 1e-5 else n / 10
                fr = 1.0
                if bb > 6.25:
                    b_ = min(max(0.45 * math.sqrt(2 * su), 0.5), 1.5)
                    a_ = min(0.0071 + 0.0021 * z / bb, 0.015)
                    fr = min(2.5 / (2.5 * b_ + 12 * bb * a_), 1.0)
                q = nc * su
                if t == 2:
                    q = min(q, 40.0)
                qb = area * q * fr
            elif t in (4, 7):
                qu = rock_interp(lay, "qur", z)
                sp = rock_interp(lay, "cs", z)
                th = interp(lay, "disct", z)
                ds = st["ratio_d"] * rock_interp(lay, "bds", z)
                ksp = (3 + sp / ds) / (10 * math.sqrt(1 + 300 * th / sp))
                qb = 3 * (qu / 2000) * ksp * 0.7854 * ds * ds
                if t == 4 and st["rock_q"] <= 144000:
                    qb = 0.0
            elif t == 1 and prob["methodset"] == 2:
                # 0.6 N60 up to 30 tsf, or the angle rule when N60 is 0 and an angle is
                # entered at the bottom; no reductions
                if n <= 0 and lay.p["phi"][1] > 1e-5:
                    qb = angle_base(area, phi)
                else:
                    qb = area * min(max(0.6 * n, 0.0), 30.0)
            elif t in (1, 8, 9):
                tiny = False
                if t != 1 or lay.p["phi"][1] <= 1e-5:
                    q = 0.6 * n
                    if n >= 75 or q > 45:
                        q = 45.0
                    qb = area * q
                else:
                    qb, tiny = angle_base(area, phi), phi <= 30
                if prob["tipopt"] == 1:
                    if bb > 4.17 and not tiny:
                        qb *= 50 / (12 * bb)
                    if z < 10 * bb:
                        qb *= z / (10 * bb)
            else:
                qb = qb_special
            qmax = interp(lay, "qmax", z) / 2000
            if qmax < -1e-6:
                qb = abs(qmax) * area
            if qmax < qb / area:
                qb = abs(qmax) * area
            if uplift:
                qb = 0.0
            lt = rnd(z + zone)
            # the step base resistance is kept with the tip depth the step serves; the soil
            # depth z + k below a tip at z lies at that index + k
            base[lt] = qb
            mark[lt] = 0.0 if t in (4, 7) else 1.0
            table[lt] = dict(side=side, fside=fside, f=f, length=lt,
                             volume=(lt - hb) * stem_area / 27 + vb)
            steps.append(dict(z=z, f=f, qb=qb, sigma=sigma, phi=phi, coef=coef, layer=lay, per=per))
    # results per length
    deepest = max(table) if table else -1  # nothing stepped: no row
    first = rnd(topleng + bs + hb) + 1  # BS rounded for the pass
    last = deepest - m - rnd(zone) - 1
    rows = []
    fsb = 1.0 if uplift else prob["fsb"]
    for lt in range(first, last + 1):
        if d < 1:
            qb = base[lt + 1 + rnd(zone)]
        else:
            num = den = 0.0
            last_soil = None
            for k in range(1, m + 1):
                r = (k - 1) / m
                w = 0.6 * r / 0.5 if r <= 0.5 else 0.6 * (2 - r) / 1.5
                at = lt + k + rnd(zone)
                q = base[at]
                if mark[at] == 1.0:
                    last_soil = q
                elif mark[lt + 1 + rnd(zone)] == 1.0:
                    q = last_soil
                num += w * q
                den += w
            qb = num / den
        rec = table.get(lt, {})
        qs = rec.get("side", 0.0)
        length = rec.get("length", lt)
        # the most recent stored volume above 0.01 cu yd at or above the index
        vol = next((table[i]["volume"] for i in range(lt, -1, -1)
                    if i in table and table[i]["volume"] > 0.01), 0.0)
        tip = next(l for l in prob["layers"] if l.bot > length)
        fqb = qb * tip.phib
        if uplift:
            wt = vol * 27 * 150 / 2000
            if wtd < length:
                wt -= 0.0312 * (length - wtd) * d * d * 0.7854
            qb = fqb = wt
        qu = qb + qs
        row = dict(length=length, volume=vol, qs=qs, qb=qb, qu=qu, qbd=qb / fsb + qs,
                   qdn=qb / fsb + qs / prob["fst"], quv=qu / vol if vol > 0 else 0.0, fqs=rec.get("fside", 0.0),
                   fqb=fqb, tip=tip)
        row["fqu"] = row["fqs"] + row["fqb"]
        rows.append(row)
        # specify-load: the factored capacity under LRFD, QDN under ASD
        capacity = row["fqu"] if prob["method"] == 1 else row["qdn"]
        if prob["mode"] == 1 and capacity > prob["pdgh"]:
            row["design"] = True
            break
        if prob["mode"] == 2 and length >= prob["pdgh"]:
            row["design"] = True
            break
    return dict(rows=rows, b=bb, hb=hb, vb=vb, m=m, zone=zone, steps=steps, base=base, st=st,
                table=table, notes=notes)


FORCES = ("qs", "qb", "qu", "qbd", "qdn", "fqs", "fqb", "fqu")


def display(prob, row):
    """A row in display units (SI: m, cubic metres, kN)."""
    out = dict(row)
    if prob["si"]:
        out["length"] = row["length"] / FT_PER_M
        out["volume"] = row["volume"] / CY_PER_M3
        for k in FORCES:
            out[k] = row[k] / TON_PER_KN
        out["quv"] = row["quv"] / (TON_PER_KN / CY_PER_M3)
    return out


COLUMNS = ("qs", "qb", "qu", "qbd", "qdn", "fqs", "fqb", "fqu", "quv", "volume")


def increment_table(prob, rows, hb_ft=None):
    """The output-increment rows written to the report (mode 2), in display units."""
    disp = [display(prob, r) for r in rows]
    step = prob["incr"]
    lmax = disp[-1]["length"]
    out = []
    div = FT_PER_M if prob["si"] else 1.0
    top_bs = (prob["topleng"] + prob["bs"]) / div
    hb = (run_geometry_hb(prob) if hb_ft is None else hb_ft) / div
    for k in range(1, int(lmax / step + 1) + 1):
        x = k * step
        if x > lmax + 1e-9:
            break
        if x < disp[0]["length"] - 1e-9:
            continue  # no row is made up above the first computed length
        if len(disp) == 1:
            row = {c: disp[0][c] for c in COLUMNS}
        else:
            r = next((i for i in range(1, len(disp)) if disp[i]["length"] >= x - 1e-9), len(disp) - 1)
            a, b = disp[r - 1], disp[r]
            frac = (x - a["length"]) / (b["length"] - a["length"])
            row = {c: a[c] + (b[c] - a[c]) * frac for c in COLUMNS}
        row["length"] = x
        row["fqu"] = row["fqs"] + row["fqb"]
        if x >= top_bs - 1e-9 and x > top_bs + hb + 1e-9:
            if not (prob["si"] and prob["mode"] == 2 and x > prob["pdgh"] / div + 1e-9):
                out.append(row)
    return out


def run_geometry_hb(prob):
    d = prob["dstart"]
    if int(prob["ratio"]) == 0:
        return 0.0
    bb = prob["ratio"] * d
    toe = 0.25 if d <= 3.52 else 0.5
    return (bb - d) / (2 * math.tan(math.radians(prob["belangl"]))) + toe


def printed(prob, row):
    """The eight printed values of a report row."""
    if prob["method"] == 1:
        tail = (row["fqs"], row["fqb"], row["fqu"])
    else:
        tail = (row["qbd"], row["qdn"], row["quv"])
    return (row["length"], row["volume"], row["qs"], row["qb"], row["qu"]) + tail


def load(path):
    prob = read_vrd(path)
    prepare(prob)
    return prob


# ---------------------------------------------------------------- rock and geomaterial curves
def tip_layer(prob, depth):
    return next(l for l in prob["layers"] if l.bot > depth)


def design_depth(prob, res, design_row):
    """The design depth of the geomaterial and weak-rock curves and the layer holding it:
    the proposed length (specify-length), or the tip layer's mid-depth plus TOPLENG (specify-load)."""
    lay = tip_layer(prob, design_row["length"])
    if prob["mode"] == 2:
        return prob["pdgh"], lay
    return (lay.top + lay.bot) / 2 + prob["topleng"], lay


def geomaterial_curve(prob, res, design_row, use_layer_top=False):
    """Head load (tons) and movement (in) of a shaft tipped in intermediate geomaterial."""
    dd, lay = design_depth(prob, res, design_row)
    idx = prob["layers"].index(lay)
    ds = res["st"]["ratio_d"] * rock_interp(lay, "bds", dd)
    last = res["steps"][-1]
    sp = last["sigma"] if within_stress_zone(last["z"], dd, ds) else layer_mid_stress(prob, lay)
    n = interp(lay, "n", dd)
    nu = 0.4
    above_top = lay.top if use_layer_top or idx == 0 else prob["layers"][idx - 1].top
    ls = dd - above_top
    if ls < 0.0001:
        ls = lay.bot
    lam = ls / ds
    if lay.p["el"][1] > 0.001:
        # the entered modulus is held in tsf; the curve works in psf
        em = lay.p["el"][1] * 2000
        rho = sum(lay.p["el"]) / 2 / lay.p["el"][1]
    else:
        em = 46545.4 * n ** 0.82
        rho = lay.p["n"][0] / lay.p["n"][1]
    ocr = 0.2 * n * 2115.7 / sp
    phi = math.atan((n / (12.2 + 20.3 * sp / 2115.7)) ** 0.34)
    lam_r = 2.6 * prob["ec_tsf"] * 2000 / em
    zeta = math.log((0.25 + (2.5 * rho * (1 - nu) - 0.25) * 2.5) * 2 * lam)
    mul = math.sqrt(2 / (zeta * lam_r)) * 2 * lam
    t = math.tanh(mul)
    ip = 4 * (1 + nu) * (1 + 8 * t * lam / (2.5 * 3.1416 * (1 - nu) * lam_r * mul)) / (
        16 / (1 - nu) + 12.5664 * rho * t * lam / (zeta * mul))
    qs = design_row["qs"] * 2000
    p1 = qs / (1 - ip / ((1 + nu) * (1 - nu) * 2.5 * math.cosh(mul)))
    w1 = ip * p1 / (em * ds)
    qmax = 2.1459 * sp * ocr ** 0.8
    pt = qmax * 3.1416 * ds * ds / 4 + qs
    dw = (1 - nu) * (1 + nu) * (pt - p1) / ds / (0.4 * em)
    pts = [(p1 * i / 10 / 2000, w1 * i / 10) for i in range(1, 11)]
    pts += [(p1 / 2000 + (pt - p1) * k / 4 / 2000, w1 + dw * k / 4) for k in range(1, 5)]
    pts.append((pts[-1][0], 1.2 * (w1 + dw)))
    return [(load, mv * 12) for load, mv in pts]


def weak_rock_curve(prob, res, design_row, qa_tons):
    """Head load (tons) and movement (in) of a shaft tipped in weak rock (English problems)."""
    dd, lay = design_depth(prob, res, design_row)
    zs = next(l for l in prob["layers"] if l.soil in WEAK_ROCK_SOCKET).top
    # the engine holds both depths in single precision: a proposed length a conversion's
    # hair below the top of the rock leaves a socket of a few bits, which it keeps
    dd_single = prob.get("pdgh_single", single(dd)) if prob["mode"] == 2 else single(dd)
    ls = single(dd_single - single(zs))
    st = dict(res["st"])
    st["design_depth"] = dd
    # The running mean of the modulus takes one more sample at every point: the pass's own
    # samples, cleared once the proposed length is reached (specify-length mode).
    cleared = prob["mode"] == 2 and design_row.get("design")
    st["el_samples"] = [] if cleared else list(res["st"]["el_samples"])
    ec_psi = prob["ec_tsf"] * 2000 / 144
    out = []
    for i in range(1, 16):
        r = 0.00009 * 1.5 ** (i - 1) if i <= 12 else (0.0125, 0.025, 0.05)[i - 13]
        _, _, w = weak_rock_custom(prob, st, lay, dd, ls, r)
        ds = w["ds"]
        kf = weak_rock_kf(w["theta"], w["n"])
        ps = min(w["fa"] * kf * 3.1416 * ds * ls + qa_tons * 2000, design_row["qs"] * 2000)
        pb = 3.1416 * ds * ds * w["qb_psf"] / 4
        p = ps + pb
        wt = ds * r
        mv = 12 * wt + p * zs * 12 / (ec_psi * ds * ds * 0.7854 * 144)
        out.append((p / 2000, mv))
    return out


def weak_rock_kf(theta, n):
    """Kf: theta up to n, then the hyperbola towards 1; never below 0, n where the hyperbola
    has no meaning (n above 1)."""
    if theta <= n:
        return max(theta, 0.0)
    denominator = theta - 2 * n + 1
    if denominator <= 0:
        return n
    return max(n + (1 - n) * (theta - n) / denominator, 0.0)


def weak_rock_custom(prob, st, lay, z, ls, wt_ratio):
    """The weak-rock method at depth z with the socket length ls of the curve (its steps 2 to 11)."""
    first = next(l for l in prob["layers"] if l.soil in WEAK_ROCK_SOCKET)
    slump = interp(lay, "slump", z) * (1000 / 25.4 if prob["si"] else 1.0)
    rqd = interp(lay, "rqd", z)
    phirc = interp(lay, "phirc", z) * 3.1416 / 180
    qu = rock_interp(lay, "qur", z)
    ds = st["ratio_d"] * rock_interp(lay, "bds", z)
    st["el_samples"].append(interp(lay, "el", z))
    ei = sum(st["el_samples"]) / len(st["el_samples"])
    cond = int(lay.p["cond"][0])
    zc = min((first.top + st["design_depth"]) / 2, 40.0)
    m = family(SLUMP[0], SLUMP[1], SLUMP[2], zc, slump)
    sn = 150 * m * zc
    alpha = family(ALPHA[0], ALPHA[1], ALPHA[2], sn / 2115.7, qu)
    fa0 = 0.5 * qu if cond in (1, 3) else alpha * qu * math.tan(phirc) / math.tan(0.5236)
    ratio = lin(EM_CLOSED if cond in (1, 2) else EM_OPEN, rqd)
    fa = fa0 * lin(JOINTING, ratio)
    em = ratio * ei
    n = sn / qu if cond in (1, 3) else family(N_CHART[0], N_CHART[1], N_CHART[2], em * 2000 / sn, qu / 2115.7)
    if ls <= 0:
        # no socket length: theta without bound (Kf 1) and no base
        return None, None, dict(fa=fa, n=n, theta=max(n, 1.0) * 1e6, qb_psf=0.0, ds=ds)
    if em <= 0 or prob["ec_tsf"] <= 0:
        # no modulus (a running mean that a modulus extrapolated below the layer has driven
        # to 0 or below): theta takes its limit 0 and the socket has no base, the engine's
        # rule for a modulus of 0
        return None, None, dict(fa=fa, n=n, theta=0.0, qb_psf=0.0, ds=ds)
    lam = ls / ds
    e = prob["ec_tsf"] / em
    omega = 1.14 * math.sqrt(lam) - 0.05 * (math.sqrt(lam) - 1) * math.log10(e) - 0.44
    gamma = 0.37 * math.sqrt(lam) - 0.15 * (math.sqrt(lam) - 1) * math.log10(e) + 0.13
    wt = wt_ratio * ds
    theta = em * 2000 * omega * wt / (ls * 3.1416 * gamma * fa)
    em_kpa, ls_mm, wt_mm = em * 2 * 47.88, ls * 12 * 25.4, wt * 12 * 25.4
    # no base without a positive Gamma, nor where the formula's bracket is negative (it has
    # no real power there: the run notes say so and the base is 0)
    qb = 0.0
    if gamma > 0:
        bracket = 200 * (math.sqrt(lam) - omega) * (1 + lam) / (math.pi * ls_mm * gamma)
        if bracket >= 0:
            qb = 0.0134 * em_kpa * (lam / (1 + lam)) * bracket ** 0.67 * wt_mm ** 0.67
            qb = min(qb * 20.88, 2.5 * qu)
    return None, None, dict(fa=fa, n=n, theta=theta, qb_psf=qb, ds=ds)


RQD_FACTOR = ([0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100],
              [0.1, 0.105, 0.11, 0.12, 0.13, 0.14, 0.17, 0.2, 0.47, 0.73, 0.85, 1.0])
IP_LAMBDA = [0, 1, 2, 4, 5, 6, 8, 10, 12, 20]
IP_CURVES = {
    "A": [1.1, 0.5, 0.44, 0.395, 0.385, 0.375, 0.373, 0.37, 0.367, 0.365],
    "B": [1.1, 0.45, 0.35, 0.28, 0.26, 0.24, 0.23, 0.215, 0.205, 0.2],
    "C": [1.1, 0.43, 0.34, 0.255, 0.235, 0.21, 0.19, 0.18, 0.16, 0.155],
    "D": [1.1, 0.4, 0.33, 0.23, 0.21, 0.19, 0.16, 0.13, 0.11, 0.085],
}
TAU = {
    ("sand", 1): [0, 0.22, 0.4, 0.54, 0.67, 0.74, 0.82, 0.87, 0.9, 0.92, 0.93, 0.93, 0.93, 0.93, 0.92,
                  0.92, 0.92, 0.91, 0.91, 0.9, 0.9],
    ("sand", 2): [0, 0.45, 0.76, 0.9, 0.95, 0.98] + [1.0] * 15,
    ("clay", 1): [0, 0.29, 0.52, 0.7, 0.78, 0.84, 0.87, 0.89, 0.89, 0.88, 0.87, 0.86, 0.85, 0.84, 0.83,
                  0.82, 0.8, 0.78, 0.77, 0.76, 0.75],
    ("clay", 2): [0, 0.74, 0.92, 0.97, 1.0, 1.01, 1.02, 1.02, 1.02, 1.01, 1.01, 1.0, 1.0, 0.99, 0.98,
                  0.97, 0.96, 0.95, 0.94, 0.93, 0.92],
}


def influence(lam, e):
    def curve(name):
        if lam >= 20:
            if name == "A":
                return 0.385 if e < 10 else 0.365
            return IP_CURVES[name][-1]
        return lin((IP_LAMBDA, IP_CURVES[name]), lam)
    a, b, c, d = (curve(k) for k in "ABCD")
    if e < 10:
        return a
    if e < 50:
        return a - (e - 10) * (a - b) / 40
    if e < 100:
        return b - (e - 50) * (b - c) / 50
    if e < 5000:
        return c - (e - 100) * (c - d) / 4900
    return d


def tau(kind, pass_no, m):
    return lin(([i * 0.001 for i in range(21)], TAU[(kind, pass_no)]), m)


def rock_socket_curve(prob, res, design_row, side_at_layer_bottom):
    """Head load (tons) and movement (in) of pass 1 and pass 2 of the rock-socket curve.

    side_at_layer_bottom: per layer, the ultimate side resistance recorded at its last step."""
    layers = prob["layers"]
    depth = design_row["length"] if prob["mode"] == 2 else design_row["length"] - rnd(prob["bs"]) - res["hb"]
    tip = tip_layer(prob, design_row["length"])  # the layer holding the design length
    ti = layers.index(tip)
    c = sum(1 for l in layers[:ti + 1] if l.soil in ROCK_ZONE)
    top_index = ti - c  # the layer whose bottom is the top of the rock zone
    zr = layers[top_index].bot if top_index >= 0 else 0.0
    ls = depth - zr
    zone = layers[top_index + 1:ti + 1]
    if ls < 0.0001:
        # a tip at or above the top of the rock: a shaft bearing on the rock, no socket
        ls = 0.0
        ei = sum(tip.p["el"]) / 2
        rqd = sum(tip.p.get("rqd", (0.0, 0.0))) / 2
    else:
        # each zone layer counts down to the recorded depth only
        def thickness(l):
            return max(min(l.bot, depth) - l.top, 0.0)
        ei = sum(thickness(l) * sum(l.p.get("el", (0.0, 0.0))) / 2 for l in zone) / ls
        rqd = sum(thickness(l) * sum(l.p.get("rqd", (0.0, 0.0))) / 2 for l in zone) / ls
    d = prob["dstart"] * res["st"]["ratio_d"]
    ds = res["st"]["ratio_d"] * tip.p["bds"][0]
    if ds <= 0:
        return [[(0.0, 0.0)] * 15] * 2  # no socket diameter: no curve (zeros, with a warning)
    lam = ls / ds
    side_zr = side_at_layer_bottom[top_index] if top_index >= 0 else 0.0
    # the side above the zone is at most the design row's QS; the layers above scale alike
    pa = min(side_zr, design_row["qs"])
    scale = pa / side_zr if side_zr > pa else 1.0
    pz = design_row["qb"] + design_row["qs"] - pa
    em = ei * lin(RQD_FACTOR, rqd)
    ec = prob["ec_tsf"]
    # a zone without modulus (soil counted into it) carries no socket load: e is infinite
    ip = influence(lam, ec / em if em > 0 else math.inf)
    curves = []
    previous = [0.0] * 15
    for pass_no in (1, 2):
        pts = []
        for i in range(1, 16):
            r = 0.00018 * 1.5 ** (i - 1) if i <= 12 else (0.025, 0.05, 0.1)[i - 13]
            p = min(r * ds * ds * em / ip, pz)  # the zone plunges at pz, r goes on
            wz = ls * p / (ec * 0.7854 * ds * ds) + r * ds
            m = previous[i - 1]
            pu = pa * m / 0.017 if m <= 0.017 else pa
            head_mv = zr * pu / (ec * 0.7854 * ds * ds) + wz
            head_load = pu + p
            if top_index >= 0:  # soil above the zone (rock from the surface: none)
                m0 = head_mv / d
                mb, pb = m0, p
                for k in range(top_index, -1, -1):
                    lay = layers[k]
                    t = lay.bot - lay.top
                    qi = scale * (side_at_layer_bottom[k] - (side_at_layer_bottom[k - 1] if k > 0 else 0.0))
                    kind = "sand" if lay.soil in (1, 8, 9) else "clay"
                    kb = tau(kind, pass_no, mb)
                    pt = pb + qi * kb
                    while True:
                        mt = mb + t * pt / (0.7854 * d * d * ec * d)
                        kt = tau(kind, pass_no, mt)
                        new = pb + qi * (kb + kt) / 2
                        done = qi == 0 or abs(new - pt) <= 0.1 * qi * kb
                        pt = new
                        if done:
                            break
                    mb, pb = mt, pt
                head_load = pb
                head_mv = ds * m0 + d * (mb - m0)
            pts.append((head_load, head_mv))
        previous = [mv for _, mv in pts]
        curves.append([(load, mv * 12) for load, mv in pts])
    return curves


# ---------------------------------------------------------------- soil load-settlement (t-z)
SIDE_Z = {"cohesive": [0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.02],
          "cohesionless": [0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.1]}
SIDE_T = {("cohesive", 1): [0.51, 0.72, 0.9, 0.925, 0.945, 0.955, 0.925, 0.9, 0.835],
          ("cohesive", 2): [0.74, 0.92, 0.97, 1.01, 1.02, 1.02, 1.0, 0.96, 0.92],
          ("cohesive", 3): [0.29, 0.52, 0.7, 0.84, 0.87, 0.89, 0.85, 0.8, 0.75],
          ("cohesionless", 1): [0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95],
          ("cohesionless", 2): [0.45, 0.76, 0.9, 0.98, 1.0, 1.0, 1.0, 1.0, 1.0],
          ("cohesionless", 3): [0.22, 0.4, 0.54, 0.74, 0.82, 0.9, 0.93, 0.92, 0.9]}
BASE_Z = [0.005, 0.01, 0.015, 0.025, 0.03, 0.04, 0.05, 0.07, 0.1]
BASE_Q = {("cohesionless", 1): [0.175, 0.345, 0.485, 0.64, 0.73, 0.88, 1.015, 1.195, 1.46],
          ("cohesionless", 2): [0.25, 0.48, 0.67, 0.76, 0.84, 0.96, 1.08, 1.28, 1.61],
          ("cohesionless", 3): [0.1, 0.21, 0.3, 0.52, 0.62, 0.8, 0.95, 1.11, 1.32],
          ("cohesive", 1): [0.395, 0.56, 0.7, 0.865, 0.9, 0.95, 0.97, 0.98, 0.991],
          ("cohesive", 2): [0.59, 0.75, 0.86, 0.96, 0.98, 0.995, 0.995, 0.994, 0.992],
          ("cohesive", 3): [0.2, 0.37, 0.54, 0.77, 0.82, 0.9, 0.94, 0.97, 0.99]}


def table_at(depths, values, x):
    """First entry (from the second) deeper than x with the one before it; averaged when the
    two depths coincide; the line of the last two extended below the last entry."""
    for i in range(1, len(depths)):
        if depths[i] > x:
            break
    else:
        i = len(depths) - 1
    d0, d1, v0, v1 = depths[i - 1], depths[i], values[i - 1], values[i]
    if d1 <= d0:
        return (v0 + v1) / 2
    return v0 + (v1 - v0) * (x - d0) / (d1 - d0)


def curve_at(points, w):
    if w <= points[0][0]:
        return points[0][1]
    for i in range(1, len(points)):
        if points[i][0] >= w:
            (z0, t0), (z1, t1) = points[i - 1], points[i]
            return t0 + (t1 - t0) * (w - z0) / (z1 - z0)
    return points[-1][1]


def soil_settlement(prob, res, pass_no, earlier=None):
    """Top load (tons), top movement (in), tip load, tip movement for the 15 tip movements.

    earlier: the step tables of the earlier diameter passes of the run, merged by index."""
    rows = res["rows"]
    d_ft = prob["dstart"] * res["st"]["ratio_d"]
    design = rows[-1]
    zone_ft = res["hb"] + rnd(prob["bs"])
    length_ft = design["length"] - zone_ft if prob["mode"] == 1 else design["length"]
    qb = design["qb"] * 2000
    nseg = len(rows)
    ec = prob["ec"] / 6.894 if prob["si"] else prob["ec"]
    d, db, L, zone = d_ft * 12, res["b"] * 12, length_ft * 12, zone_ft * 12
    area = PI * res["b"] ** 2 / 4
    # the layer records of the stepping: first and last step of every layer
    entries = []
    for lay in prob["layers"]:
        steps = [s for s in res["steps"] if s["layer"] is lay]
        if steps:
            first, last = steps[0], steps[-1]
            entries.append((lay.soil, first["z"], first["f"], first["qb"] / area,
                            last["z"], last["f"], last["qb"] / area))
        else:
            entries.append((lay.soil, lay.top, 0.0, 0.0, lay.bot, 0.0, 0.0))
    depths, fvals = [], []
    for _, zt, ft, _, zb, fb, _ in entries:
        depths += [zt * 12, zb * 12]
        fvals += [ft * 2000 / 144, fb * 2000 / 144]
    # nodes
    nodes = []
    prev_bottom = None
    for k, (soil, zt, _, _, zb, _, _) in enumerate(entries):
        t, b = zt * 12, zb * 12
        # a layer recorded with no thickness is given 0.1 in first, by its own top; only
        # then does its top become the adjusted bottom of the layer above
        if b - t < 1e-12:
            b = t + 0.1
        if prev_bottom is not None:
            t = prev_bottom
        prev_bottom = b
        n1, n3 = t, (t + b) / 2
        n2, n5 = (n1 + n3) / 2, b - 0.01
        n4 = (n3 + n5) / 2
        if k > 0:
            n1 = t + 12.01
        nodes += [(x, soil) for x in (n1, n2, n3, n4, n5)]
    # the driver's length table (index 0 .. last row): length and f stored at each index
    last_index = rnd(design["length"])
    lengths, lf = [], []
    first_index = rnd(rows[0]["length"])
    for i in range(0, last_index + 1):
        rec = res["table"].get(i)
        if rec is None and earlier is not None:
            rec = earlier.get(i)  # what an earlier diameter pass stepped at this index
        if rec is None and i >= first_index:
            rec = dict(length=i, f=0.0)
        lengths.append((rec["length"] if rec else 0.0) * 12)
        lf.append((rec["f"] if rec else 0.0) * 2000 / 144)
    curves = []
    for k, (x, soil) in enumerate(nodes):
        tmax = table_at(depths, fvals, x)
        if k < len(nodes) - 1:
            tmax = table_at(lengths, lf, x) if x < lengths[-1] else lf[-1]
        kind = "cohesionless" if soil in COHESIONLESS else "cohesive"
        curves.append((x, [(0.0, 0.0)] + [(r * d, tt * tmax) for r, tt in
                                          zip(SIDE_Z[kind], SIDE_T[(kind, pass_no)])]))
    # the tip curve by the layer that holds the tip of the design shaft
    tip_kind = "cohesionless" if design["tip"].soil in COHESIONLESS else "cohesive"
    dt = max(d, db)
    tip = [(0.0, 0.0)] + [(r * dt, q * qb) for r, q in zip(BASE_Z, BASE_Q[(tip_kind, pass_no)])]
    stiff = [(0.0, 0.7854 * d * d * ec), (L - zone, 0.7854 * d * d * ec), (L, 0.7854 * db * db * ec)]
    moves = [0.00001, 0.00005, 0.0001, 0.005, 0.0075, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5]
    for f in (0.01, 0.025, 0.05):
        moves.append(f * d if f * d >= moves[-1] else 1.25 * moves[-1])

    def transfer(x, w):
        for i, (nd, pts) in enumerate(curves):
            if nd >= x:
                if nd == x or i == 0:
                    return curve_at(pts, w)
                n0, p0 = curves[i - 1]
                a, b = curve_at(p0, w), curve_at(pts, w)
                return a + (b - a) * (x - n0) / (nd - n0)
        return curve_at(curves[-1][1], w)

    def stiffness(x):
        return table_at([p[0] for p in stiff], [p[1] for p in stiff], x)

    out = []
    for zt in moves:
        if zt > tip[-1][0]:
            qt = tip[-1][1] * zt / tip[-1][0]
        else:
            qt = curve_at(tip, zt)
        q, z = qt, zt
        dz = L / nseg
        for s in range(1, nseg + 1):
            x = L - dz / 2 - (s - 1) * dz
            w = z
            for _ in range(200):
                # a midpoint on the top of the bottom zone (within a millionth of the
                # length, beyond the rounding of either calculation) still carries side
                t = 0.0 if x > L - zone + 1e-6 * L else transfer(x, w)
                dq = t * 3.1416 * d * dz
                qs = q + dq
                ea = stiffness(x)
                shorten = dz * (q + dq / 2) / ea
                w_new = z + ((q + (q + qs) / 2) / 2) * (dz / 2) / ea
                settled = abs(w_new - w) <= 0.0001
                w = w_new
                if settled:
                    break
            z, q = z + shorten, qs
        out.append((q / 2000, z, qt / 2000, zt))
    return out
