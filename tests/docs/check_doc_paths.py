#!/usr/bin/env python3
"""The README and the pages in docs/ stay true to the tree: every relative link, and every path
into the repository written in backticks, names a file or folder that exists; every name of code
written as `Class::member` names something that the sources declare.

    check_doc_paths.py SOURCE_DIR

A path counts as one into the repository when its first part is one of the source tree's own
top-level entries (src/, tests/, scripts/, docs/, ...): paths that a build or a run makes
(build/, dist/, demo-screenshots/) and paths on the system (/usr/..., ~/.cache/...) are left
alone. A path may hold shell wildcards (`src/ui/presenting.*`). A backticked command is read
word by word, so `scripts/test windows -R HeldKey` checks `scripts/test`.
"""
import glob
import os
import re
import sys

# What a build or a run makes in the source folder, and what git keeps: never written as a
# source path.
GENERATED = {"build", "out", "dist", "demo-screenshots", ".git", ".cache"}

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1", re.DOTALL)
FENCE = re.compile(r"^(```|~~~).*?^\1", re.DOTALL | re.MULTILINE)
CODE_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_~][A-Za-z0-9_]*)+(?:\(\))?$")


def pages(root):
    found = [os.path.join(root, "README.md")]
    found += sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    return [page for page in found if os.path.isfile(page)]


def top_level_entries(root):
    return {
        entry
        for entry in os.listdir(root)
        if entry not in GENERATED and not entry.startswith("build-")
    }


def exists(path):
    if any(ch in path for ch in "*?["):
        return bool(glob.glob(path))
    return os.path.exists(path)


def source_words(root):
    """Every identifier that the program's, the tests' and the benchmarks' sources hold."""
    words = set()
    for folder in ("src", "tests", "bench"):
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    with open(os.path.join(directory, name), encoding="utf-8") as source:
                        words.update(re.findall(r"[A-Za-z_~][A-Za-z0-9_]*", source.read()))
    return words


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def check_page(root, page, roots, words):
    problems = []
    with open(page, encoding="utf-8") as file:
        text = file.read()
    shown = os.path.relpath(page, root)
    here = os.path.dirname(page)
    # Links: relative ones, resolved from the page's own folder.
    for match in LINK.finditer(text):
        target = match.group(1)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target) or target.startswith("#"):
            continue
        target = target.split("#", 1)[0]
        if not exists(os.path.normpath(os.path.join(here, target))):
            problems.append(f"{shown}:{line_of(text, match.start())}: link to a missing "
                            f"file: {match.group(1)}")
    # Code spans, outside fenced blocks (whose commands are for copying, not paths to check).
    blanked = FENCE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for match in CODE_SPAN.finditer(blanked):
        span = match.group(2).strip()
        where = f"{shown}:{line_of(blanked, match.start())}"
        if CODE_NAME.match(span):
            names = [name for name in span.rstrip("()").split("::") if name]
            missing = [name for name in names if name not in words]
            if missing:
                problems.append(f"{where}: `{span}` names what no source declares: "
                                f"{', '.join(missing)}")
            continue
        for word in re.split(r"[\s;,()]+", span):
            word = word.strip("\"'")
            if "/" not in word or word.startswith(("/", "~", "$", "-", "./", "../")):
                continue
            first = word.split("/", 1)[0]
            if first not in roots:
                continue
            if not exists(os.path.join(root, word.rstrip("/"))):
                problems.append(f"{where}: no such path in the repository: {word}")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    roots = top_level_entries(root)
    words = source_words(root)
    problems = []
    checked = pages(root)
    for page in checked:
        problems += check_page(root, page, roots, words)
    for problem in problems:
        print(problem)
    names = ", ".join(os.path.relpath(page, root) for page in checked)
    if problems:
        print(f"FAILED: {len(problems)} paths or names in {names} do not exist")
        return 1
    print(f"ok: every link, repository path and code name in {names} exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
