#!/usr/bin/python3
"""Draws Kalkulacka's pictures: the window background and the application icon.

Run from anywhere; it rewrites, next to this script,
  background.jpg                       1382 x 877 baseline JPEG, YCbCr
  icons/kalkulacka-<size>.png          RGBA, sizes 16 32 48 64 128 256
  kalkulacka.ico                       the same six images, 256 stored as PNG

Everything is drawn from shapes and a fixed random seed, so a run gives the
same files on the same Pillow/libjpeg/zlib.  Needs python3-pil and
fonts-dejavu-core.
"""

import io
import math
import random
import struct
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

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
FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
ICON_SCALE = 8  # each size is drawn this many times larger, then reduced


def rounded_square_mask(side, inset, radius):
    mask = Image.new("L", (side, side), 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        (inset, inset, side - 1 - inset, side - 1 - inset), radius, fill=255)
    return mask


def vertical_gradient(side, top, bottom):
    gradient = Image.new("RGB", (1, side))
    for row in range(side):
        t = row / max(side - 1, 1)
        gradient.putpixel((0, row), tuple(
            round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return gradient.resize((side, side))


def draw_arrow(draw, tip, length, thickness, colour):
    """A right-pointing arrow ending at tip."""
    tip_x, tip_y = tip
    head = thickness * 2.2
    tail_x = tip_x - length
    draw.rectangle((tail_x, tip_y - thickness / 2,
                    tip_x - head * 0.8, tip_y + thickness / 2), fill=colour)
    draw.polygon([(tip_x, tip_y), (tip_x - head, tip_y - head * 0.85),
                  (tip_x - head, tip_y + head * 0.85)], fill=colour)


def draw_icon(size):
    """The icon at one size: a rounded blue tile with a white euro sign and,
    where there is room for it, a gold arrow to the other currency."""
    side = size * ICON_SCALE
    unit = side / 64  # design grid of 64 x 64
    small = size <= 32
    inset = 0 if size <= 16 else round(size / 32) * ICON_SCALE
    radius = side * (0.20 if small else 0.22)

    tile = vertical_gradient(side, (84, 160, 240), (22, 84, 186))
    shape = rounded_square_mask(side, inset, radius)
    icon = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    icon.paste(tile, mask=shape)

    # a soft light over the upper half of the tile
    shine = Image.new("L", (side, side), 0)
    ImageDraw.Draw(shine).ellipse(
        (-side * 0.3, -side * 0.75, side * 1.3, side * 0.45), fill=46)
    shine = ImageChops.multiply(shine, shape)
    icon.paste(Image.new("RGBA", (side, side), (255, 255, 255, 255)),
               mask=shine)

    # a darker rim keeps the tile apart from light backgrounds
    if not small:
        rim = ImageChops.subtract(
            shape, rounded_square_mask(side, inset + round(unit * 1.2),
                                       radius - unit * 1.2))
        rim = rim.point(lambda value: value * 90 // 255)
        icon.paste(Image.new("RGBA", (side, side), (10, 50, 130, 255)),
                   mask=rim)

    draw = ImageDraw.Draw(icon)
    glyph_height = side * (0.80 if small else 0.62)
    font = ImageFont.truetype(FONT_PATH, round(glyph_height))
    left, top, right, bottom = draw.textbbox((0, 0), "€", font=font)
    centre_x = side * (0.50 if small else 0.44)
    centre_y = side * (0.50 if small else 0.44)
    origin = (centre_x - (left + right) / 2, centre_y - (top + bottom) / 2)
    if not small:
        shadow = Image.new("L", (side, side), 0)
        ImageDraw.Draw(shadow).text(
            (origin[0] + unit * 0.8, origin[1] + unit * 1.2), "€",
            font=font, fill=70)
        shadow = shadow.filter(ImageFilter.GaussianBlur(unit * 1.2))
        icon.paste(Image.new("RGBA", (side, side), (5, 30, 90, 255)),
                   mask=ImageChops.multiply(shadow, shape))
    draw.text(origin, "€", font=font, fill=(255, 255, 255, 255))

    if not small:
        arrow_shadow = Image.new("L", (side, side), 0)
        draw_arrow(ImageDraw.Draw(arrow_shadow), (unit * 55.8, unit * 52.2),
                   unit * 24, unit * 4.2, 80)
        arrow_shadow = arrow_shadow.filter(ImageFilter.GaussianBlur(unit))
        icon.paste(Image.new("RGBA", (side, side), (5, 30, 90, 255)),
                   mask=ImageChops.multiply(arrow_shadow, shape))
        gold = (255, 196, 46, 255)
        draw_arrow(draw, (unit * 55, unit * 51), unit * 24, unit * 4.2, gold)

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
