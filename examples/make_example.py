#!/usr/bin/env python3
"""Writes the example compiler output files kd358-heizung.x19, kd358-heizung-2.x19 and kd358-heizung-3.x19.

The user software of a small heating plant's KD358 panel is laid out at the
addresses of the device's memory map, turned into Intel HEX records by GNU
objcopy, and wrapped in the sections of a compiler output file. Run from the
project folder:

    python3 examples/make_example.py                  # the three files
    python3 examples/make_example.py [--revision=2|3] OUT

Revision 2 is the panel's next build: a seventh bus address and its
association, the heat pump's fault text reworded (the texts after it move),
the boiler's upper limit lowered, a new project date.

Revision 3 is the build after it, with pictures worth looking at: its character
table holds the 256 glyphs of the 5 x 8 font of the X Window System (misc-fixed
5x8, ISO 8859-1, from Debian's xfonts-base; "Public domain font. Share and
enjoy."), one 8-byte glyph a code, a row a byte, its 5 pixels from bit 7 down
(x19list --picture=font5x8); its first bitmap area a house of 64 x 32 pixels in
rows (050000, 256 bytes, x19list --picture=bitmap,width=64) and a screen of the
panel's LCD, 128 x 64 pixels in pages, bit 0 the topmost (050100, 1024 bytes,
x19list --picture=lcd128x64), its texts written in that font.

Needs Python 3 (standard library) and objcopy (binutils); revision 3 also the
font file of xfonts-base.
"""

import gzip
import struct

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import x19records  # noqa: E402

BASE = 0x20000
END = 0x7122F  # last byte of "User-Data"
HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUTS = {1: os.path.join(HERE, "kd358-heizung.x19"), 2: os.path.join(HERE, "kd358-heizung-2.x19"),
           3: os.path.join(HERE, "kd358-heizung-3.x19")}
FONT = "/usr/share/fonts/X11/misc/5x8-ISO8859-1.pcf.gz"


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


def pcf_glyphs(path):
    """The glyphs of a PCF font file (X11's compiled bitmap fonts) as 8 rows of 5 pixels for each
    code 0 to 255, a row as a set of columns; codes without a glyph are empty."""
    data = gzip.open(path).read()
    assert data[:4] == b"\x01fcp", path
    tables = {}
    for i in range(struct.unpack_from("<I", data, 4)[0]):
        kind, _, _, offset = struct.unpack_from("<IIII", data, 8 + 16 * i)
        tables[kind] = offset

    def table(kind):  # its format, byte order and where its contents start
        fmt = struct.unpack_from("<I", data, tables[kind])[0]
        return fmt, ">" if fmt & 4 else "<", tables[kind] + 4

    fmt, order, at = table(1 << 2)  # metrics: left, right, width, ascent, descent
    metrics = []
    if fmt & 0x100:  # compressed: a byte each, offset by 0x80
        for i in range(struct.unpack_from(order + "H", data, at)[0]):
            metrics.append(tuple(b - 0x80 for b in data[at + 2 + 5 * i:at + 7 + 5 * i]))
    else:
        for i in range(struct.unpack_from(order + "I", data, at)[0]):
            metrics.append(struct.unpack_from(order + "5h", data, at + 4 + 12 * i))
    fmt, order, at = table(1 << 3)  # bitmaps: offsets, then rows padded to 1 << (fmt & 3) bytes
    count = struct.unpack_from(order + "I", data, at)[0]
    offsets = struct.unpack_from(order + "%dI" % count, data, at + 4)
    bitmaps = at + 4 + 4 * count + 16
    pad, msb_first = 1 << (fmt & 3), bool(fmt & 8)
    fmt, order, at = table(1 << 5)  # encodings: code to glyph
    first, last = struct.unpack_from(order + "2h", data, at)
    codes = struct.unpack_from(order + "%dH" % (last - first + 1), data, at + 10)
    fmt, order, at = table(1 << 8 if 1 << 8 in tables else 1 << 1)  # accelerators: the font's ascent
    ascent = struct.unpack_from(order + "i", data, at + 8)[0]
    glyphs = [[set() for _ in range(8)] for _ in range(256)]
    for code in range(max(first, 0), min(last, 255) + 1):
        index = codes[code - first]
        if index == 0xFFFF:
            continue
        left, right, _, top, bottom = metrics[index]
        stride = ((right - left + 7) // 8 + pad - 1) // pad * pad
        for row in range(top + bottom):
            for column in range(right - left):
                byte = data[bitmaps + offsets[index] + row * stride + column // 8]
                bit = 7 - column % 8 if msb_first else column % 8
                if byte >> bit & 1:
                    glyphs[code][ascent - top + row].add(left + column)
    return glyphs


def font_table(glyphs):
    # One byte a row, the leftmost of the 5 pixels in bit 7.
    return b"".join(bytes(sum(0x80 >> c for c in row if c < 8) for row in glyph) for glyph in glyphs)


class Canvas:
    """A picture of width x height pixels for the bitmap area, drawn by hand."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = set()

    def dot(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels.add((x, y))

    def line(self, x0, y0, x1, y1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(x0 + round((x1 - x0) * i / steps), y0 + round((y1 - y0) * i / steps))

    def frame(self, x0, y0, x1, y1):
        for x0_, y0_, x1_, y1_ in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
            self.line(x0_, y0_, x1_, y1_)

    def hatch(self, x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if (x + y) % 2 == 0:
                    self.dot(x, y)

    def write(self, x, y, words, glyphs):
        for i, code in enumerate(text(words)):
            for row, columns in enumerate(glyphs[code]):
                for column in columns:
                    self.dot(x + 5 * i + column, y + row)

    def rows(self):
        # Consecutive bytes a row, the leftmost pixel in bit 7.
        return bytes(sum(0x80 >> b for b in range(8) if (8 * i + b, y) in self.pixels)
                     for y in range(self.height) for i in range(self.width // 8))

    def pages(self):
        # Each byte a column of 8 pixels, the topmost in bit 0; a page is a row of such bytes.
        return bytes(sum(1 << b for b in range(8) if (x, 8 * page + b) in self.pixels)
                     for page in range(self.height // 8) for x in range(self.width))


def house():
    canvas = Canvas(64, 32)
    canvas.line(6, 15, 32, 2)
    canvas.line(32, 2, 58, 15)
    canvas.frame(11, 14, 53, 31)
    canvas.frame(28, 20, 37, 31)
    canvas.frame(15, 18, 24, 25)
    canvas.line(15, 21, 24, 21)
    canvas.line(19, 18, 19, 25)
    canvas.frame(42, 4, 46, 10)  # the chimney
    for x in (44, 47, 50):
        canvas.dot(x, 1)
    return canvas.rows()


def screen(glyphs):
    canvas = Canvas(128, 64)
    canvas.frame(0, 0, 127, 63)
    canvas.line(0, 11, 127, 11)
    canvas.write(4, 2, "Heizung Musterhaus", glyphs)
    canvas.write(4, 15, "Vorlauf     48\u00b0C", glyphs)
    canvas.write(4, 24, "Au\u00dfen        7\u00b0C", glyphs)
    canvas.write(4, 33, "Warmwasser  55\u00b0C", glyphs)
    canvas.frame(4, 45, 123, 57)  # the burner's power, 60 %
    canvas.hatch(6, 47, 6 + 70, 55)
    return canvas.pages()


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
    glyphs = pcf_glyphs(FONT) if revision >= 3 else None
    image.put(0x20200, font_table(glyphs) if revision >= 3 else character_table())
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
    if revision >= 3:
        image.put(0x50000, house())
        image.put(0x50100, screen(glyphs))
    else:
        image.put(0x50000, bitmap())
    date = {1: 20240315, 2: 20241104, 3: 20250210}[revision]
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
    version = {1: "KD358 V2.1 HZ ", 2: "KD358 V2.2 HZ ", 3: "KD358 V2.3 HZ "}[revision]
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
        assert revision in OUTPUTS, "revision 1, 2 or 3"
    if args:
        write_file(args[0], revision)
    else:
        for number, path in OUTPUTS.items():
            write_file(path, number)


if __name__ == "__main__":
    main()
