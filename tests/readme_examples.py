"""Runs the README's examples against the built program.

Shell examples: in each plain ``` block, a line "$ COMMAND" is run by sh and
what it writes (standard output and standard error, as a terminal shows
them) must be the lines under it, up to the next "$ " line or the block's
end; a line "..." ends what is shown, the rest being left out. Python
examples: each ```python block runs without an error, and a print followed by
a "# ..." comment prints that.

Usage: readme_examples.py README PROGRAM_DIR [LOCPATH]
"""
import contextlib
import importlib.util
import io
import os
import re
import subprocess
import sys


def shell_examples(text):
    """(command, expected lines, elided) for each "$ " line of a plain block."""
    examples = []
    for block in re.findall(r"^```\n(.*?)^```", text, re.S | re.M):
        for part in re.split(r"^\$ ", block, flags=re.M)[1:]:
            command, *shown = part.rstrip("\n").split("\n")
            elided = "..." in shown
            examples.append((command, shown[: shown.index("...")] if elided else shown, elided))
    return examples


def check_shell(examples, env):
    failures = []
    for command, expected, elided in examples:
        run = subprocess.run(["sh", "-c", command], env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             timeout=60)
        printed = run.stdout.splitlines()
        if (printed[: len(expected)] if elided else printed) != expected:
            failures.append(f"$ {command}\nREADME shows:\n" + "\n".join(expected) +
                            "\nprinted:\n" + "\n".join(printed))
    return failures


def check_python(blocks):
    """Runs each block; one that imports the numpy module is left out where
    the module was not built (a build without CUBIC_PYTHON)."""
    failures = []
    scope = {}
    have_module = importlib.util.find_spec("cubic") is not None
    for block in blocks:
        if re.search(r"^import cubic", block, re.M) and not have_module:
            print("left out: a Python example of the module, which this build lacks")
            continue
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            exec(block, scope)
        expected = re.findall(r"^print\(.*\)\n# (.*)$", block, re.M)
        printed = output.getvalue().splitlines()
        if printed[: len(expected)] != expected:
            failures.append(f"printed {printed}, README says {expected}")
    return failures


def main():
    readme, program_dir = sys.argv[1], sys.argv[2]
    os.environ["PATH"] = program_dir + os.pathsep + os.environ["PATH"]
    os.environ["LC_ALL"] = "C"
    if len(sys.argv) > 3:
        os.environ["LOCPATH"] = sys.argv[3]
    text = open(readme, encoding="utf-8").read()
    shell = shell_examples(text)
    python = re.findall(r"```python\n(.*?)```", text, re.S)
    assert shell and python, "no shell or no Python example found"
    failures = check_shell(shell, dict(os.environ)) + check_python(python)
    for failure in failures:
        print(failure, end="\n\n")
    print(f"{len(shell)} shell and {len(python)} Python README examples, "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
