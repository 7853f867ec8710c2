#!/usr/bin/env python3
"""The string items of a Windows executable's version resource, as Explorer shows them.

Reads the PE file itself (no Windows, no pefile): the first RT_VERSION resource, the
first string table of its StringFileInfo. Prints one KEY=VALUE line per item, UTF-8:

    tools/pe-version.py build-windows/cli/x19list.exe

As a module: items(path) gives the items as a dict (empty when there is no version
resource).
"""
import struct
import sys

RT_VERSION = 16
RESOURCE_DIRECTORY = 2


def _sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    count, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rva, size = struct.unpack_from("<II", data, directories + 8 * RESOURCE_DIRECTORY)
    table = optional + optional_size
    sections = []
    for i in range(count):
        virtual_size, address, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        sections.append((address, max(virtual_size, raw_size), raw))
    return rva, size, sections


def _offset(sections, rva):
    for address, size, raw in sections:
        if address <= rva < address + size:
            return raw + rva - address
    raise ValueError(f"RVA {rva:#x} in no section")


def _first_entry(data, base, directory, wanted=None):
    named, ids = struct.unpack_from("<HH", data, directory + 12)
    for i in range(named + ids):
        name, target = struct.unpack_from("<II", data, directory + 16 + 8 * i)
        if wanted is None or (not name & 0x80000000 and name == wanted):
            return target
    return None


def _version_block(data):
    rva, size, sections = _sections(data)
    if not size:
        return None
    base = _offset(sections, rva)
    target = _first_entry(data, base, base, RT_VERSION)
    for _ in range(2):  # name, then language
        if target is None or not target & 0x80000000:
            return None
        target = _first_entry(data, base, base + (target & 0x7FFFFFFF))
    if target is None or target & 0x80000000:
        return None
    block_rva, block_size = struct.unpack_from("<II", data, base + target)
    start = _offset(sections, block_rva)
    return data[start:start + block_size]


def _align(offset):
    return (offset + 3) & ~3


def _node(block, offset):
    """(key, value, children) of the version node at offset."""
    length, value_length, kind = struct.unpack_from("<HHH", block, offset)
    key_end = offset + 6
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = block[offset + 6:key_end].decode("utf-16-le")
    value_start = _align(key_end + 2)
    value_size = value_length * 2 if kind == 1 else value_length
    value = block[value_start:value_start + value_size]
    children = []
    child = _align(value_start + value_size)
    while child < offset + length:
        child_length = struct.unpack_from("<H", block, child)[0]
        if child_length == 0:
            break
        children.append(_node(block, child))
        child = _align(child + child_length)
    return key, value, children


def items(path):
    with open(path, "rb") as file:
        data = file.read()
    block = _version_block(data)
    if block is None:
        return {}
    _, _, children = _node(block, 0)
    for key, _, tables in children:
        if key == "StringFileInfo" and tables:
            return {name: value.decode("utf-16-le").rstrip("\0") for name, value, _ in tables[0][2]}
    return {}


def main():
    if len(sys.argv) != 2:
        print("usage: tools/pe-version.py EXE", file=sys.stderr)
        return 2
    for key, value in items(sys.argv[1]).items():
        print(f"{key}={value}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
