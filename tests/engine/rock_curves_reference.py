#!/usr/bin/env python3
"""Reference calculation of the geomaterial and rock-socket load-settlement curves, written
from the methods' formulas in double precision, for the fixtures of rock_curves_test.cpp.

Usage: python3 rock_curves_reference.py
"""
import math


def geomaterial(sigma, N, Ntop, Nbot, Ls, Ds, EL_top_tsf, EL_bot_tsf, Ec_tsf, QS_tons):
    nu = 0.4
    lam = Ls / Ds
    if EL_bot_tsf > 0.001:
        Em = EL_bot_tsf * 2000
        rho = (EL_top_tsf + EL_bot_tsf) / 2 * 2000 / Em
    else:
        Em = 46545.4 * N ** 0.82
        rho = Ntop / Nbot
    OCR = 0.2 * N * 2115.7 / sigma
    lamR = 2.6 * Ec_tsf * 2000 / Em
    zeta = math.log((0.25 + (2.5 * rho * (1 - nu) - 0.25) * 2.5) * 2 * lam)
    muL = math.sqrt(2 / (zeta * lamR)) * 2 * lam
    T = math.tanh(muL)
    Ip = 4 * (1 + nu) * (1 + 8 * T * lam / (2.5 * 3.1416 * (1 - nu) * lamR * muL)) / (
        16 / (1 - nu) + 12.5664 * rho * T * lam / (zeta * muL))
    Qs = QS_tons * 2000
    P1 = Qs / (1 - Ip / ((1 + nu) * (1 - nu) * 2.5 * math.cosh(muL)))
    w1 = Ip * P1 / (Em * Ds)
    pts = [(P1 * i / 10 / 2000, w1 * i / 10 * 12) for i in range(1, 11)]
    qmax = 2.1459 * sigma * OCR ** 0.8
    Pt = qmax * 3.1416 * Ds * Ds / 4 + Qs
    dw = (1 - nu) * (1 + nu) * (Pt - P1) / Ds / (0.4 * Em)
    pts += [(P1 / 2000 + (Pt - P1) * k / 4 / 2000, (w1 + dw * k / 4) * 12) for k in range(1, 5)]
    pts.append((pts[-1][0], 1.2 * (w1 + dw) * 12))
    return pts, qmax * 3.1416 * Ds * Ds / 4 / 2000


A = [1.1, 0.5, 0.44, 0.395, 0.385, 0.375, 0.373, 0.37, 0.367, 0.365]
LAM = [0, 1, 2, 4, 5, 6, 8, 10, 12, 20]
CLAY1 = [0, 0.29, 0.52, 0.7, 0.78, 0.84, 0.87, 0.89, 0.89, 0.88, 0.87, 0.86, 0.85, 0.84,
         0.83, 0.82, 0.8, 0.78, 0.77, 0.76, 0.75]
CLAY2 = [0, 0.74, 0.92, 0.97, 1.0, 1.01, 1.02, 1.02, 1.02, 1.01, 1.01, 1.0, 1.0, 0.99, 0.98,
         0.97, 0.96, 0.95, 0.94, 0.93, 0.92]


def lin(xs, ys, x):
    if x <= xs[0]:
        return ys[0]
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


def tau(curve, m):
    return lin([0.001 * i for i in range(21)], curve, m)


def rock_socket(zr, Ls, Ds, D, Ei, Ec, Pz, Pa, soil):  # soil: (thickness, Qi) clay layers, deepest first
    Em = Ei  # RQD 100
    Ip = lin(LAM, A, Ls / Ds)  # e < 10
    prev = [0.0] * 15
    passes = []
    for p in (1, 2):
        pts = []
        for i in range(1, 16):
            r = 0.00018 * 1.5 ** (i - 1) if i <= 12 else [0.025, 0.05, 0.1][i - 13]
            P = min(r * Ds * Ds * Em / Ip, Pz)  # the zone plunges at Pz; r goes on
            wz = Ls * P / (Ec * 0.7854 * Ds * Ds) + r * Ds
            m = prev[i - 1]
            Pu = Pa * m / 0.017 if m <= 0.017 else Pa
            head = zr * Pu / (Ec * 0.7854 * Ds * Ds) + wz
            load = Pu + P
            if soil:
                m0 = head / D
                mb, Pb = m0, P
                for (t, Qi) in soil:
                    curve = CLAY1 if p == 1 else CLAY2
                    kb = tau(curve, mb)
                    Pp = Pb + Qi * kb
                    while True:
                        mt = mb + t * Pp / (0.7854 * D * D * Ec * D)
                        kt = tau(curve, mt)
                        nxt = Pb + Qi * (kb + kt) / 2
                        ch = abs(nxt - Pp)
                        Pp = nxt
                        if ch <= 0.1 * Qi * kb or Qi == 0:
                            break
                    mb, Pb = mt, Pp
                load = Pb
                head = Ds * m0 + D * (mb - m0)
            pts.append((load, head * 12))
            prev[i - 1] = head
        passes.append(pts)
    return passes


if __name__ == "__main__":
    pts, qb = geomaterial(sigma=2000, N=45, Ntop=40, Nbot=50, Ls=20, Ds=3, EL_top_tsf=0,
                          EL_bot_tsf=0, Ec_tsf=288000, QS_tons=150)
    print("geomaterial from N, QB %.6e" % qb)
    for i in (0, 9, 10, 13, 14):
        print("  %d {%.6e, %.6e}" % (i, *pts[i]))
    pts, qb = geomaterial(sigma=2000, N=45, Ntop=40, Nbot=50, Ls=20, Ds=3, EL_top_tsf=1000,
                          EL_bot_tsf=1500, Ec_tsf=288000, QS_tons=150)
    print("geomaterial with modulus")
    for i in (0, 9, 14):
        print("  %d {%.6e, %.6e}" % (i, *pts[i]))
    res = rock_socket(zr=10, Ls=10, Ds=3, D=3, Ei=72000, Ec=288000, Pz=5000, Pa=50,
                      soil=[(10, 50)])
    print("rock socket under clay")
    for p in (0, 1):
        for i in (0, 3, 7, 8, 14):
            print("  pass %d point %d {%.6e, %.6e}" % (p + 1, i, *res[p][i]))
