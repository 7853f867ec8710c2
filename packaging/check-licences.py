#!/usr/bin/env python3
"""The Debian package's copyright file says what the Windows programs' LICENSE.txt
says: the program's licence in the same words, and each header-only library that
both builds compile in, by name; both give the program's copyright to the project's
publisher (DISASSEMBLER_PUBLISHER of CMakeLists.txt).

    check-licences.py PACKAGING_DIR PUBLISHER
"""
import pathlib
import re
import sys

packaging = pathlib.Path(sys.argv[1])
publisher = sys.argv[2]
copyright = (packaging / "copyright").read_text(encoding="utf-8")
own = (packaging / "licenses" / "Disassembler.txt").read_text(encoding="utf-8")
others = (packaging / "licenses" / "third-party-windows.txt").read_text(encoding="utf-8")
problems = []

# The licence's paragraphs (after each heading's underline), as the copyright file's License text holds them.
licence = copyright.split("License: all-rights-reserved\n", 1)[-1]
licence_text = " ".join(line.strip() for line in licence.splitlines() if line.strip() != ".")
for paragraph in re.findall(r"^-+\n\n(.+?)(?:\n\n|\Z)", own, re.M | re.S):
    if " ".join(paragraph.split()) not in " ".join(licence_text.split()):
        problems.append(f"copyright: the licence lacks {paragraph.split()[:4]} ...")

for part in ("Qt", "zlib", "Boost.CRC", "nlohmann/json", "dtl", "stb_image_write"):
    if part not in others:
        problems.append(f"third-party-windows.txt: does not name {part}")
    if part not in copyright:
        problems.append(f"copyright: does not name {part}")

# The program's own copyright (the first stanza, Files: *) and its licence text.
if not re.search(r"\AFormat:.*?^Files: \*\nCopyright: \d{4} " + re.escape(publisher) + "$", copyright, re.M | re.S):
    problems.append(f"copyright: Files: * does not give the copyright to {publisher}")
if not re.search(r"^Copyright \d{4} " + re.escape(publisher) + "$", own, re.M):
    problems.append(f"Disassembler.txt: the copyright is not {publisher}'s")

for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
