#!/usr/bin/env python3
"""Writes the example compiler output files kd358-heizung.x19 and kd358-heizung-2.x19.

The user software of a small heating plant's KD358 panel is laid out at the
addresses of the device's memory map, turned into Intel HEX records by GNU
objcopy, and wrapped in the sections of a compiler output file. Run from the
project folder:

    python3 examples/make_example.py                  # both files
    python3 examples/make_example.py [--revision=2] OUT

Revision 2 is the panel's next build: a seventh bus address and its
association, the heat pump's fault text reworded (the texts after it move),
the boiler's upper limit lowered, a new project date.

Needs Python 3 (standard library) and objcopy (binutils).
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import x19records  # noqa: E402

BASE = 0x20000
END = 0x7122F  # last byte of "User-Data"
HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUTS = {1: os.path.join(HERE, "kd358-heizung.x19"), 2: os.path.join(HERE, "kd358-heizung-2.x19")}


def le16(value):
    return bytes([value & 0xFF, value >> 8 & 0xFF])


def le32(value):
    return le16(value & 0xFFFF) + le16(value >> 16)


def text(s):
    return s.encode("cp1252")


class Image:
    """The user software between BASE and END, erased (0xFF) where nothing is put."""

    def __init__(self):
        self.data = bytearray(b"\xFF" * (END - BASE + 1))

    def put(self, address, payload):
        offset = address - BASE
        assert 0 <= offset and offset + len(payload) <= len(self.data), hex(address)
        self.data[offset:offset + len(payload)] = payload


def device_parameters():
    # Device number, bus address, baud rate code, contrast, backlight timeout, language.
    return le16(358) + le16(0x1105) + bytes([0x03, 0x28, 0x3C, 0x01]) + text("KD358 Heizung ") + b"\x00"


def character_table():
    # Two 8x8 glyphs the panel adds to its font: a degree sign and a flame.
    degree = bytes([0x1C, 0x22, 0x22, 0x1C, 0x00, 0x00, 0x00, 0x00])
    flame = bytes([0x08, 0x1C, 0x1C, 0x3E, 0x3E, 0x7F, 0x7F, 0x3E])
    return bytes([0x80]) + degree + bytes([0x81]) + flame


def address_table(revision):
    addresses = [0x0901, 0x0902, 0x0A01, 0x0A02, 0x0B10, 0x0B11] + ([0x0B12] if revision >= 2 else [])
    return le16(len(addresses)) + b"".join(le16(a) for a in addresses)


def object_table():
    # Group object: flags word, value type, priority, pointer into the parameters.
    objects = [
        (0x0017, 0x01, 0x03, 0x00029000),
        (0x0017, 0x01, 0x03, 0x00029010),
        (0x0057, 0x07, 0x02, 0x00029020),
        (0x0057, 0x09, 0x02, 0x00029030),
        (0x0013, 0x00, 0x01, 0x00031400),
    ]
    body = b"".join(le16(f) + bytes([t, p]) + le32(ptr) for f, t, p, ptr in objects)
    return le16(len(objects)) + body


def association_table(revision):
    links = [(0x0000, 0x0000), (0x0001, 0x0001), (0x0002, 0x0002), (0x0003, 0x0003), (0x0004, 0x0004),
             (0x0005, 0x0002)] + ([(0x0006, 0x0004)] if revision >= 2 else [])
    return le16(len(links)) + b"".join(le16(a) + le16(b) for a, b in links)


def line_parameters():
    # One 16-byte block per display line: text number, object, format text, position.
    rows = []
    for n in range(4):
        rows.append(le16(n) + le16(n + 1) + bytes([n, 0x00, 0x02 + n, 0x0A]) + b"\x00" * 8)
    return b"".join(rows)


def format_texts():
    units = ["\u00b0C", "%", "bar", "m\u00b3/h", "kWh", "Std.", "Min.", "l/min"]
    return b"".join(text(u.ljust(10)) + b"\x00" for u in units)  # 11 bytes each


def general_texts():
    lines = ["St\u00f6rung Kessel 1", "Au\u00dfentemperatur", "Vorlauf Soll", "Warmwasser \u00fcber 60\u00b0C",
             "Wartung f\u00e4llig"]
    return b"".join(text(s.ljust(29)) + b"\x00" for s in lines)  # 30 bytes each


def user_texts(revision):
    fault = "W\u00e4rmepumpe gest\u00f6rt" if revision < 2 else "St\u00f6rung W\u00e4rmepumpe 1"
    lines = ["Heizung", "Brenner Stufe 2", fault, "  Zur\u00fcck", "\u00dcbersicht ", "Sommerbetrieb", "", "Ende"]
    return b"".join(text(s) + b"\x00" for s in lines)


def bitmap():
    # 16 x 8 pixels, one bit a pixel: a radiator.
    rows = [0x0000, 0x7FFE, 0x4922, 0x4922, 0x4922, 0x4922, 0x7FFE, 0x2004]
    return le16(16) + le16(8) + b"".join(bytes([r >> 8, r & 0xFF]) for r in rows)


def build_image(revision):
    image = Image()
    image.put(0x20000, device_parameters())
    image.put(0x20200, character_table())
    image.put(0x20A00, address_table(revision))
    image.put(0x22200, object_table())
    image.put(0x26100, association_table(revision))
    image.put(0x29000, line_parameters())
    image.put(0x30000, le16(2) + le16(0x0000) + le16(0x0004))              # pages: count, first lines
    image.put(0x31400, bytes([0x01, 0x00, 0x10, 0x00, 0x02, 0x00, 0x11, 0x00]))  # keys: key, object
    upper = 95 if revision < 2 else 90
    image.put(0x3B400, le16(2) + le16(85) + le16(upper))                   # limits in degrees
    image.put(0x3BA00, le16(1) + le16(0x0002) + bytes([0x01, 0x00]))        # alarm: text, priority
    image.put(0x3BF00, le16(300) + le16(60))                               # timers in seconds
    image.put(0x3C180, bytes([0x01, 0x02, 0x00, 0x03, 0x81, 0x04]))        # links: AND of objects
    image.put(0x3CB80, bytes([0x02, 0x00, 0x01]))                          # multiplexer
    image.put(0x3CD80, format_texts())
    image.put(0x3D880, general_texts())
    image.put(0x3FF00, bytes([0x5A, 0xA5, 0x01, 0x00]))                    # system functions
    image.put(0x40000, user_texts(revision))
    image.put(0x50000, bitmap())
    date = 20240315 if revision < 2 else 20241104
    image.put(0x70000, text("Projekt Heizung Musterhaus") + b"\x00" + le32(date))
    return bytes(image.data)


def objcopy_records(payload):
    with tempfile.TemporaryDirectory() as tmp:
        binary = os.path.join(tmp, "user.bin")
        hexfile = os.path.join(tmp, "user.hex")
        with open(binary, "wb") as f:
            f.write(payload)
        subprocess.run(["objcopy", "-I", "binary", "-O", "ihex", "--change-section-address",
                        ".data+0x%X" % BASE, binary, hexfile], check=True)
        with open(hexfile, "rb") as f:
            return [line.decode("ascii") for line in f.read().splitlines() if line]


def record_bytes(record):
    return bytes.fromhex(record[1:])


def erased(record):
    body = record_bytes(record)
    return body[3] == 0x00 and all(b == 0xFF for b in body[4:-1])


def intel_record(offset, rtype, payload=b""):
    return x19records.record(rtype, offset, payload)


def write_file(path, revision):
    user = [x19records.this_format(r) for r in objcopy_records(build_image(revision)) if not erased(r)]
    version = "KD358 V2.1 HZ " if revision < 2 else "KD358 V2.2 HZ "
    header = [intel_record(0x0000, 0x00, text(version))]
    system = [intel_record(0x0000, 0x02, le16(0x0010)), intel_record(0x0000, 0x00, bytes([0xDE, 0xAD, 0xBE, 0xEF])),
              intel_record(0x0000, 0x01)]
    lines = ["<Header>"] + header + ["<UserSoftware>"] + user + ["<SystemSoftware>"] + system
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    args = sys.argv[1:]
    revision = 1
    if args and args[0].startswith("--revision="):
        revision = int(args.pop(0).split("=", 1)[1])
        assert revision in OUTPUTS, "revision 1 or 2"
    if args:
        write_file(args[0], revision)
    else:
        for number, path in OUTPUTS.items():
            write_file(path, number)


if __name__ == "__main__":
    main()
