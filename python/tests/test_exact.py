"""roots(exact=True) against references that decide the nearest double
themselves: exact rationals where the roots are rational, mpmath at rising
precision where they are not."""
import math
import random
from fractions import Fraction

import mpmath
import numpy as np
import pytest

import cubic
from conftest import bits

DOUBLE_MAX = 1.7976931348623157e308


def nearest(value):
    """The double nearest to a rational, ties to even; an infinity beyond."""
    try:
        return float(value)  # int / int is correctly rounded in CPython
    except OverflowError:
        return math.inf if value > 0 else -math.inf


def assert_roots(got, want):
    for z, (re, im) in zip(got, want):
        assert (bits(z.real), bits(z.imag)) == (bits(re), bits(im)), (got, want)


def near_midpoint_roots(count, seed=1):
    """P/Q within about 2**-13 of a unit in the last place from a midpoint
    between two doubles, as roots of (Qx - P)(x^2 + 1) = Qx^3 - Px^2 + Qx - P,
    whose coefficients are doubles."""
    rng = random.Random(seed)
    found = []
    while len(found) < count:
        q = rng.randrange(2**11 + 1, 2**12, 2)
        p = rng.randrange(2**52, 2**53)
        root = Fraction(p, q)
        below = float(root)
        step = math.ulp(below)
        offset = (root - Fraction(below)) / Fraction(step)
        if abs(abs(offset) - Fraction(1, 2)) < Fraction(1, 2**10):
            found.append((q, p))
    return found


@pytest.mark.parametrize("q, p", near_midpoint_roots(40))
def test_rational_roots_beside_midpoints_round_to_the_nearest_double(q, p):
    got = cubic.roots([float(q), -float(p), float(q), -float(p)], exact=True)
    assert_roots(got, [(nearest(Fraction(p, q)), 0.0), (0.0, 1.0), (0.0, -1.0)])


@pytest.mark.parametrize("k", [0, 1, 2, 3, 1000, 2**51])
def test_subnormal_midpoints_round_to_even(k):
    # 2^1000 x^3 - (2k+1) 2^-75 x^2: roots 0, 0 and (2k+1) 2^-1075, the
    # midpoint between the subnormals k and k+1 units of 2^-1074.
    b = -(2 * k + 1) * 2.0**-75
    got = cubic.roots([2.0**1000, b, 0.0, 0.0], exact=True)
    root = Fraction(2 * k + 1, 2**1075)
    even = k if k % 2 == 0 else k + 1
    assert nearest(root) == even * 2.0**-1074
    assert_roots(got, [(0.0, 0.0), (0.0, 0.0), (even * 2.0**-1074, 0.0)])


@pytest.mark.parametrize("a, b, root", [
    (1.0, -DOUBLE_MAX, DOUBLE_MAX),
    (0.5, -DOUBLE_MAX, math.inf),
    (1.0 - 2.0**-53, -DOUBLE_MAX, math.inf),  # past the midpoint to 2^1024
    (1.0 + 2.0**-52, -DOUBLE_MAX, nearest(Fraction(DOUBLE_MAX) / Fraction(1.0 + 2.0**-52))),
    (-0.25, DOUBLE_MAX, math.inf),
    (1.0, DOUBLE_MAX, -DOUBLE_MAX),
])
def test_roots_at_and_beyond_the_largest_double(a, b, root):
    got = cubic.roots([a, b, 0.0, 0.0], exact=True)
    reals = sorted([0.0, 0.0, root])
    assert_roots(got, [(r, 0.0) for r in reals])


def discriminant(a, b, c, d):
    a, b, c, d = (Fraction(v) for v in (a, b, c, d))
    return 18 * a * b * c * d - 4 * b**3 * d + b**2 * c**2 - 4 * a * c**3 - 27 * a**2 * d**2


def reference_roots(p):
    """The nearest doubles of the roots of a cubic with three distinct or one
    real and a pair of roots, by mpmath at rising precision until two
    precisions round alike."""
    real_roots = discriminant(*p) > 0
    previous = None
    for digits in (40, 80, 160, 320, 640):
        with mpmath.workdps(digits):
            found = mpmath.polyroots([mpmath.mpf(v) for v in p], maxsteps=400,
                                     extraprec=4 * digits)
            if real_roots:
                parts = sorted((float(mpmath.re(z)), 0.0) for z in found)
            else:
                real = min(found, key=lambda z: abs(mpmath.im(z)))
                pair = max(found, key=lambda z: mpmath.im(z))
                parts = [(float(mpmath.re(real)), 0.0),
                         (float(mpmath.re(pair)), float(abs(mpmath.im(pair)))),
                         (float(mpmath.re(pair)), -float(abs(mpmath.im(pair))))]
        if parts == previous:
            return parts
        previous = parts
    raise AssertionError(f"no stable reference for {p}")


def study_cubics(count, seed=7):
    """Cubics with roots of the study kinds: uniform, wide and clustered."""
    rng = random.Random(seed)
    for i in range(count):
        kind = i % 3
        if kind == 0:
            yield [rng.uniform(-1, 1) for _ in range(4)]
        else:
            roots = ([rng.choice([-1, 1]) * 10.0 ** rng.uniform(-4, 4) for _ in range(3)]
                     if kind == 1 else [1 + rng.uniform(-1e-6, 1e-6) for _ in range(3)])
            a = 1.0
            b = -(roots[0] + roots[1] + roots[2])
            c = roots[0] * roots[1] + roots[0] * roots[2] + roots[1] * roots[2]
            d = -roots[0] * roots[1] * roots[2]
            yield [a, b, c, d]


def test_study_cubics_match_the_reference_to_the_last_bit():
    cubics = [p for p in study_cubics(300) if discriminant(*p) != 0]
    solved = cubic.roots(cubics, exact=True)
    for p, got in zip(cubics, solved):
        assert_roots(got, reference_roots(p))


def test_a_real_roots_imaginary_part_is_plus_zero_and_a_pairs_are_negatives():
    solved = cubic.roots([[1, 0, 0, -8], [1, -3, 3, -1], [-1, 0, -0.0, 0]], exact=True)
    for row in solved:
        for z in row:
            if z.imag == 0:
                assert not math.copysign(1, z.imag) < 0
    assert bits(solved[0][1].imag) == bits(-solved[0][2].imag)
