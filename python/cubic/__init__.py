"""Roots of cubic equations a*x**3 + b*x**2 + c*x + d = 0, from numpy arrays.

The same solver as the ``cubic`` program, bit for bit:

>>> import cubic
>>> cubic.roots([1, -6, 11, -6])
array([3.+0.j, 1.+0.j, 2.+0.j])
>>> cubic.roots([[1, 0, 0, -8], [2, -4, -22, 24]]).shape
(2, 3)
>>> print(cubic.report("1", "-6", "11", "-6"), end="")
1x^3+-6x^2+11x+-6=0
x0=(3,0)
x1=(1,0)
x2=(2,0)

``cubic.dask.roots`` does the same for a Dask array, on as many machines as
its cluster has.
"""
import decimal
import warnings

import numpy as _np

from . import _cubic

__all__ = ["roots", "degree", "report", "__version__"]

__version__ = _cubic.version

_ACCEPTED_KINDS = "biuf"  # bool, signed and unsigned integers, floats


def _coefficients(p):
    """p as a float64 array with a last axis of 4, or TypeError/ValueError."""
    array = _np.asarray(p)
    if array.dtype.kind not in _ACCEPTED_KINDS:
        raise TypeError(f"coefficients must be real numbers (float, integer or bool), "
                        f"not {array.dtype}")
    if array.ndim == 0 or array.shape[-1] != 4:
        raise ValueError(f"coefficients need a last axis of 4 (a, b, c, d), "
                         f"not shape {array.shape}")
    return array.astype(_np.float64, copy=False)


def roots(p, *, exact=False):
    """The roots of each cubic a*x**3 + b*x**2 + c*x + d = 0 in p.

    p is array-like with a last axis of length 4, highest degree first (a, b,
    c, d), as numpy.roots and numpy.polyval take them. Floats, integers and
    bools are converted to float64: integers beyond 2**53 round, and
    ``exact=True`` then solves the rounded doubles. Returns a complex128 array
    of shape ``p.shape[:-1] + (3,)``, the roots in the order the program's
    report prints them.

    exact=False: the closed formula's roots with the program's range repair,
    bit for bit what ``cubic`` prints; NaN where it prints NaN (a = 0, or a
    coefficient that is not finite).

    exact=True: the true roots of the doubles taken as exact rationals, each
    part the double nearest to it. Real roots come first, ascending, then a
    complex pair with the positive imaginary part first. Where the degree is
    less than 3 the roots beyond it are NaN (see ``degree``); a coefficient
    that is not finite gives NaN roots; all four zero warns that every number
    is a root.

    >>> roots([1, 0, -2, 0], exact=True)
    array([-1.41421356+0.j,  0.        +0.j,  1.41421356+0.j])
    >>> roots([0, 1, 0, -4], exact=True)
    array([-2. +0.j,  2. +0.j, nan+nanj])
    """
    array = _coefficients(p)
    shape = array.shape[:-1]
    flat = _np.ascontiguousarray(array.reshape(-1, 4))
    solved, every_number = _cubic.solve(flat, bool(exact))
    if exact and every_number:
        warnings.warn(f"every number is a root of {every_number} of the equations "
                      f"(all four coefficients zero); their roots are NaN",
                      RuntimeWarning, stacklevel=2)
    return solved.reshape(shape + (3,))


def degree(p):
    """The degree of each polynomial in p, as an int8 array of shape
    ``p.shape[:-1]``: 3, 2, 1, 0 for a nonzero constant, and -1 where all four
    coefficients are zero (every number is a root). With ``roots(p,
    exact=True)``, the first ``degree`` roots are roots.

    >>> degree([[1, 2, 3, 4], [0, 0, 2, 1], [0, 0, 0, 5], [0, 0, 0, 0]])
    array([ 3,  1,  0, -1], dtype=int8)
    """
    nonzero = _coefficients(p) != 0
    highest = _np.argmax(nonzero, axis=-1)
    return _np.where(nonzero.any(axis=-1), 3 - highest, -1).astype(_np.int8)


def _text_of(value, exact):
    """A coefficient as a text that the program reads as that exact value."""
    if isinstance(value, str):
        if "\0" in value:
            raise ValueError(f"not a number: {value!r} (a NUL character)")
        return value
    if isinstance(value, bool) or not isinstance(value, (int, float, decimal.Decimal)):
        raise TypeError(f"a coefficient is a str, int, float or decimal.Decimal, "
                        f"not {type(value).__name__}")
    if isinstance(value, int):
        return str(value)
    number = decimal.Decimal(value)  # a float's exact binary value
    if number.is_nan():
        raise ValueError("NaN has no text that the program reads")
    if number.is_infinite():
        if exact:
            raise ValueError("an infinity has no exact roots")
        return "-1e999" if number < 0 else "1e999"
    return format(number, "e")


def report(a, b, c, d, *, digits=6, exact=False):
    """The program's report of a*x**3 + b*x**2 + c*x + d = 0, the same text as
    ``LC_ALL=C cubic --strict [--exact] [--digits N] a b c d`` prints.

    Each coefficient is a str, read as typed by the program's grammar
    ("0.1" is one tenth in exact mode), an int (exact), a float (its exact
    binary value) or a decimal.Decimal (exact). A text that is not a number,
    and exact mode's caps, raise ValueError with the program's message.

    >>> print(report(1, 0, 0, "-8", digits=3), end="")
    1x^3+0x^2+0x+-8=0
    x0=(2,0)
    x1=(-1,1.73)
    x2=(-1,-1.73)
    >>> print(report("1", "0", "-0.01", "0", exact=True), end="")
    1x^3+0x^2+-0.01x+0=0
    x0=(-0.1,0)
    x1=(0,0)
    x2=(0.1,0)
    """
    if isinstance(digits, bool) or not isinstance(digits, int):
        raise TypeError("digits is an int from 1 to 17")
    if not 1 <= digits <= 17:
        raise ValueError(f"digits is from 1 to 17, not {digits}")
    texts = [_text_of(value, exact) for value in (a, b, c, d)]
    status, text = _cubic.report(*texts, digits, bool(exact))
    if status == _cubic.EVERY_NUMBER_IS_A_ROOT:
        warnings.warn("every number is a root", RuntimeWarning, stacklevel=2)
    elif status != _cubic.OK:
        raise ValueError(text or _cubic.status_text(status))
    return text
