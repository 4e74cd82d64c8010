#!/usr/bin/env python3
"""Reads a built Windows program's import table, without running it, and fails on any function
that is not in the reviewed list of what the oldest Windows the programs support has.

    check_imports.py PROGRAM.exe REVIEWED_LIST

Windows' loader refuses to start a program that imports a function its system DLLs lack ("The
procedure entry point ... could not be located"), and Wine has them all, so no test under Wine
can show it. Part of the imports come from the static C and C++ runtime, not from the program's
own code, so a new compiler or a new use of the standard library can add one unnoticed: every
import must be in the list, and a new one fails here until someone has checked it and added it.
"""
import sys

import pefile


def reviewed_imports(path):
    """The (dll, function) pairs of the list: "dll function" a line, "#" starts a comment."""
    allowed = set()
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            words = line.split("#", 1)[0].split()
            if words:
                allowed.add((words[0].lower(), words[1]))
    return allowed


def program_imports(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
                     pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"]])
    found = set()
    for table in ("DIRECTORY_ENTRY_IMPORT", "DIRECTORY_ENTRY_DELAY_IMPORT"):
        for dll in getattr(pe, table, []):
            for symbol in dll.imports:
                # An import by number means nothing without the DLL's own version: never allowed.
                name = symbol.name.decode() if symbol.name else f"#{symbol.ordinal}"
                found.add((dll.dll.decode().lower(), name))
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program, listing = sys.argv[1:]
    imports = program_imports(program)
    unknown = sorted(imports - reviewed_imports(listing))
    print(f"{program}: {len(imports)} imported functions")
    for dll, name in unknown:
        print(f"WRONG: {dll} {name} is not in {listing}: check that the oldest Windows the "
              "programs support has it, then add it there")
    if not imports:
        print("WRONG: no imports read at all")
    if unknown or not imports:
        return 1
    print("ok: every import is one that the oldest supported Windows has")
    return 0


if __name__ == "__main__":
    sys.exit(main())
