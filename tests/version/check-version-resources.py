#!/usr/bin/env python3
"""Checks the version resources of our Windows executables (read from the files, tools/pe-version.py).

    check-version-resources.py PUBLISHER VERSION EXE...

Every EXE names the project's publisher (company and copyright) and version; a program names
itself (its internal and original file name and the start of its description are its own
file's); a setup (NAME-VERSION-setup.exe, made by NSIS) names the product. Exits 1 with each
fault named.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
pe_version = __import__("pe-version")


def faults(path, publisher, version):
    items = pe_version.items(path)
    name = os.path.basename(path)
    stem = os.path.splitext(name)[0]
    expected = {"CompanyName": publisher, "LegalCopyright": "\u00a9 " + publisher, "FileVersion": version,
                "ProductName": "Disassembler"}
    if stem.endswith("-setup"):
        description_start = "Installation von Disassembler"
    else:
        expected.update({"InternalName": stem, "OriginalFilename": name})
        description_start = stem
    found = [f"{name}: {key} is {items.get(key)!r}, not {value!r}" for key, value in expected.items()
             if items.get(key) != value]
    if not items.get("FileDescription", "").startswith(description_start):
        found.append(f"{name}: FileDescription {items.get('FileDescription')!r} does not start with "
                     f"{description_start!r}")
    return found


def main():
    if len(sys.argv) < 4:
        print("usage: check-version-resources.py PUBLISHER VERSION EXE...", file=sys.stderr)
        return 2
    publisher, version = sys.argv[1], sys.argv[2]
    found = [fault for path in sys.argv[3:] for fault in faults(path, publisher, version)]
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
