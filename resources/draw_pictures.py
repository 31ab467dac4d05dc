#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws Kalkulacka's pictures: the window background and the application icon.

Run from anywhere; it rewrites, next to this script,
  background.jpg                       1382 x 877 baseline JPEG, YCbCr
  icons/kalkulacka-<size>.png          RGBA, sizes 16 32 48 64 128 256
  kalkulacka.ico                       the same six images, 256 stored as PNG

The icon is a black paw print on a round blue button.  Everything is drawn
from shapes and a fixed random seed, so a run gives the same files on the same
Pillow/libjpeg/zlib.  Needs python3-pil.
"""

import io
import math
import random
import struct
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

HERE = Path(__file__).resolve().parent

# ---------------------------------------------------------------- background

BACKGROUND_SIZE = (1382, 877)
# The window shows only this part of the picture (left, top, right, bottom),
# so the shards gather here.
VISIBLE_BOX = (744, 0, 1366, 441)
BACKGROUND_SEED = 20261216
BACKGROUND_TARGET_BYTES = 55_000
SUPERSAMPLE = 2

PALE_BLUES = [
    (158, 196, 236),
    (118, 170, 228),
    (186, 214, 243),
    (96, 150, 214),
    (140, 186, 240),
    (205, 226, 248),
]


def shard_polygon(rng, centre_x, centre_y, length, width):
    """An elongated, slightly irregular triangle or quadrilateral."""
    angle = rng.uniform(0, math.pi)
    along = (math.cos(angle), math.sin(angle))
    across = (-along[1], along[0])
    half = length / 2
    points = [(-half, rng.uniform(-0.2, 0.2) * width),
              (rng.uniform(-0.3, 0.3) * length, width / 2)]
    if rng.random() < 0.5:
        points.append((rng.uniform(-0.1, 0.3) * length, -width / 2))
        points.insert(2, (half, rng.uniform(-0.2, 0.2) * width))
    else:
        points.append((half, rng.uniform(-0.5, -0.1) * width))
    return [(centre_x + a * along[0] + b * across[0],
             centre_y + a * along[1] + b * across[1]) for a, b in points]


def shard_centre(rng, width, height):
    """A point drawn towards the upper right corner of the picture."""
    reach_x = rng.random() ** 1.6
    reach_y = rng.random() ** 1.8
    return width * (1.02 - 0.75 * reach_x), height * (0.78 * reach_y - 0.03)


def fade_mask(width, height):
    """How much of the shards survives at each point: 255 at the upper right,
    falling smoothly to 0 towards the left and the bottom."""
    small = Image.new("L", (width // 8, height // 8))
    focus_x, focus_y = 1.0, 0.0
    values = []
    for row in range(small.height):
        for column in range(small.width):
            dx = (focus_x - column / small.width) / 0.80
            dy = (row / small.height - focus_y) / 0.70
            distance = math.hypot(dx, dy)
            t = min(max((distance - 0.35) / 0.75, 0.0), 1.0)
            values.append(round(255 * (1 - t * t * (3 - 2 * t))))
    small.putdata(values)
    return small.resize((width, height), Image.BICUBIC)


def draw_background():
    rng = random.Random(BACKGROUND_SEED)
    width, height = (side * SUPERSAMPLE for side in BACKGROUND_SIZE)
    picture = Image.new("RGB", (width, height), (255, 255, 255))

    for index in range(150):
        centre_x, centre_y = shard_centre(rng, width, height)
        big = index < 40  # large faint shards first, smaller ones over them
        length = rng.uniform(260, 620) if big else rng.uniform(90, 330)
        breadth = length * rng.uniform(0.18, 0.55)
        polygon = shard_polygon(rng, centre_x, centre_y,
                                length * SUPERSAMPLE, breadth * SUPERSAMPLE)
        colour = rng.choice(PALE_BLUES)
        opacity = rng.uniform(0.08, 0.22) if big else rng.uniform(0.10, 0.30)

        mask = Image.new("L", (width, height), 0)
        ImageDraw.Draw(mask).polygon(polygon, fill=round(255 * opacity))
        picture.paste(Image.new("RGB", (width, height), colour), mask=mask)
        if rng.random() < 0.55:
            # a bright edge catching the light, as on a sliver of glass
            edge = Image.new("L", (width, height), 0)
            start = rng.randrange(len(polygon))
            ImageDraw.Draw(edge).line(
                [polygon[start], polygon[(start + 1) % len(polygon)]],
                fill=round(255 * rng.uniform(0.35, 0.7)), width=SUPERSAMPLE * 2)
            picture.paste(Image.new("RGB", (width, height), (255, 255, 255)),
                          mask=edge)

    picture = picture.resize(BACKGROUND_SIZE, Image.LANCZOS)
    white = Image.new("RGB", BACKGROUND_SIZE, (255, 255, 255))
    return Image.composite(picture, white, fade_mask(*BACKGROUND_SIZE))


def encode_jpeg(picture, quality, subsampling):
    data = io.BytesIO()
    picture.save(data, "JPEG", quality=quality, subsampling=subsampling,
                 progressive=False, optimize=False)
    return data.getvalue()


def save_background():
    picture = draw_background()
    # Of the baseline encodings (chroma 4:2:0 or 4:4:4, quality 60 to 99),
    # the one closest to the target size without falling below it.
    candidates = [encode_jpeg(picture, quality, subsampling)
                  for subsampling in (2, 0) for quality in range(60, 100)]
    large_enough = [data for data in candidates
                    if len(data) >= BACKGROUND_TARGET_BYTES]
    chosen = min(large_enough or candidates,
                 key=lambda data: abs(len(data) - BACKGROUND_TARGET_BYTES))
    (HERE / "background.jpg").write_bytes(chosen)


# ---------------------------------------------------------------------- icon

ICON_SIZES = (256, 128, 64, 48, 32, 16)
ICON_SCALE = 8  # each size is drawn this many times larger, then reduced

BUTTON_LIGHT = (132, 192, 252)
BUTTON_DARK = (16, 70, 170)
BUTTON_RIM = (8, 40, 112)
PAW_BLACK = (0, 0, 0)


class Paw:
    """A paw print on the 64 x 64 design grid: the large pad as a union of
    ellipses, and four toes. An ellipse is (centre x, centre y, half width,
    half height, tilt in degrees clockwise)."""

    def __init__(self, pad, toes):
        self.pad = pad
        self.toes = toes


# Drawn for 48 pixels and up: a pad with three soft lobes below, the toes
# leaning outwards along an arc.
PAW_DETAILED = Paw(
    pad=[(32.0, 40.5, 11.0, 8.5, 0),
         (24.8, 45.0, 6.6, 6.4, 0),
         (39.2, 45.0, 6.6, 6.4, 0),
         (32.0, 46.6, 7.0, 5.6, 0)],
    toes=[(16.6, 30.4, 4.6, 6.2, -34),
          (25.6, 20.2, 4.8, 6.6, -12),
          (38.4, 20.2, 4.8, 6.6, 12),
          (47.4, 30.4, 4.6, 6.2, 34)])

# Drawn for 32 and 16 pixels: one round pad and bolder toes, kept apart by
# blue even at 16 pixels (4 grid units a pixel).
PAW_BOLD = Paw(
    pad=[(32.0, 45.0, 12.0, 10.0, 0)],
    toes=[(14.0, 29.0, 4.4, 6.0, -30),
          (25.0, 17.0, 4.6, 6.4, -8),
          (39.0, 17.0, 4.6, 6.4, 8),
          (50.0, 29.0, 4.4, 6.0, 30)])


def ellipse_points(centre_x, centre_y, half_width, half_height, tilt,
                   scale, steps=96):
    angle = math.radians(tilt)
    cos_a, sin_a = math.cos(angle), math.sin(angle)
    points = []
    for step in range(steps):
        t = 2 * math.pi * step / steps
        x, y = half_width * math.cos(t), half_height * math.sin(t)
        points.append(((centre_x + x * cos_a - y * sin_a) * scale,
                       (centre_y + x * sin_a + y * cos_a) * scale))
    return points


def disc_mask(side, inset):
    mask = Image.new("L", (side, side), 0)
    ImageDraw.Draw(mask).ellipse((inset, inset, side - inset, side - inset),
                                 fill=255)
    return mask


def button_shading(side):
    """The button's face: light at the upper left, deep blue at the lower
    right, as a dome lit from above."""
    grid = 128
    light_x, light_y = 0.36 * grid, 0.28 * grid
    reach = 0.95 * grid
    values = []
    for row in range(grid):
        for column in range(grid):
            t = min(math.hypot(column - light_x, row - light_y) / reach, 1.0)
            t = t ** 1.15
            values.append(tuple(round(a + (b - a) * t)
                                for a, b in zip(BUTTON_LIGHT, BUTTON_DARK)))
    face = Image.new("RGB", (grid, grid))
    face.putdata(values)
    return face.resize((side, side), Image.BICUBIC)


def draw_icon(size):
    """The icon at one size: a black paw print on a round blue button."""
    side = size * ICON_SCALE
    unit = side / 64  # design grid of 64 x 64
    detailed = size >= 48
    inset = unit * (1.0 if detailed else 0.25)

    button = disc_mask(side, inset)
    icon = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    icon.paste(button_shading(side), mask=button)

    # the rim: a darker ring round the face, and under it on the upper
    # half a thin light edge where the dome turns towards the light
    rim_width = unit * (2.2 if detailed else 3.0)
    rim = ImageChops.subtract(button, disc_mask(side, inset + rim_width))
    icon.paste(Image.new("RGBA", (side, side), BUTTON_RIM + (255,)),
               mask=rim.point(lambda value: value * 200 // 255))
    if detailed:
        edge = ImageChops.subtract(
            disc_mask(side, inset + rim_width),
            disc_mask(side, inset + rim_width + unit * 1.4))
        upper = Image.new("L", (side, side), 0)
        ImageDraw.Draw(upper).rectangle((0, 0, side, side * 0.55), fill=255)
        upper = upper.filter(ImageFilter.GaussianBlur(side * 0.08))
        edge = ImageChops.multiply(edge, upper)
        icon.paste(Image.new("RGBA", (side, side), (255, 255, 255, 255)),
                   mask=edge.point(lambda value: value * 120 // 255))

        # a soft gloss over the top of the dome
        gloss = Image.new("L", (side, side), 0)
        ImageDraw.Draw(gloss).ellipse(
            (unit * 12, unit * 5, unit * 52, unit * 27), fill=60)
        gloss = gloss.filter(ImageFilter.GaussianBlur(unit * 3))
        gloss = ImageChops.multiply(gloss, button)
        icon.paste(Image.new("RGBA", (side, side), (255, 255, 255, 255)),
                   mask=gloss)

    paw = PAW_DETAILED if detailed else PAW_BOLD
    shapes = paw.pad + paw.toes
    if detailed:
        # the print sits slightly pressed into the button
        shadow = Image.new("L", (side, side), 0)
        shadow_draw = ImageDraw.Draw(shadow)
        for x, y, half_width, half_height, tilt in shapes:
            shadow_draw.polygon(ellipse_points(x + 0.6, y + 1.0, half_width,
                                               half_height, tilt, unit),
                                fill=110)
        shadow = shadow.filter(ImageFilter.GaussianBlur(unit * 1.2))
        icon.paste(Image.new("RGBA", (side, side), BUTTON_RIM + (255,)),
                   mask=ImageChops.multiply(shadow, button))
    draw = ImageDraw.Draw(icon)
    for shape in shapes:
        draw.polygon(ellipse_points(*shape, unit), fill=PAW_BLACK + (255,))

    return icon.resize((size, size), Image.BOX)


def bitmap_entry(icon):
    """The DIB form of one icon image: header, BGRA rows bottom-up, AND mask."""
    size = icon.width
    pixels = icon.tobytes("raw", "BGRA")
    row_bytes = size * 4
    colour_rows = b"".join(pixels[row * row_bytes:(row + 1) * row_bytes]
                           for row in reversed(range(size)))
    mask_row_bytes = ((size + 31) // 32) * 4
    alpha = icon.getchannel("A")
    mask_rows = bytearray()
    for row in reversed(range(size)):
        bits = bytearray(mask_row_bytes)
        for column in range(size):
            if alpha.getpixel((column, row)) == 0:
                bits[column // 8] |= 0x80 >> (column % 8)
        mask_rows += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(colour_rows) + len(mask_rows), 0, 0, 0, 0)
    return header + colour_rows + bytes(mask_rows)


def png_bytes(icon):
    data = io.BytesIO()
    icon.save(data, "PNG")
    return data.getvalue()


def icon_file(icons):
    """An ICO container, images in the order given; 256 stored as PNG."""
    images = [png_bytes(icon) if icon.width == 256 else bitmap_entry(icon)
              for icon in icons]
    directory = struct.pack("<HHH", 0, 1, len(icons))
    offset = len(directory) + 16 * len(icons)
    for icon, data in zip(icons, images):
        side_byte = 0 if icon.width == 256 else icon.width
        directory += struct.pack("<BBBBHHII", side_byte, side_byte, 0, 0, 1,
                                 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(images)


def save_icons():
    icons = [draw_icon(size) for size in ICON_SIZES]
    folder = HERE / "icons"
    folder.mkdir(exist_ok=True)
    for icon in icons:
        (folder / f"kalkulacka-{icon.width}.png").write_bytes(png_bytes(icon))
    (HERE / "kalkulacka.ico").write_bytes(icon_file(icons))


if __name__ == "__main__":
    save_background()
    save_icons()
