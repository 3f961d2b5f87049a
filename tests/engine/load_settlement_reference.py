#!/usr/bin/env python3
"""Reference calculation of the soil load-transfer (t-z) march, written from the method's
formulas in double precision. It prints the expected results used by load_settlement_test.cpp.

Usage: python3 load_settlement_reference.py
"""
import math

SIDE_Z = {
    "cohesive": [0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.02],
    "cohesionless": [0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.1],
}
SIDE_T = {
    ("cohesive", 1): [0.51, 0.72, 0.9, 0.925, 0.945, 0.955, 0.925, 0.9, 0.835],
    ("cohesive", 2): [0.74, 0.92, 0.97, 1.01, 1.02, 1.02, 1.0, 0.96, 0.92],
    ("cohesive", 3): [0.29, 0.52, 0.7, 0.84, 0.87, 0.89, 0.85, 0.8, 0.75],
    ("cohesionless", 1): [0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95],
    ("cohesionless", 2): [0.45, 0.76, 0.9, 0.98, 1.0, 1.0, 1.0, 1.0, 1.0],
    ("cohesionless", 3): [0.22, 0.4, 0.54, 0.74, 0.82, 0.9, 0.93, 0.92, 0.9],
}
BASE_Z = [0.005, 0.01, 0.015, 0.025, 0.03, 0.04, 0.05, 0.07, 0.1]
BASE_Q = {
    ("cohesionless", 1): [0.175, 0.345, 0.485, 0.64, 0.73, 0.88, 1.015, 1.195, 1.46],
    ("cohesionless", 2): [0.25, 0.48, 0.67, 0.76, 0.84, 0.96, 1.08, 1.28, 1.61],
    ("cohesionless", 3): [0.1, 0.21, 0.3, 0.52, 0.62, 0.8, 0.95, 1.11, 1.32],
    ("cohesive", 1): [0.395, 0.56, 0.7, 0.865, 0.9, 0.95, 0.97, 0.98, 0.991],
    ("cohesive", 2): [0.59, 0.75, 0.86, 0.96, 0.98, 0.995, 0.995, 0.994, 0.992],
    ("cohesive", 3): [0.2, 0.37, 0.54, 0.77, 0.82, 0.9, 0.94, 0.97, 0.99],
}


def interp(x0, y0, x1, y1, x):
    if x1 > x0:
        return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return 0.5 * (y0 + y1)


def curve_at(zs, ts, w):
    for i, z in enumerate(zs):
        if z >= w:
            if z == w or i == 0:
                return ts[i]
            return interp(zs[i - 1], ts[i - 1], z, ts[i], w)
    return ts[-1]


def run(case, bound):
    D = case["D"] * 12
    Db = case["Db"] * 12
    L = case["L"] * 12
    zone = case["zone"] * 12
    Qb = case["Qb"] * 2000
    Ec = case["Ec"]
    N = case["N"]
    layers = case["layers"]  # (type, top ft, bottom ft, f top tsf, f bottom tsf)
    psi = 2000 / 144
    table = []
    for (_, t, b, ft, fb) in layers:
        table += [(t * 12, ft * psi), (b * 12, fb * psi)]
    nodes = []
    prev = 0
    for i, (typ, t, b, _, _) in enumerate(layers):
        T, B = t * 12, b * 12
        if B - T < 1e-12:
            B = T + 0.1
        if i > 0:
            T = prev
        prev = B
        n1, n3 = T, (T + B) / 2
        n2, n5 = (n1 + n3) / 2, B - 0.01
        n4 = (n3 + n5) / 2
        if i > 0:
            n1 = T + 12.01
        for d in (n1, n2, n3, n4, n5):
            nodes.append([d, typ])
    length_table = [(l * 12, f * psi) for (l, f) in case["lengths"]]
    curves = []
    for k, (d, typ) in enumerate(nodes):
        tmax = None
        for j in range(1, len(table)):
            if table[j][0] > d:
                tmax = interp(table[j - 1][0], table[j - 1][1], table[j][0], table[j][1], d)
                break
        if tmax is None:
            tmax = interp(table[-2][0], table[-2][1], table[-1][0], table[-1][1], d)
        if k < len(nodes) - 1:
            v = None
            for j, (l, f) in enumerate(length_table):
                if l > d:
                    v = f if j == 0 else interp(length_table[j - 1][0], length_table[j - 1][1], l, f, d)
                    break
            tmax = v if v is not None else length_table[-1][1]
        kind = "cohesionless" if typ in (1, 8, 9) else "cohesive"
        zs = [0] + [r * D for r in SIDE_Z[kind]]
        ts = [0] + [r * tmax for r in SIDE_T[(kind, bound)]]
        curves.append((d, zs, ts))
    kind = "cohesionless" if case["tip_type"] in (1, 8, 9) else "cohesive"
    Dt = max(D, Db)
    tip_z = [0] + [r * Dt for r in BASE_Z]
    tip_q = [0] + [r * Qb for r in BASE_Q[(kind, bound)]]
    moves = [0.00001, 0.00005, 0.0001, 0.005, 0.0075, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5]
    for f in (0.01, 0.025, 0.05):
        m = f * D
        moves.append(1.25 * moves[-1] if m < moves[-1] else m)
    A_stem = 0.7854 * D * D * Ec
    A_base = 0.7854 * Db * Db * Ec

    def EA(x):
        if x <= L - zone:
            return A_stem
        return A_stem + (A_base - A_stem) * (x - (L - zone)) / zone

    def t_at(x, w):
        for k, (d, zs, ts) in enumerate(curves):
            if d >= x:
                if d == x or k == 0:
                    return curve_at(zs, ts, w)
                d0, zs0, ts0 = curves[k - 1]
                a, b = curve_at(zs0, ts0, w), curve_at(zs, ts, w)
                return a + (b - a) * (x - d0) / (d - d0)
        d, zs, ts = curves[-1]
        return curve_at(zs, ts, w)

    out = []
    dz = L / N
    for zt in moves:
        Qt = None
        for i, z in enumerate(tip_z):
            if z >= zt:
                Qt = tip_q[i] if i == 0 else interp(tip_z[i - 1], tip_q[i - 1], z, tip_q[i], zt)
                break
        if Qt is None:
            Qt = tip_q[-1] * zt / tip_z[-1]
        Q, z = Qt, zt
        for s in range(1, N + 1):
            x = L - dz / 2 - (s - 1) * dz
            w = z
            while True:
                t = 0 if x > L - zone else t_at(x, w)
                dQ = t * math.pi * D * dz
                Qs = Q + dQ
                ea = EA(x)
                zs_ = z + dz * (Q + dQ / 2) / ea
                w2 = z + ((Q + (Q + Qs) / 2) / 2) * (dz / 2) / ea
                if abs(w2 - w) <= 0.0001:
                    break
                w = w2
            Q, z = Qs, zs_
        out.append((Q / 2000, z, Qt / 2000, zt))
    return out


# One sand layer stepped from 1 ft to 30 ft, side resistance growing with depth.
SAND = dict(D=3, Db=3, L=20, zone=0, Qb=50, Ec=3.6e6, N=20,
            layers=[(1, 1, 30, 0.1, 0.7)], tip_type=1,
            lengths=[(0, 0)] + [(i, 0.1 + 0.6 * (i - 1) / 29) for i in range(1, 21)])
# One clay layer, belled shaft with 2 ft of bottom zone.
CLAY = dict(D=2.5, Db=5, L=16, zone=3, Qb=80, Ec=4.0e6, N=16,
            layers=[(2, 1, 25, 0.5, 0.9)], tip_type=2,
            lengths=[(0, 0)] + [(i, 0.5 + 0.4 * (i - 1) / 24) for i in range(1, 17)])

# Sand 1-12 ft over clay 13-30 ft: the tip at 20 ft in the clay, the cohesive tip curve.
LAYERED = dict(D=3, Db=3, L=20, zone=1, Qb=40, Ec=3.6e6, N=19, tip_type=2,
               layers=[(1, 1, 12, 0.1, 0.3), (2, 13, 30, 0.4, 0.8)],
               lengths=[(0, 0)] + [(i, 0.1 + 0.03 * i) for i in range(1, 21)])

if __name__ == "__main__":
    for name, case in (("sand", SAND), ("clay", CLAY), ("layered", LAYERED)):
        for bound in (1, 2, 3):
            print(name, bound)
            rows = run(case, bound)
            for i in (0, 3, 7, 10, 12, 14):
                print("  {%d, {%.6e, %.6e, %.6e, %.6e}}," % ((i,) + rows[i]))
