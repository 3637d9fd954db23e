#!/usr/bin/env python3
"""The page's outcome codes against the library's list: each code that
src/outcome.hpp gives the page (namespace page, kAllRead) is a constant of
a script of the page (web/*.js) under its JavaScript name (ALL_READ), and
every script that names it gives it the library's value.

Usage: tests/page_outcomes.py SOURCE_DIR
"""
import pathlib
import re
import sys


def header_codes(text):
    block = re.search(r"namespace page \{(.*?)\}  // namespace page", text, re.S)
    if not block:
        sys.exit("page_outcomes: no page codes in src/outcome.hpp")
    codes = {}
    for name, value in re.findall(r"constexpr int k(\w+) = (-?\d+);", block.group(1)):
        codes[re.sub(r"(?<!^)(?=[A-Z])", "_", name).upper()] = int(value)
    return codes


def script_codes(text):
    return {name: int(value) for name, value in re.findall(r"^const ([A-Z_]+) = (-?\d+);", text, re.M)}


def main():
    root = pathlib.Path(sys.argv[1])
    codes = header_codes((root / "src" / "outcome.hpp").read_text())
    problems = []
    named = set()
    for script in sorted((root / "web").glob("*.js")) + sorted((root / "web").glob("*.mjs")):
        for name, value in script_codes(script.read_text()).items():
            if name in codes:
                named.add(name)
                if codes[name] != value:
                    problems.append(f"{script.relative_to(root)}: {name} is {value}, "
                                    f"the library's is {codes[name]}")
    for name in sorted(set(codes) - named):
        problems.append(f"no script of the page names {name} ({codes[name]})")
    for problem in problems:
        print("page_outcomes: " + problem)
    print(f"page_outcomes: {len(codes)} codes, {len(problems)} disagree")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
