"""The consumer programs' results against the program's, on a seeded corpus.

Roots: each consumer's cubic_roots, printed exactly (%a), against the
program's default report at 17 digits read back, bit for bit (NaN as NaN).
Reports: each consumer's cubic_report against `LC_ALL=C cubic --strict`
with the same settings, byte for byte.

Usage: check.py PROGRAM CONSUMER...
"""
import math
import os
import random
import struct
import subprocess
import sys

EQUATIONS = 12000
SEED = 20261225


def number(rng):
    """A double as Python writes it shortest: every kind the formula meets."""
    kind = rng.randrange(6)
    if kind == 0:
        return float(rng.randint(-12, 12))
    if kind == 1:
        return rng.uniform(-100, 100)
    if kind == 2:
        return math.ldexp(rng.uniform(-1, 1), rng.randint(-1074, 1023))
    if kind == 3:
        return rng.choice([0.0, -0.0, 1.0, -1.0, 5e-324, 1.7976931348623157e308, 2.0 ** -1022])
    if kind == 4:
        bits = rng.getrandbits(64)
        value = struct.unpack("<d", struct.pack("<Q", bits))[0]
        return value if math.isfinite(value) else 1.0
    return rng.uniform(-1, 1) * 10.0 ** rng.randint(-30, 30)


def text(rng):
    """A coefficient as typed: the grammar's forms, some beyond exact mode's
    caps, and a few that are no number at all."""
    kind = rng.randrange(10)
    if kind < 5:
        return repr(number(rng))
    if kind == 5:
        return rng.choice(["+", "-", ""]) + str(rng.randint(0, 10 ** rng.randint(1, 30)))
    if kind == 6:
        mantissa = f"{rng.randint(0, 999)}.{rng.randint(0, 999999):06d}"
        return mantissa + rng.choice("eEdD") + str(rng.randint(-420, 420))
    if kind == 7:
        return rng.choice([".5", "5.", "-.0", "+0", "0.000", "1e-400", "1e400", "-0e5"])
    if kind == 8:
        return "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 60)))
    return rng.choice(["2x", "0x10", "nan", "inf", "1,5", "--1", "1e", "e5", ".", "1..2"])


def parse_part(part):
    if "#" in part:
        return (-math.inf if part.startswith("-") else math.inf) if "INF" in part else math.nan
    return float(part)


def program_roots(program, lines):
    run = subprocess.run([program, "--digits", "17", "-"], input="".join(lines), text=True,
                         capture_output=True, env={"LC_ALL": "C"}, check=True)
    roots = []
    for line in run.stdout.splitlines():
        if line.startswith("x"):
            re_part, im_part = line[line.index("(") + 1:-1].split(",")
            roots += [parse_part(re_part), parse_part(im_part)]
    return roots


def program_report(program, lines, digits, exact):
    arguments = [program, "--strict", "--digits", str(digits)] + (["--exact"] if exact else [])
    run = subprocess.run(arguments + ["-"], input="".join(lines).encode(), capture_output=True,
                         env={"LC_ALL": "C"})
    return run.stdout


def arguments_agree(program, lines, digits, exact):
    """The stream's reports are those of the program run once a line with the
    texts as arguments, which is what cubic_report is held to."""
    options = ["--strict", "--digits", str(digits)] + (["--exact"] if exact else [])
    one_by_one = b"".join(
        subprocess.run([program] + options + ["--"] + line.split(), capture_output=True,
                       env={"LC_ALL": "C"}).stdout for line in lines)
    return one_by_one == program_report(program, lines, digits, exact)


def same(expected, actual):
    if math.isnan(expected):
        return math.isnan(actual)
    return struct.pack("<d", expected) == struct.pack("<d", actual)


def main():
    program, consumers = sys.argv[1], sys.argv[2:]
    rng = random.Random(SEED)
    number_lines = [" ".join(repr(number(rng)) for _ in range(4)) + "\n" for _ in range(EQUATIONS)]
    text_lines = [" ".join(text(rng) for _ in range(4)) + "\n" for _ in range(EQUATIONS)]
    expected_roots = program_roots(program, number_lines)
    assert len(expected_roots) == 6 * EQUATIONS, len(expected_roots)
    settings = [(6, 0), (17, 0), (3, 1), (17, 1)]
    expected_reports = {s: program_report(program, text_lines, *s) for s in settings}
    failures = 0
    for digits, exact in settings:
        if not arguments_agree(program, text_lines[:150], digits, exact):
            failures += 1
            print(f"the program's stream and arguments differ: --digits {digits} exact={exact}")
    for consumer in consumers:
        run = subprocess.run([consumer, "roots"], input="".join(number_lines), text=True,
                             capture_output=True, env={**os.environ, "LC_ALL": "C"})
        got = [float.fromhex(x) for x in run.stdout.split()]
        wrong = [i for i, (e, a) in enumerate(zip(expected_roots, got)) if not same(e, a)]
        if run.returncode != 0 or len(got) != len(expected_roots) or wrong:
            failures += 1
            print(f"{consumer} roots: status {run.returncode}, {len(got)} parts, "
                  f"{len(wrong)} differ" +
                  (f", first on line {wrong[0] // 6 + 1}: {number_lines[wrong[0] // 6]}"
                   if wrong else ""))
        for digits, exact in settings:
            run = subprocess.run([consumer, "report", str(digits), str(exact)],
                                 input="".join(text_lines).encode(), capture_output=True)
            if run.returncode != 0 or run.stdout != expected_reports[(digits, exact)]:
                failures += 1
                print(f"{consumer} report --digits {digits} exact={exact}: status "
                      f"{run.returncode}, {len(run.stdout)} bytes, the program's "
                      f"{len(expected_reports[(digits, exact)])}")
    print(f"consumers: {len(consumers)} programs, {EQUATIONS} equations of doubles and "
          f"{EQUATIONS} of texts each, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
