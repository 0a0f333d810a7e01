#!/usr/bin/env python3
"""Draws the desktop icons (hicolor PNGs of several sizes) and the Windows
icon (packaging/tolvane.ico, the same pictures as PNG entries) from the
program's own icon, resources/tolvane.pam (64 x 64, RGBA).

Run from anywhere: python3 packaging/make-icons.py
Smaller sizes average whole source pixels; larger ones are interpolated
bilinearly, so the icon keeps its look at every size."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "..", "resources", "tolvane.pam")
SIZES = (16, 24, 32, 48, 64, 128, 256)


def read_pam(path):
    with open(path, "rb") as f:
        data = f.read()
    header_end = data.index(b"ENDHDR\n") + len(b"ENDHDR\n")
    fields = {}
    for line in data[:header_end].decode("ascii").splitlines()[1:-1]:
        key, _, value = line.partition(" ")
        fields[key] = value
    width, height = int(fields["WIDTH"]), int(fields["HEIGHT"])
    depth = int(fields["DEPTH"])
    assert depth == 4 and int(fields["MAXVAL"]) == 255, "RGBA PAM expected"
    body = data[header_end:header_end + width * height * 4]
    pixels = [tuple(body[i:i + 4]) for i in range(0, len(body), 4)]
    return width, height, pixels


def premultiplied(p):
    a = p[3] / 255.0
    return (p[0] * a, p[1] * a, p[2] * a, float(p[3]))


def unpremultiplied(r, g, b, a):
    if a <= 0:
        return (0, 0, 0, 0)
    f = 255.0 / a
    clamp = lambda v: max(0, min(255, int(round(v))))
    return (clamp(r * f), clamp(g * f), clamp(b * f), clamp(a))


def scale(width, height, pixels, size):
    src = [premultiplied(p) for p in pixels]
    out = []
    if size <= width:
        step = width / size
        for y in range(size):
            for x in range(size):
                x0, x1 = int(x * step), max(int(x * step) + 1, int((x + 1) * step))
                y0, y1 = int(y * step), max(int(y * step) + 1, int((y + 1) * step))
                acc = [0.0] * 4
                n = 0
                for sy in range(y0, y1):
                    for sx in range(x0, x1):
                        c = src[sy * width + sx]
                        for k in range(4):
                            acc[k] += c[k]
                        n += 1
                out.append(unpremultiplied(*(v / n for v in acc)))
        return out
    for y in range(size):
        fy = min(max((y + 0.5) * height / size - 0.5, 0), height - 1)
        y0 = int(fy)
        y1 = min(y0 + 1, height - 1)
        ty = fy - y0
        for x in range(size):
            fx = min(max((x + 0.5) * width / size - 0.5, 0), width - 1)
            x0 = int(fx)
            x1 = min(x0 + 1, width - 1)
            tx = fx - x0
            acc = []
            for k in range(4):
                top = src[y0 * width + x0][k] * (1 - tx) + src[y0 * width + x1][k] * tx
                bottom = src[y1 * width + x0][k] * (1 - tx) + src[y1 * width + x1][k] * tx
                acc.append(top * (1 - ty) + bottom * ty)
            out.append(unpremultiplied(*acc))
    return out


def png_bytes(size, pixels):
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for p in pixels[y * size:(y + 1) * size]:
            raw.extend(p)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    return png


# Windows reads PNG entries in an .ico since Vista; one file serves the
# program's window, the taskbar and Explorer at every size.
ICO_SIZES = (16, 24, 32, 48, 64, 256)


def write_ico(path, pngs):
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries = b""
    for size, png in pngs:
        # A size of 256 is written as 0 in the one-byte fields.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    with open(path, "wb") as f:
        f.write(header + entries + b"".join(png for _, png in pngs))


def main():
    width, height, pixels = read_pam(SOURCE)
    out_dir = os.path.join(HERE, "icons")
    os.makedirs(out_dir, exist_ok=True)
    pngs = {}
    for size in SIZES:
        pngs[size] = png_bytes(size, scale(width, height, pixels, size))
        with open(os.path.join(out_dir, "%d.png" % size), "wb") as f:
            f.write(pngs[size])
    write_ico(os.path.join(HERE, "tolvane.ico"), [(size, pngs[size]) for size in ICO_SIZES])


if __name__ == "__main__":
    main()
