#!/usr/bin/python3
"""Draws the program's icon, mainicon.png: one 32 x 32 image in 16 colours.

An orange tile with a pair of axes and a white parabola that crosses the
horizontal one at two roots: the question the program answers. The same
design at any size is mainicon.svg, in these 32 x 32 units; the package
test renders it at 32 px and compares. Needs Debian's python3-pil:
    /usr/bin/python3 ui/resources/make_icon.py ui/resources/mainicon.png
"""

import sys

from PIL import Image, ImageDraw

SIZE, SCALE = 32, 8  # drawn 8 times larger, then reduced for smooth edges


def main(path):
    big = SIZE * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([0, 0, big - 1, big - 1], radius=6 * SCALE, fill=(214, 96, 20, 255),
                           outline=(120, 44, 8, 255), width=SCALE)
    axis_y, axis_x = 21 * SCALE, 16 * SCALE
    light = (255, 224, 170, 255)
    draw.line([(4 * SCALE, axis_y), (28 * SCALE, axis_y)], fill=light, width=2 * SCALE)
    draw.line([(axis_x, 4 * SCALE), (axis_x, 28 * SCALE)], fill=light, width=2 * SCALE)
    # y = (x - 16)^2 / 3 - 9 in icon pixels above the horizontal axis: the
    # curve dips below it and crosses it at two roots, 16 -/+ 5.2.
    points = [(x * SCALE / 8, axis_y - ((x / 8 - 16) ** 2 / 3 - 9) * SCALE) for x in range(8 * 7, 8 * 25 + 1)]
    draw.line(points, fill=(255, 255, 255, 255), width=3 * SCALE, joint="curve")
    small = image.resize((SIZE, SIZE), Image.LANCZOS)
    # 15 colours for the picture plus one fully transparent entry.
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", small.size, (214, 96, 20))
    rgb.paste(small.convert("RGB"), mask=alpha)
    paletted = rgb.quantize(colors=15, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = paletted.getpalette()[: 15 * 3] + [0, 0, 0]
    paletted.putpalette(palette)
    paletted.paste(15, mask=alpha.point(lambda a: 255 - a))
    paletted.info["transparency"] = 15
    paletted.save(path, "PNG", bits=4, transparency=15)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "mainicon.png")
