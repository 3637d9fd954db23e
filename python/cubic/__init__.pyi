from typing import Any

import numpy as np
import numpy.typing as npt

__version__: str

def roots(p: npt.ArrayLike, *, exact: bool = ...) -> npt.NDArray[np.complex128]: ...
def degree(p: npt.ArrayLike) -> npt.NDArray[np.int8]: ...
def report(a: Any, b: Any, c: Any, d: Any, *, digits: int = ..., exact: bool = ...) -> str: ...
