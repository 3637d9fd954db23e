"""The program the module is compared with, and a seeded corpus of equations."""
import math
import os
import random
import struct
import subprocess

import pytest

CUBIC = os.environ.get("CUBIC_PROGRAM", "cubic")
ENVIRONMENT = dict(os.environ, LC_ALL="C")
SEED = 20261225


def run_program(arguments, stdin=None):
    done = subprocess.run([CUBIC] + arguments, input=stdin, capture_output=True,
                          env=ENVIRONMENT, timeout=120, check=False)
    return done


def part_of(text):
    """A part of a root as the program prints it, back to a double."""
    if text.endswith("#INF"):
        return -math.inf if text.startswith("-") else math.inf
    if "#" in text:  # 1.#QNAN, -1.#IND: a NaN of that sign
        return -math.nan if text.startswith("-") else math.nan
    return float(text)


def bits(value):
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def same_part(x, y):
    """Bits for numbers; for NaNs the sign, which is all the report shows."""
    if math.isnan(x) or math.isnan(y):
        return math.isnan(x) and math.isnan(y) and math.copysign(1, x) == math.copysign(1, y)
    return bits(x) == bits(y)


def seeded_equations(count, seed=SEED):
    """Coefficients of every kind: small integers, uniform, wide exponents,
    signed zeros, subnormals, infinities and a = 0."""
    rng = random.Random(seed)
    specials = [0.0, -0.0, 5e-324, -5e-324, 1.7976931348623157e308, math.inf, -math.inf,
                2.2250738585072014e-308]

    def one(kind):
        if kind == 0:
            return float(rng.randint(-10, 10))
        if kind == 1:
            return rng.uniform(-1, 1)
        if kind == 2:
            return rng.choice([-1, 1]) * rng.random() * 10.0 ** rng.randint(-320, 308)
        return rng.choice(specials)

    equations = []
    for _ in range(count):
        kinds = [rng.choice([0, 0, 1, 1, 2, 2, 3]) for _ in range(4)]
        equations.append([one(kind) for kind in kinds])
    return equations


def text_of(value):
    """A double as a text the program reads back to the same double."""
    if math.isinf(value):
        return "-1e999" if value < 0 else "1e999"
    return repr(value)


@pytest.fixture(scope="session")
def corpus():
    return seeded_equations(10000)
