"""Runs the README's examples against the built program.

Shell examples: in each plain ``` block, a line "$ COMMAND" is run by sh and
what it writes (standard output and standard error, as a terminal shows
them) must be the lines under it, up to the next "$ " line or the block's
end; a line "..." ends what is shown, the rest being left out. Python
examples: each ```python block runs without an error, and a print followed by
a "# ..." comment prints that. C and C++ examples: each ```c and ```cpp block
is a whole program, compiled against the library with the flags in
CUBIC_README_LIBRARY (C99 or C++17, warnings as errors) and run; what it
prints must be the lines of its closing "/* Output: ... */" comment.

Usage: readme_examples.py README PROGRAM_DIR [LOCPATH]
"""
import contextlib
import importlib.util
import io
import os
import re
import shlex
import subprocess
import sys
import tempfile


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


COMPILERS = {"c": ["cc", "-std=c99", "-pedantic"], "cpp": ["c++", "-std=c++17", "-pedantic"]}


def check_compiled(text):
    failures = []
    flags = shlex.split(os.environ.get("CUBIC_README_LIBRARY", ""))
    blocks = re.findall(r"^```(c|cpp)\n(.*?)^```", text, re.S | re.M)
    assert not blocks or flags, "C examples, but no CUBIC_README_LIBRARY to build them with"
    with tempfile.TemporaryDirectory() as work:
        for index, (language, block) in enumerate(blocks):
            source = os.path.join(work, f"example{index}.{language}")
            program = os.path.join(work, f"example{index}")
            with open(source, "w", encoding="utf-8") as out:
                out.write(block)
            build = subprocess.run(COMPILERS[language] + ["-Wall", "-Werror", source, "-o", program]
                                   + flags, capture_output=True, text=True)
            if build.returncode != 0:
                failures.append(f"{language} example {index} does not build:\n{build.stderr}")
                continue
            run = subprocess.run([program], capture_output=True, text=True, timeout=60)
            expected = re.search(r"/\* Output:\n(.*?)\*/\s*$", block, re.S).group(1)
            if run.returncode != 0 or run.stdout != expected:
                failures.append(f"{language} example {index} printed:\n{run.stdout}"
                                f"README says:\n{expected}")
    return failures, len(blocks)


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
    compiled_failures, compiled = check_compiled(text)
    failures = check_shell(shell, dict(os.environ)) + check_python(python) + compiled_failures
    for failure in failures:
        print(failure, end="\n\n")
    print(f"{len(shell)} shell, {len(python)} Python and {compiled} C and C++ README examples, "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
