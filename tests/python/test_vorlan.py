"""The Python module vorlan: problems built in Python, results as plain data, the engine's
messages as exceptions, analyses in parallel threads, and the two studies."""

import math
import os
import sys
import threading
import time
import unittest

import vorlan

EXAMPLES = os.environ.get("VORLAN_EXAMPLES", "examples")
FIXTURES = os.environ.get("VORLAN_FIXTURES", "tests/fixtures")
PIER4 = os.path.join(EXAMPLES, "pier4.vrd")

# One clay layer as an engineer types it into the input data file.
CLAY_BY_HAND = ("Clay pier\r\n"
                "1 \r\n"
                "2 1 1 1 1 2\r\n"
                "3 0 0 0 0 0 3600000\r\n"
                "1 10 30 2.5 3\r\n"
                "2 60 \r\n"
                "9 120 0.0 2000 0 0 0 1 1 \r\n"
                "9 120 0.0 2400 0 0 0 1 1 \r\n"
                "0.55 0.5\r\n")


def clay_problem(**changes):
    values = dict(title="Clay pier", min_diameter=3, shaft_modulus=3600000, water_depth=10,
                  shaft_length=30,
                  layers=[vorlan.Clay(bottom=60, unit_weight=120, cu=(2000, 2400),
                                      alpha=(0.55, 0.5), nc=9)])
    values.update(changes)
    return vorlan.Problem(**values)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


class ProblemsAsData(unittest.TestCase):
    def test_a_problem_built_in_python_gives_the_text_and_results_of_the_hand_written_one(self):
        built = clay_problem()
        self.assertEqual(built.text(), CLAY_BY_HAND)
        self.assertEqual(vorlan.Problem.from_text(CLAY_BY_HAND), built)
        from_python = vorlan.analyse(built)
        from_text = vorlan.analyse(vorlan.Problem.from_text(CLAY_BY_HAND))
        self.assertEqual(from_python.code, 0)
        self.assertEqual(from_python.capacity_rows(), from_text.capacity_rows())
        self.assertEqual(from_python.settlement_points(), from_text.settlement_points())

    def test_read_and_text_give_back_the_file_the_desktop_program_saved(self):
        for path in (PIER4, os.path.join(FIXTURES, "doc_english_all_types.vrd"),
                     os.path.join(FIXTURES, "doc_si_all_types.vrd")):
            self.assertEqual(vorlan.Problem.read(path).text(), read_bytes(path), path)

    def test_layer_classes_take_the_values_of_their_type_only(self):
        sand = vorlan.Sand(bottom=40, unit_weight=(120, 125), phi=(32, 34), blows=(15, 22),
                           ko=(0.5, 0.45))
        self.assertEqual(sand.soil_type, 1)
        self.assertEqual(sand.phi, (32.0, 34.0))
        self.assertEqual(sand.unit_weight, (120.0, 125.0))
        rock = vorlan.WeakRock(bottom=30, qu=300, interface=(2, 4), slump=4, rqd=70)
        self.assertEqual((rock.soil_type, rock.interface), (6, (2, 4)))
        with self.assertRaises(TypeError):
            vorlan.Sand(bottom=10, cu=2000)
        with self.assertRaises(TypeError):
            vorlan.Problem(no_such_value=1)
        for cls, code in ((vorlan.Sand, 1), (vorlan.Clay, 2), (vorlan.Shale, 3),
                          (vorlan.StrongRockSideOrBase, 4), (vorlan.DecomposedRock, 5),
                          (vorlan.WeakRock, 6), (vorlan.StrongRock, 7),
                          (vorlan.GravellySand, 8), (vorlan.Gravel, 9)):
            self.assertEqual(cls(bottom=5).soil_type, code, cls.__name__)

    def test_pier4_rebuilt_value_by_value_equals_the_file(self):
        built = vorlan.Problem(
            title="Pier 4 north", design_method=2, min_diameter=3, max_diameter=4, top_exclusion=5,
            shaft_modulus=3600000, water_depth=10, shaft_length=30,
            layers=[vorlan.Sand(bottom=40, unit_weight=(120, 125), phi=(32, 34),
                                blows=(15, 22), ko=(0.5, 0.45))])
        self.assertEqual(built.text(), read_bytes(PIER4))


class Results(unittest.TestCase):
    def test_rows_are_plain_dicts_named_with_their_units(self):
        result = vorlan.analyse(PIER4)
        rows = result.capacity_rows()
        self.assertTrue(rows)
        for name in ("diameter_ft", "length_ft", "qs_tons", "qb_tons", "qu_tons", "qdn_tons"):
            self.assertIn(name, rows[0])
        for row in rows:  # QU is QS + QB on every row
            self.assertAlmostEqual(row["qu_tons"], row["qs_tons"] + row["qb_tons"], places=3)
        design = result.design_rows()
        self.assertEqual([r["diameter_ft"] for r in design], result.diameters)
        self.assertTrue(all(r["length_ft"] == 30 for r in design))
        points = result.settlement_points()
        self.assertIn("top_movement_in", points[0])
        self.assertEqual({p["curve"] for p in points}, {"averaged", "upper_bound", "lower_bound"})

    def test_si_problems_name_their_columns_in_si_units(self):
        result = vorlan.analyse(os.path.join(FIXTURES, "accept_si_clay_sand.vrd"))
        row = result.capacity_rows()[0]
        self.assertIn("length_m", row)
        self.assertIn("qs_kn", row)
        self.assertNotIn("length_ft", row)

    def test_the_report_on_request(self):
        self.assertEqual(vorlan.analyse(PIER4).report, "")
        self.assertIn("VERTICALLY LOADED DRILLED SHAFT ANALYSIS",
                      vorlan.analyse(PIER4, report=True).report)

    def test_bad_input_raises_the_engine_words(self):
        text = CLAY_BY_HAND.replace("9 120 0.0 2400", "9 heavy 0.0 2400")
        with self.assertRaises(vorlan.ProblemError) as caught:
            vorlan.Problem.from_text(text, "pier.vrd")
        self.assertIn("line 8", str(caught.exception))
        self.assertIn("GAMMA (total unit weight), bottom of layer 1", str(caught.exception))
        with self.assertRaises(vorlan.ProblemError):
            vorlan.analyse(os.path.join(FIXTURES, "no_such_file.vrd"))
        # a value the engine refuses on analysis
        with self.assertRaises(vorlan.ProblemError) as caught:
            vorlan.analyse(clay_problem(min_diameter=0))
        self.assertIn("DSTART", str(caught.exception))
        # a value outside the limits a user may enter
        weak = clay_problem(layers=[vorlan.Clay(bottom=60, unit_weight=120, cu=-100)])
        with self.assertRaises(vorlan.ProblemError) as caught:
            vorlan.analyse(weak)
        self.assertEqual(str(caught.exception),
                         "Layer 1 (top), Cohesion: The cohesion must not be below 0. (found -100)")
        self.assertTrue(issubclass(vorlan.ProblemError, ValueError))

    def test_analyses_run_in_parallel_threads(self):
        # a large problem: many diameters down a deep profile
        big = clay_problem(min_diameter=1, max_diameter=12,
                           layers=[vorlan.Clay(bottom=400, unit_weight=120, cu=2000,
                                               alpha=0.55, nc=9)],
                           shaft_length=380)
        started = time.perf_counter()
        vorlan.analyse(big)
        alone = time.perf_counter() - started
        # Enough analyses in a row to last about 0.1 s on any machine, well inside the
        # switch interval below.
        repeats = max(1, min(50, int(0.1 / max(alone, 1e-6))))
        # While one thread analyses, Python code in another goes on. A long switch
        # interval keeps the counter from taking the lock from a thread that holds it, so
        # it counts during the analysis only when the analysis has let the lock go.
        state = {"n": 0}
        done = threading.Event()

        def count():
            while not done.is_set():
                state["n"] += 1

        interval = sys.getswitchinterval()
        sys.setswitchinterval(0.5)
        try:
            counter = threading.Thread(target=count)
            counter.start()
            before = state["n"]
            for _ in range(repeats):
                vorlan.analyse(big)
            during = state["n"] - before
            done.set()
            counter.join()
        finally:
            sys.setswitchinterval(interval)
        self.assertGreater(during, 1000)


class Studies(unittest.TestCase):
    def test_sensitivity_gives_the_low_and_high_results_per_diameter(self):
        rows = vorlan.sensitivity(PIER4, "layer1.phi=10%,wtd=5:15")
        self.assertEqual(len(rows), 2 * 3)  # two values, three diameters
        phi = [r for r in rows if r["value"] == "layer1.phi"][0]
        self.assertAlmostEqual(phi["low_value"], 33 * 0.9)
        self.assertAlmostEqual(phi["high_value"], 33 * 1.1)
        self.assertLess(phi["low_qu_tons"], phi["base_qu_tons"])
        self.assertGreater(phi["high_qu_tons"], phi["base_qu_tons"])
        # the base is the analysis as entered
        base = vorlan.analyse(PIER4).design_rows()[0]["qu_tons"]
        self.assertAlmostEqual(phi["base_qu_tons"], base, places=4)
        with self.assertRaises(vorlan.ProblemError):
            vorlan.sensitivity(PIER4, "layer1.cu=10%")  # sand has no cu
        with self.assertRaises(vorlan.ProblemError):
            vorlan.sensitivity(PIER4, "layer7.phi=10%")

    def test_monte_carlo_without_scatter_is_the_single_analysis(self):
        mc = vorlan.monte_carlo(PIER4, 20, "layer1.phi=0", seed=3)
        base = [r["qu_tons"] for r in vorlan.analyse(PIER4).design_rows()]
        for stats, qu in zip(mc["statistics"], base):
            for key in ("mean", "p5", "p50", "p95"):
                self.assertAlmostEqual(stats[key], qu, places=4)
            self.assertEqual(stats["standard_deviation"], 0)

    def test_monte_carlo_is_the_same_on_any_number_of_threads(self):
        one = vorlan.monte_carlo(PIER4, 60, "layer1.phi=0.1,layer1.gamma=0.05", seed=7, threads=1)
        two = vorlan.monte_carlo(PIER4, 60, "layer1.phi=0.1,layer1.gamma=0.05", seed=7, threads=2)
        self.assertEqual(one["samples"], two["samples"])
        self.assertEqual(one["statistics"], two["statistics"])
        other = vorlan.monte_carlo(PIER4, 60, "layer1.phi=0.1", seed=8)
        self.assertNotEqual(one["statistics"], other["statistics"])
        with self.assertRaises(vorlan.ProblemError):
            vorlan.monte_carlo(PIER4, 0, "layer1.phi=0.1")
        with self.assertRaises(vorlan.ProblemError):
            vorlan.monte_carlo(PIER4, 10, "layer1.phi=-0.1")


class MethodSets(unittest.TestCase):
    PIER2 = os.path.join(EXAMPLES, "gec10_pier2.vrd")

    def test_the_method_set_is_read_written_and_reported(self):
        pier2 = vorlan.Problem.read(self.PIER2)
        self.assertEqual(pier2.method_set, 2)
        self.assertEqual(pier2.text(), read_bytes(self.PIER2))
        self.assertIn("\r\n2 1 0.7 1 1 2 2\r\n", pier2.text())
        result = vorlan.analyse(pier2)
        self.assertEqual(result.method_set, 2)
        design = result.design_rows()[0]
        self.assertEqual(design["method_set"], 2)
        # the manual's Pier 2 under the 2018 methods, within one printed digit
        self.assertAlmostEqual(design["qs_tons"], 3954.63, delta=0.0101)
        self.assertAlmostEqual(design["qb_tons"], 1236.69, delta=0.0101)
        pier2.method_set = 1
        self.assertNotIn("1 1 2 2\r\n", pier2.text())
        self.assertAlmostEqual(vorlan.analyse(pier2).design_rows()[0]["qb_tons"], 795.97,
                               delta=0.0101)

    def test_a_problem_built_in_python_takes_the_method_set(self):
        one, two = clay_problem(), clay_problem(method_set=2)
        self.assertEqual(one.method_set, 1)
        self.assertEqual(two.text(), one.text().replace("1 1 1 1 2\r\n", "1 1 1 1 2 2\r\n", 1))
        # alpha entered: the clay keeps it in both sets
        self.assertEqual(vorlan.analyse(one).design_rows(), [
            dict(r, method_set=1) for r in vorlan.analyse(two).design_rows()])
        with self.assertRaises(vorlan.ProblemError) as refused:
            vorlan.analyse(clay_problem(method_set=3))
        self.assertIn("line 3", str(refused.exception))

    def test_the_studies_analyse_under_the_problems_method_set(self):
        pier2 = vorlan.Problem.read(self.PIER2)
        base = vorlan.analyse(pier2).design_rows()[0]["qu_tons"]
        rows = vorlan.sensitivity(pier2, "wtd=0:5")
        self.assertAlmostEqual(rows[0]["base_qu_tons"], base, places=3)
        mc = vorlan.monte_carlo(pier2, 5, "layer2.phi=0", seed=3)
        self.assertAlmostEqual(mc["statistics"][0]["mean"], base, places=3)
        pier2.method_set = 1
        set_one = vorlan.analyse(pier2).design_rows()[0]["qu_tons"]
        self.assertGreater(abs(rows[0]["base_qu_tons"] - set_one), 100)


class WorkedExample(unittest.TestCase):
    def test_the_example_script_runs(self):
        source = os.environ.get("VORLAN_SOURCE", ".")
        script = os.path.join(source, "examples", "python", "clay_design_length.py")
        namespace = {"__name__": "example"}
        with open(script) as f:
            exec(compile(f.read(), script, "exec"), namespace)
        rows = namespace["design_lengths"]()
        for diameter in (3.0, 3.5, 4.0):
            lengths = [r["design_length_ft"] for r in rows
                       if r["diameter_ft"] == diameter and r["design_length_ft"] is not None]
            self.assertGreater(len(lengths), 3)
            # a stronger clay never needs a longer shaft
            self.assertEqual(lengths, sorted(lengths, reverse=True))


if __name__ == "__main__":
    unittest.main()
