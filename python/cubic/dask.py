"""cubic.roots over a Dask array, for more equations than one machine holds.

>>> import dask.array as da
>>> import cubic.dask
>>> p = da.from_array([[1, -6, 11, -6], [1, 0, 0, -8]], chunks=(1, 4))
>>> cubic.dask.roots(p).compute().shape
(2, 3)
"""
try:
    import dask.array as _da
except ImportError as error:  # Dask is optional: import cubic works without it
    raise ImportError("cubic.dask needs Dask: install python3-dask (and python3-distributed "
                      "for a cluster)") from error
import numpy as _np

import cubic as _cubic

__all__ = ["roots"]


def _block(block, exact):
    return _cubic.roots(block, exact=exact)


def roots(p, *, exact=False):
    """cubic.roots(p, exact=exact) for a dask.array p with a last axis of 4,
    as a lazy complex128 dask.array of shape ``p.shape[:-1] + (3,)``. The last
    axis is rechunked whole where it is split; every block is solved by
    cubic.roots, so the result is bit for bit that of one process."""
    array = _da.asarray(p)
    if array.dtype.kind not in "biuf":
        raise TypeError(f"coefficients must be real numbers (float, integer or bool), "
                        f"not {array.dtype}")
    if array.ndim == 0 or array.shape[-1] != 4:
        raise ValueError(f"coefficients need a last axis of 4 (a, b, c, d), "
                         f"not shape {array.shape}")
    last = array.ndim - 1
    if len(array.chunks[last]) != 1:
        array = array.rechunk({last: 4})
    return array.map_blocks(_block, bool(exact), dtype=_np.complex128,
                            chunks=array.chunks[:last] + ((3,),))
