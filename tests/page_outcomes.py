#!/usr/bin/env python3
"""The page's outcome codes against the library's list: each code that
src/outcome.hpp gives the page (namespace page, kAllRead) is a constant of
web/page.js under its JavaScript name (ALL_READ) with the same value, and
any other script of the page that names it agrees.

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
    page = script_codes((root / "web" / "page.js").read_text())
    for name, value in codes.items():
        if page.get(name) != value:
            problems.append(f"web/page.js: {name} is {page.get(name)}, the library's is {value}")
    for script in sorted((root / "web").rglob("*.[mc]js")) + sorted((root / "web").glob("*.js")):
        if "node_modules" in script.parts or script.name == "page.js":
            continue
        for name, value in script_codes(script.read_text()).items():
            if name in codes and codes[name] != value:
                problems.append(f"{script.relative_to(root)}: {name} is {value}, the library's is {codes[name]}")
    for problem in problems:
        print("page_outcomes: " + problem)
    print(f"page_outcomes: {len(codes)} codes, {len(problems)} disagree")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
