#!/usr/bin/env python3
"""Writes the worst-case input of the benchmarks.

The whole image window from 0x20000 to 0x7FFFF in 16-byte Intel HEX records
made by GNU objcopy: 0x00 bytes over "User-Texte" (one text line a byte, the
longest listing), pseudo-random bytes everywhere else.

    make_worst_case.py OUT.x19 OUT.hex [--changed=PERCENT]

With --changed, that share of the window's bytes (at places and to values
drawn from a fixed seed) differs from the plain worst case: the second file of
the comparison benchmark.

OUT.x19 is a compiler output file (section <UserSoftware>, this format's
checksums, record bytes summing to 0xFF, CR LF); OUT.hex is objcopy's own
output with the standard checksums, for tools that read plain Intel HEX.
"""

import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import x19records  # noqa: E402

BASE = 0x20000
END = 0x7FFFF
USER_TEXTS = (0x40000, 0x4FFFF)


def payload(changed_percent=0.0):
    rng = random.Random(358)
    data = bytearray(rng.getrandbits(8) for _ in range(END - BASE + 1))
    first, last = USER_TEXTS
    data[first - BASE:last - BASE + 1] = bytes(last - first + 1)
    changes = random.Random(1358)
    for offset in changes.sample(range(len(data)), round(len(data) * changed_percent / 100)):
        data[offset] = (data[offset] + changes.randrange(1, 256)) & 0xFF
    return bytes(data)


def objcopy(binary_path, hex_path):
    subprocess.run(["objcopy", "-I", "binary", "-O", "ihex", "--change-section-address",
                    ".data+0x%X" % BASE, binary_path, hex_path], check=True)


def main():
    x19_path, hex_path = sys.argv[1], sys.argv[2]
    changed = float(sys.argv[3].split("=", 1)[1]) if len(sys.argv) > 3 else 0.0
    with tempfile.TemporaryDirectory() as tmp:
        binary = os.path.join(tmp, "window.bin")
        with open(binary, "wb") as f:
            f.write(payload(changed))
        objcopy(binary, hex_path)
    with open(hex_path, "rb") as f:
        records = [line.decode("ascii") for line in f.read().splitlines() if line]
    lines = ["<Header>", "<UserSoftware>"] + [x19records.this_format(r) for r in records] + ["<SystemSoftware>"]
    with open(x19_path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
