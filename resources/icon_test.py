#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks the application icon as Windows and the desktops read it.

kalkulacka.ico holds six images, 256 128 64 48 32 16 pixels square, each of
32-bit colour, the 256-pixel one PNG-compressed, the others as bitmaps; they
are the pictures of icons/kalkulacka-<size>.png. Each shows a black paw print
(one large pad below four toes) on a round blue button: opaque inside the
circle, transparent outside it.

Usage: icon_test.py [RESOURCES_FOLDER]; prints one line per check and
"N passed, N failed" at the end.
"""

import io
import math
import struct
import sys
from pathlib import Path

from PIL import Image

SIZES = (256, 128, 64, 48, 32, 16)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
passed = failed = 0


def check(condition, what):
    global passed, failed
    if condition:
        passed += 1
        print(f"ok: {what}")
    else:
        failed += 1
        print(f"FAIL: {what}")
    return condition


def directory_entries(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    check((reserved, kind) == (0, 1), "kalkulacka.ico starts as an icon file")
    entries = []
    for index in range(count):
        width, height, colours, _, planes, bits, length, offset = \
            struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        entries.append({"width": width or 256, "height": height or 256,
                        "colours": colours, "planes": planes, "bits": bits,
                        "data": data[offset:offset + length]})
    return entries


def bitmap_image(data, size):
    """The RGBA picture of a 32-bit DIB entry, and whether its header is one."""
    (header_size, width, height, planes, bits, compression) = \
        struct.unpack_from("<IiiHHI", data, 0)
    header_ok = (header_size, width, height, planes, bits, compression) == \
        (40, size, 2 * size, 1, 32, 0)
    row_bytes = 4 * size
    rows = [data[40 + row * row_bytes:40 + (row + 1) * row_bytes]
            for row in range(size)]
    pixels = b"".join(reversed(rows))  # stored bottom row first
    return Image.frombytes("RGBA", (size, size), pixels, "raw", "BGRA"), header_ok


def dark_regions(picture):
    """Connected areas of opaque, nearly black pixels: (pixel count, centre)."""
    size = picture.width
    dark = {(x, y) for y in range(size) for x in range(size)
            if picture.getpixel((x, y))[3] == 255
            and max(picture.getpixel((x, y))[:3]) < 64}
    regions = []
    while dark:
        seed = dark.pop()
        stack, members = [seed], [seed]
        while stack:
            x, y = stack.pop()
            for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if neighbour in dark:
                    dark.remove(neighbour)
                    stack.append(neighbour)
                    members.append(neighbour)
        centre = (sum(x for x, _ in members) / len(members) + 0.5,
                  sum(y for _, y in members) / len(members) + 0.5)
        regions.append((len(members), centre))
    return regions


def check_button(picture, size):
    radius = size / 2
    outside_clear = inside_opaque = face_blue = True
    for y in range(size):
        for x in range(size):
            red, green, blue, alpha = picture.getpixel((x, y))
            distance = math.hypot(x + 0.5 - radius, y + 0.5 - radius)
            if distance > radius + 0.71:
                outside_clear &= alpha == 0
            if distance < radius * 0.9:
                inside_opaque &= alpha == 255
            if alpha == 255 and max(red, green, blue) >= 64:
                face_blue &= blue > red and blue >= green
    check(outside_clear, f"{size} px: transparent outside the circle")
    check(inside_opaque, f"{size} px: opaque inside the circle")
    check(face_blue, f"{size} px: the button is blue wherever it is not black")


def check_paw(picture, size):
    regions = sorted(dark_regions(picture), reverse=True)
    if not check(len(regions) == 5,
                 f"{size} px: five black shapes (pad and four toes), found {len(regions)}"):
        return
    (pad_pixels, (pad_x, pad_y)), toes = regions[0], regions[1:]
    toes.sort(key=lambda region: region[1][0])  # left to right
    middle = size / 2
    check(all(pixels < pad_pixels for pixels, _ in toes),
          f"{size} px: the pad is larger than each toe")
    check(abs(pad_x - middle) <= 0.5 and pad_y > middle,
          f"{size} px: the pad sits in the middle of the lower half")
    check(all(y < pad_y for _, (_, y) in toes),
          f"{size} px: the toes are above the pad")
    outer_left, inner_left, inner_right, outer_right = (centre for _, centre in toes)
    check(inner_left[1] < outer_left[1] and inner_right[1] < outer_right[1],
          f"{size} px: the toes stand on an arc, the inner two highest")
    check(abs((outer_left[0] + outer_right[0]) / 2 - middle) <= 0.5
          and abs((inner_left[0] + inner_right[0]) / 2 - middle) <= 0.5
          and abs(outer_left[1] - outer_right[1]) <= 0.5
          and abs(inner_left[1] - inner_right[1]) <= 0.5,
          f"{size} px: the paw is symmetric left to right")
    check(outer_left[0] < inner_left[0] < middle < inner_right[0] < outer_right[0],
          f"{size} px: two toes on each side")


def main():
    entries = directory_entries((folder / "kalkulacka.ico").read_bytes())
    check([entry["width"] for entry in entries] == list(SIZES)
          and all(entry["height"] == entry["width"] for entry in entries),
          "six square images of " + " ".join(map(str, SIZES)) + " pixels")
    for entry in entries:
        size = entry["width"]
        check((entry["planes"], entry["bits"], entry["colours"]) == (1, 32, 0),
              f"{size} px: 32-bit colour in the directory")
        if size == 256:
            if not check(entry["data"].startswith(PNG_SIGNATURE),
                         "256 px: stored PNG-compressed"):
                continue
            picture = Image.open(io.BytesIO(entry["data"]))
            check(picture.mode == "RGBA", "256 px: the PNG is 32-bit RGBA")
            picture = picture.convert("RGBA")
        else:
            picture, header_ok = bitmap_image(entry["data"], size)
            check(header_ok, f"{size} px: stored as a 32-bit bitmap")
        shipped = Image.open(folder / "icons" / f"kalkulacka-{size}.png").convert("RGBA")
        check(shipped.tobytes() == picture.tobytes(),
              f"{size} px: the same picture as icons/kalkulacka-{size}.png")
        check_button(picture, size)
        check_paw(picture, size)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
