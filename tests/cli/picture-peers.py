#!/usr/bin/env python3
"""x19list's pictures held against ImageMagick's and PIL's renderings of the same bytes.

usage: picture-peers.py X19LIST CONVERT WORKDIR

For rows at 1, 2, 4 and 8 bits a pixel, msb and lsb, and widths 1, 7, 9, 127 and 256,
x19list writes a PNG of random bytes; PIL (Image.frombytes with its raw unpackers) and,
for msb, ImageMagick (convert -size WxH -depth N gray:BYTES) render the same bytes and
write them as PNGs of the data's depth. Every PNG is read back by PIL's decoder, ours
also by ImageMagick's, and compared pixel for pixel. A hole that no record wrote must be
magenta in ours and match the peers everywhere else.
Exit status 77 (skipped) where PIL is missing.
"""
import os
import random
import subprocess
import sys

try:
    from PIL import Image
except ImportError:
    print("PIL (python3-pil) is missing", file=sys.stderr)
    sys.exit(77)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import x19records  # noqa: E402

X19LIST, CONVERT, WORK = sys.argv[1:4]
BASE = 0x50000
HOLE = range(BASE + 0x1800, BASE + 0x1800 + 37)
BLANK = (176, 196, 222)
MAGENTA = (255, 0, 255)
failures = []


def fixture(data):
    written = [(BASE, data[:HOLE.start - BASE]), (HOLE.stop, data[HOLE.stop - BASE:])]
    lines = ["<UserSoftware>"] + x19records.records(written) + [x19records.record(0x01, 0)]
    path = os.path.join(WORK, "peers.x19")
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    return path


def lsb_to_msb(data, bpp):
    """The bytes with the order of the pixels in each byte reversed, each pixel's bits kept."""
    if bpp == 8:
        return data
    per = 8 // bpp
    mask = (1 << bpp) - 1
    out = bytearray()
    for b in data:
        pixels = [(b >> (bpp * i)) & mask for i in range(per)]  # pixel 0 from bit 0 up
        value = 0
        for p in pixels:
            value = value << bpp | p
        out.append(value)
    return bytes(out)


def pil_peer(data, width, height, bpp, lsb):
    raw = {1: "1;I", 2: "L;2I", 4: "L;4I", 8: "L;I"}[bpp]
    image = Image.frombytes("1" if bpp == 1 else "L", (width, height),
                            lsb_to_msb(data, bpp) if lsb else data, "raw", raw)
    path = os.path.join(WORK, "pil.png")
    if bpp in (2, 4):  # PIL writes 2- and 4-bit PNGs as a palette of the greys
        top = (1 << bpp) - 1
        greys = [255 - v * 255 // top for v in range(top + 1)]
        indexed = Image.frombytes("P", image.size, bytes((255 - g) * top // 255 for g in image.getdata()))
        indexed.putpalette([g for grey in greys for g in (grey, grey, grey)])
        indexed.save(path, bits=bpp)
    else:
        image.save(path)
    return path


def magick_peer(data, width, height, bpp):
    raw = os.path.join(WORK, "bytes.gray")
    with open(raw, "wb") as f:
        f.write(data)
    path = os.path.join(WORK, "magick.png")
    subprocess.run([CONVERT, "-size", f"{width}x{height}", "-depth", str(bpp), "gray:" + raw, "-negate",
                    "-depth", str(bpp), path], check=True)
    return path


def pixels(path):
    with Image.open(path) as image:
        return list(image.convert("RGB").getdata())


def magick_pixels(path, count):
    out = subprocess.run([CONVERT, path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    assert len(out) == 3 * count, (path, len(out))
    return [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]


def ours(path, spec, first, size):
    png = os.path.join(WORK, "ours.png")
    run = subprocess.run([X19LIST, "--picture=" + spec, "-o", png, path, f"{first:X}+0x{size:X}"],
                         capture_output=True)
    if run.returncode != 0:
        failures.append(f"{spec}: x19list ended with {run.returncode}: {run.stderr.decode()}")
        return None
    return png


def compare(name, got, expected):
    if got != expected:
        at = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
        failures.append(f"{name}: {len(got)} pixels against {len(expected)}, first difference at {at}")


def main():
    rng = random.Random(34)
    data = bytes(rng.randrange(256) for _ in range(0x2000))
    path = fixture(data)
    cases = 0
    for bpp in (1, 2, 4, 8):
        for lsb in (False, True):
            for width in (1, 7, 9, 127, 256):
                row = (width * bpp + 7) // 8
                height = 13
                size = row * height
                spec = f"bpp={bpp},bits={'lsb' if lsb else 'msb'},width={width}"
                png = ours(path, spec, BASE, size)
                if png is None:
                    continue
                got = pixels(png)
                peer = pixels(pil_peer(data[:size], width, height, bpp, lsb))
                compare(spec + " against PIL", got, peer)
                compare(spec + " read by ImageMagick", magick_pixels(png, width * height), got)
                if not lsb:
                    compare(spec + " against ImageMagick", got, pixels(magick_peer(data[:size], width, height, bpp)))
                cases += 1
    # A range across the hole: magenta there, the peer's pixels everywhere else.
    for bpp in (1, 4):
        width = 64
        row = width * bpp // 8
        first = HOLE.start - 3 * row
        height = 8
        spec = f"bpp={bpp},width={width}"
        png = ours(path, spec, first, row * height)
        if png is None:
            continue
        got = pixels(png)
        peer = pixels(pil_peer(data[first - BASE:first - BASE + row * height], width, height, bpp, False))
        per = 8 // bpp
        expected = [MAGENTA if first + i // per in HOLE else p for i, p in enumerate(peer)]
        compare(spec + " with unwritten bytes", got, expected)
        if MAGENTA not in got:
            failures.append(spec + ": no magenta pixel")
        cases += 1
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{cases} pictures compared, {len(failures)} differences")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
