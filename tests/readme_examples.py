"""Runs the README's Python examples against the built program: each block
runs without an error, and a print followed by a "# ..." comment prints that."""
import contextlib
import io
import os
import re
import sys

readme, program_dir = sys.argv[1], sys.argv[2]
os.environ["PATH"] = program_dir + os.pathsep + os.environ["PATH"]
blocks = re.findall(r"```python\n(.*?)```", open(readme, encoding="utf-8").read(), re.S)
assert blocks, "no Python example found"
scope = {}
for block in blocks:
    output = io.StringIO()
    with contextlib.redirect_stdout(output):
        exec(block, scope)
    expected = re.findall(r"^print\(.*\)\n# (.*)$", block, re.M)
    printed = output.getvalue().splitlines()
    assert printed[: len(expected)] == expected, f"printed {printed}, README says {expected}"
print(f"{len(blocks)} README examples ran")
