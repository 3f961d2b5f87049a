"""The Python module's call overhead against the analysis itself, for a small problem
(examples/pier4.vrd): vorlan.analyse(problem) from Python, against the same analyses made
inside the module without Python. The goal is an overhead below 5 % of the analysis time.

    PYTHONPATH=build/python python3 bench/python_call_overhead.py
"""

import os
import time

import vorlan
from vorlan import _vorlan

HERE = os.path.dirname(os.path.abspath(__file__))
PROBLEM = vorlan.Problem.read(os.path.join(HERE, "..", "examples", "pier4.vrd"))
RUNS = 2000


def from_python():
    started = time.perf_counter()
    for _ in range(RUNS):
        vorlan.analyse(PROBLEM)
    return time.perf_counter() - started


def main():
    from_python()  # warm up
    python_times, engine_times = [], []
    for _ in range(5):  # interleaved, best of five, so a busy machine weighs on both alike
        python_times.append(from_python())
        engine_times.append(_vorlan._analysis_seconds(PROBLEM, RUNS))
    python_call = min(python_times) / RUNS * 1e6
    engine_call = min(engine_times) / RUNS * 1e6
    overhead = (python_call - engine_call) / engine_call * 100
    print("analysis without Python: %.1f us" % engine_call)
    print("vorlan.analyse(problem): %.1f us" % python_call)
    print("call overhead:           %.1f us, %.1f %% of the analysis (goal: below 5 %%)"
          % (python_call - engine_call, overhead))


if __name__ == "__main__":
    main()
