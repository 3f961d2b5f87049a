"""The Vorlan drilled-shaft engine for Python.

Build a problem, or read an input data file, analyse it, and take the results as plain
lists of dicts (one call away from a pandas DataFrame):

    import vorlan
    problem = vorlan.Problem(title="Pier 4", min_diameter=3, shaft_modulus=3.6e6,
                             water_depth=10, shaft_length=30,
                             layers=[vorlan.Clay(bottom=60, unit_weight=120, cu=2000,
                                                 alpha=0.55, nc=9)])
    result = vorlan.analyse(problem)
    for row in result.design_rows():
        print(row["diameter_ft"], row["length_ft"], row["qu_tons"])

Values are in the units of the problem: English (ft, lb/ft2, lb/ft3, lb/in2, tons) unless
units=2 (SI: m, kN/m2, kN/m3, kN). A layer value is one number for the layer's top and
bottom, or a pair (top, bottom). Bad input raises ProblemError (a ValueError) with the
engine's words. Analyses release the interpreter's lock, so threads run them in parallel.
"""

from ._vorlan import Layer, ProblemError, Result
from ._vorlan import Problem as _Problem
from ._vorlan import analyse, monte_carlo, sensitivity

__all__ = [
    "Problem", "Layer", "Result", "ProblemError", "analyse", "sensitivity", "monte_carlo",
    "Sand", "Clay", "Shale", "StrongRock", "StrongRockSideOrBase", "DecomposedRock",
    "WeakRock", "GravellySand", "Gravel",
]

_COMMON = ("bottom", "max_side_friction", "max_end_bearing", "side_factor", "base_factor")


class Problem(_Problem):
    """A drilled-shaft problem. Keyword arguments set its values; giving design_load
    chooses the specify-load mode (the design length is found), shaft_length the
    specify-length mode."""

    def __init__(self, **values):
        super().__init__()
        if "design_load" in values and "computation_mode" not in values:
            values["computation_mode"] = 1
        if "shaft_length" in values and "computation_mode" not in values:
            values["computation_mode"] = 2
        for name, value in values.items():
            if not hasattr(_Problem, name):
                raise TypeError("Problem has no value %r" % name)
            setattr(self, name, value)

    @staticmethod
    def read(path):
        """Reads an input data file (current layout)."""
        return _Problem.read(path)

    @staticmethod
    def from_text(text, name="input.vrd"):
        """Reads input data text (current layout)."""
        return _Problem.from_text(text, name)


def _layer_class(name, soil_type, values, doc):
    allowed = frozenset(_COMMON + values)

    def __init__(self, bottom, **given):
        Layer.__init__(self)
        unknown = sorted(set(given) - allowed)
        if unknown:
            raise TypeError("%s has no value %s; its values are %s"
                            % (name, ", ".join(unknown), ", ".join(sorted(allowed))))
        self.soil_type = soil_type
        self.bottom = bottom
        for key, value in given.items():
            setattr(self, key, value)

    return type(name, (Layer,), {"__init__": __init__, "__doc__": doc, "soil_type_code": soil_type,
                                 "values": tuple(sorted(allowed))})


Sand = _layer_class("Sand", 1, ("unit_weight", "phi", "blows", "ko", "beta"),
                    "Sand (FHWA): unit_weight, phi, blows, and ko or beta.")
Clay = _layer_class("Clay", 2, ("unit_weight", "cu", "blows", "alpha", "nc"),
                    "Clay (FHWA): unit_weight, cu (undrained strength), blows, alpha, nc.")
Shale = _layer_class("Shale", 3, ("unit_weight", "cu", "blows", "alpha", "nc"),
                     "Shale (Reese & Aurora): unit_weight, cu, blows, alpha, nc.")
_ROCK = ("qu", "concrete_strength", "spacing", "thickness", "socket_diameter", "modulus", "rqd")
StrongRockSideOrBase = _layer_class(
    "StrongRockSideOrBase", 4, _ROCK,
    "Strong rock (side friction or end bearing): qu, concrete_strength, spacing, thickness, "
    "socket_diameter, modulus, rqd.")
DecomposedRock = _layer_class(
    "DecomposedRock", 5, ("unit_weight", "blows", "poisson", "modulus", "socket_diameter"),
    "Decomposed rock or gravel (FHWA geomaterial): unit_weight, blows, poisson, modulus, "
    "socket_diameter.")
WeakRock = _layer_class(
    "WeakRock", 6,
    ("qu", "interface", "slump", "interface_friction", "socket_diameter", "modulus", "rqd"),
    "Weak rock (FHWA): qu, interface (1 to 4), slump, interface_friction, socket_diameter, "
    "modulus, rqd.")
StrongRock = _layer_class(
    "StrongRock", 7, _ROCK,
    "Strong rock (side friction and end bearing): qu, concrete_strength, spacing, thickness, "
    "socket_diameter, modulus, rqd.")
GravellySand = _layer_class("GravellySand", 8, ("unit_weight", "blows", "beta"),
                            "Gravelly sand (Rollins et al.): unit_weight, blows, beta.")
Gravel = _layer_class("Gravel", 9, ("unit_weight", "blows", "beta"),
                      "Gravel (Rollins et al.): unit_weight, blows, beta.")
