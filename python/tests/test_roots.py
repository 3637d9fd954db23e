"""cubic.roots and cubic.report against the program, and their shapes and types."""
import decimal
import math

import numpy as np
import pytest

import cubic
from conftest import part_of, run_program, same_part, text_of

ROOT_LINES = 3


def program_roots(equations, digits=17):
    lines = "".join(" ".join(text_of(v) for v in p) + "\n" for p in equations)
    done = run_program(["--digits", str(digits), "-"], stdin=lines.encode())
    assert done.returncode == 0, done.stderr
    report = done.stdout.decode().splitlines()
    roots = []
    for i in range(len(equations)):
        block = report[4 * i + 1:4 * i + 1 + ROOT_LINES]
        roots.append([[part_of(t) for t in line[4:-1].split(",")] for line in block])
    return roots


def test_formula_roots_are_the_programs_bit_for_bit(corpus):
    solved = cubic.roots(corpus)
    expected = program_roots(corpus)
    wrong = []
    for i, (got, want) in enumerate(zip(solved, expected)):
        for root, (re, im) in zip(got, want):
            if not (same_part(root.real, re) and same_part(root.imag, im)):
                wrong.append((corpus[i], got, want))
    assert not wrong, wrong[:5]


@pytest.mark.parametrize("digits", [1, 6, 17])
@pytest.mark.parametrize("exact", [False, True])
def test_report_is_the_programs_for_every_kind_of_coefficient(corpus, digits, exact):
    cases = [p for p in corpus[:300] if not exact or all(math.isfinite(v) for v in p)]
    options = ["--strict", "--digits", str(digits)] + (["--exact"] if exact else [])
    for p in cases:
        texts = [text_of(v) for v in p]
        # A float stands for its exact binary value, which --exact reads only
        # from its whole decimal expansion.
        exact_texts = [format(decimal.Decimal(v), "e") if math.isfinite(v) else text_of(v)
                       for v in p]
        typed = run_program(options + ["--"] + texts).stdout.decode()
        binary = run_program(options + ["--"] + exact_texts).stdout.decode()
        if exact and all(v == 0 for v in p):
            with pytest.warns(RuntimeWarning, match="every number is a root"):
                assert cubic.report(*p, digits=digits, exact=exact) == binary
            continue
        assert cubic.report(*texts, digits=digits, exact=exact) == typed
        assert cubic.report(*p, digits=digits, exact=exact) == binary
        decimals = [decimal.Decimal(v) for v in p]
        assert cubic.report(*decimals, digits=digits, exact=exact) == binary


@pytest.mark.parametrize("coefficients, typed", [
    ((1, -6, 11, -6), ["1", "-6", "11", "-6"]),
    ((10**30, 0, 1, -(10**40)), ["1" + "0" * 30, "0", "1", "-1" + "0" * 40]),
    ((decimal.Decimal("0.1"), 0, 0, decimal.Decimal("-1E-3")), ["0.1", "0", "0", "-0.001"]),
    (("1.5d2", " 2", "-0", "1e-5"), ["1.5d2", " 2", "-0", "1e-5"]),
])
def test_exact_report_reads_each_coefficient_exactly(coefficients, typed):
    want = run_program(["--strict", "--exact", "--digits", "17", "--"] + typed).stdout.decode()
    assert cubic.report(*coefficients, digits=17, exact=True) == want


@pytest.mark.parametrize("arguments, error, message", [
    (("1", "2x", "3", "4"), ValueError, "not a number: '2x' (coefficient b)"),
    (("1", "2", "3", "1" * 1001), ValueError, "at most 1000 significant digits"),
    (("1e401", "2", "3", "4"), ValueError, "exponents from -400 to 400"),
    ((1, 2, 3, [4]), TypeError, "str, int, float or decimal.Decimal"),
    ((1, 2, 3, True), TypeError, "not bool"),
    ((1, 2, 3, math.nan), ValueError, "NaN"),
    ((1, 2, 3, "4\0"), ValueError, "not a number"),
])
def test_report_rejects_what_the_program_rejects(arguments, error, message):
    exact = str(arguments[0]).endswith("e401") or len(str(arguments[3])) > 1000
    with pytest.raises(error, match=message.replace("(", r"\(").replace(")", r"\)")):
        cubic.report(*arguments, exact=exact)


def test_report_of_all_zero_in_exact_mode_warns_and_gives_the_equation_line():
    with pytest.warns(RuntimeWarning, match="every number is a root"):
        assert cubic.report(0, 0, 0, 0, exact=True) == "0x^3+0x^2+0x+0=0\n"


def test_shapes_strides_and_broadcasts_give_what_their_copies_give(corpus):
    p = np.array(corpus[:240])
    whole = cubic.roots(p)
    assert whole.shape == (240, 3) and whole.dtype == np.complex128
    cube = p.reshape(4, 60, 4)
    np.testing.assert_array_equal(cubic.roots(cube), whole.reshape(4, 60, 3))
    strided = p[::3]
    np.testing.assert_array_equal(cubic.roots(strided), cubic.roots(strided.copy()))
    transposed = np.asfortranarray(p)
    np.testing.assert_array_equal(cubic.roots(transposed), whole)
    broadcast = np.broadcast_to(p[7], (5, 4))
    np.testing.assert_array_equal(cubic.roots(broadcast), np.repeat(whole[7:8], 5, axis=0))
    assert cubic.roots(p[0].tolist()).shape == (3,)
    assert cubic.roots(np.empty((0, 4))).shape == (0, 3)
    assert cubic.roots(np.empty((2, 0, 4))).shape == (2, 0, 3)


@pytest.mark.parametrize("dtype", [np.int8, np.uint64, np.int64, np.float32, np.bool_])
def test_real_dtypes_are_solved_as_float64(dtype):
    p = np.array([[1, 0, 0, 0], [1, 1, 0, 0]], dtype=dtype)
    np.testing.assert_array_equal(cubic.roots(p), cubic.roots(p.astype(np.float64)))


@pytest.mark.parametrize("p, error, message", [
    (np.array([[1, 2, 3, 4]], dtype=object), TypeError, "not object"),
    (np.array([["1", "2", "3", "4"]]), TypeError, "not <U1"),
    (np.array([[1, 2, 3, 4]], dtype=complex), TypeError, "not complex128"),
    (np.zeros((2, 3)), ValueError, r"not shape \(2, 3\)"),
    (np.zeros((4, 5)), ValueError, r"not shape \(4, 5\)"),
    (np.float64(1), ValueError, r"not shape \(\)"),
])
def test_other_dtypes_and_shapes_are_rejected(p, error, message):
    for function in (cubic.roots, cubic.degree):
        with pytest.raises(error, match=message):
            function(p)


def test_degree_counts_the_roots_that_exact_roots_gives():
    p = [[2, 0, 0, 1], [0, 1, 0, -4], [0, -0.0, 3, 1], [0, 0, 0, 7], [0, -0.0, 0, 0]]
    np.testing.assert_array_equal(cubic.degree(p), np.array([3, 2, 1, 0, -1], dtype=np.int8))
    with pytest.warns(RuntimeWarning, match="every number is a root"):
        roots = cubic.roots(p, exact=True)
    for row, count in zip(roots, cubic.degree(p)):
        assert not np.isnan(row[:max(count, 0)]).any()
        assert np.isnan(row[max(count, 0):]).all()


def test_version_is_the_programs():
    assert run_program(["--version"]).stdout.decode() == f"cubic {cubic.__version__}\n"
