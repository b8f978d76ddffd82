#!/usr/bin/python3
"""Draws the main window's background picture, background.jpg.

An 850 x 531 baseline JPEG with three components and an Exif segment: a warm
orange-to-brown gradient strewn with large glossy arithmetic symbols. Only the
top-left 393 x 325 pixels show in the window, where the white texts stand, so
the symbols there are kept large and soft and the gradient darkens downward.

Needs Debian's python3-pil and fonts-dejavu-core:
    /usr/bin/python3 ui/resources/make_background.py ui/resources/background.jpg
The output is fully determined by this script (no randomness).
"""

import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

WIDTH, HEIGHT = 850, 531
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# (symbol, centre x, centre y, size in pixels, rotation in degrees)
SYMBOLS = [
    ("+", 300, 60, 150, -12),
    ("\u2212", 95, 150, 170, 8),
    ("\u00d7", 250, 225, 160, 15),
    ("=", 370, 285, 140, -6),
    ("\u221a", 560, 120, 230, 4),
    ("\u03a3", 720, 330, 220, -10),
    ("%", 120, 420, 170, 12),
    ("+", 520, 420, 130, 20),
    ("\u00d7", 780, 80, 120, -18),
    ("=", 640, 480, 110, 6),
    ("%", 440, 150, 90, -25),
]


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def gradient():
    top_left, bottom_right = (236, 128, 32), (92, 40, 12)
    image = Image.new("RGB", (WIDTH, HEIGHT))
    pixels = image.load()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            t = min(1.0, (0.45 * x / WIDTH + 0.75 * y / HEIGHT))
            pixels[x, y] = lerp(top_left, bottom_right, t)
    return image


def glossy_symbol(canvas, symbol, cx, cy, size, angle):
    font = ImageFont.truetype(FONT, size)
    box = font.getbbox(symbol)
    w, h = box[2] - box[0] + 40, box[3] - box[1] + 40
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((20 - box[0], 20 - box[1]), symbol, font=font, fill=255)

    # Body: a vertical gradient from light amber to deep orange.
    body = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(body)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=lerp((255, 214, 140), (196, 72, 8), y / h))
    # Gloss: a bright band over the upper half, fading downward.
    gloss = Image.new("L", (w, h), 0)
    gdraw = ImageDraw.Draw(gloss)
    for y in range(h // 2):
        gdraw.line([(0, y), (w, y)], fill=round(150 * (1 - y / (h / 2))))
    gloss = ImageChops.multiply(gloss, mask.filter(ImageFilter.GaussianBlur(3)))
    body = Image.composite(Image.new("RGB", (w, h), (255, 250, 235)), body, gloss)

    shadow = mask.filter(ImageFilter.GaussianBlur(8))
    layers = [(Image.new("RGB", (w, h), (60, 20, 0)), shadow.point(lambda v: v * 0.55), (8, 10)),
              (body, mask, (0, 0))]
    for colour, alpha, (dx, dy) in layers:
        tile = Image.merge("RGBA", (*colour.split(), alpha)).rotate(angle, resample=Image.BICUBIC, expand=True)
        canvas.alpha_composite(tile, (cx - tile.width // 2 + dx, cy - tile.height // 2 + dy))


def main(path):
    canvas = gradient().convert("RGBA")
    for symbol in SYMBOLS:
        glossy_symbol(canvas, *symbol)
    # Soften the edges a little so the white texts over them read cleanly.
    image = canvas.convert("RGB").filter(ImageFilter.GaussianBlur(0.6))
    exif = Image.Exif()
    exif[0x0110] = "quadroots background"  # Model
    exif[0x0131] = "make_background.py"     # Software
    exif[0x0112] = 1                        # Orientation: as stored
    image.save(path, "JPEG", quality=88, optimize=False, progressive=False, subsampling="4:2:0",
               exif=exif.tobytes())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "background.jpg")
