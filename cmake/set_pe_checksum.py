#!/usr/bin/env python3
"""Writes the PE checksum into a linked Windows program: set_pe_checksum.py PROGRAM.exe

GNU ld leaves the optional header's CheckSum at 0. Windows loads such a program all the same, but
Microsoft's binary analysers flag it, and a valid sum lets anyone tell a damaged copy. The sum
depends on the file's bytes only, so a rebuild still gives the same bytes.
"""
import sys

import pefile

pe = pefile.PE(sys.argv[1])
pe.OPTIONAL_HEADER.CheckSum = pe.generate_checksum()
data = pe.write()
pe.close()
with open(sys.argv[1], "wb") as program:
    program.write(data)
