import sys, os, shutil, subprocess, re
sys.path.insert(0, "/work/main/tests/engine/reference")
import vorlan_reference as vr

def engine_rows(path):
    name = os.path.basename(path)
    work = "/tmp/h9/run"; os.makedirs(work, exist_ok=True)
    dst = os.path.join(work, name); shutil.copy(path, dst)
    subprocess.run(["/work/main/build-h9/bin/vorlan-run", dst], capture_output=True)
    rep = open(dst[:-4] + ".vro", errors="replace").read()
    at = rep.find("LENGTH  VOLUME"); at = rep.find("\n", rep.find("\n", at) + 1) + 1
    rows = {}
    for line in rep[at:].split("\n"):
        if "DRILLED SHAFT INFORMATION" in line or "LOAD SETTLEMENT" in line or "MOST EFFICIENT" in line: break
        try: vals = [float(v) for v in line.split()]
        except ValueError: continue
        if len(vals) != 8: continue
        rows[round(vals[0], 1)] = vals
    return rows, rep

def compare(path, lengths=None):
    prob = vr.load(path)
    res = vr.run_pass(prob, prob["dstart"])
    if prob["mode"] == 2:
        mine = vr.increment_table(prob, res["rows"])
    else:
        mine = [vr.display(prob, r) for r in res["rows"]]
    eng, rep = engine_rows(path)
    print(path, "B=%.4f Hb=%.4f Vb=%.4f m=%d zone=%.2f rows=%d engine rows=%d" % (res["b"], res["hb"], res["vb"], res["m"], res["zone"], len(mine), len(eng)))
    worst = 0
    for r in mine:
        p = vr.printed(prob, r)
        e = eng.get(round(p[0], 1))
        if e is None:
            print("  missing engine row", p[0]); continue
        decs = (1,1,1,1,1,1,1,2) if prob["si"] else (1,2,2,2,2,2,2,2)
        rel = max(abs(a - b) / (0.5 * 10 ** -dc + 2e-4 * abs(a)) for a, b, dc in zip(p, e, decs))
        worst = max(worst, rel)
        if lengths is None or round(p[0],1) in lengths or rel > 1.0:
            print("  ref", " ".join("%9.2f" % v for v in p)); print("  eng", " ".join("%9.2f" % v for v in e), " rel %.1e" % rel)
    print("  worst rel", worst)
    return prob, res, rep

if __name__ == "__main__":
    compare(sys.argv[1], None if len(sys.argv) < 3 else [float(x) for x in sys.argv[2:]])
