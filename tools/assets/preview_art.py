#!/usr/bin/python3
"""Makes a labelled contact sheet of an atlas, straight from its drawings."""

import argparse
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from art_sources import ArtError, load_sprites

PROJECT = Path(__file__).resolve().parents[2]
SHEET_WIDTH = 1800
GAP = 14
LABEL_HEIGHT = 20


def contact_sheet(sprites, pictures, zoom, background):
    font = ImageFont.truetype("DejaVuSans.ttf", 13)
    cells, x, y, row_height = [], GAP, GAP, 0
    for sprite, picture in sorted(zip(sprites, pictures), key=lambda pair: -(pair[0].height // 60)):
        picture = picture.resize((round(sprite.width * zoom), round(sprite.height * zoom)), Image.LANCZOS)
        width = max(picture.width, int(font.getlength(sprite.name)))
        if x > GAP and x + width > SHEET_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        cells.append((sprite.name, picture, x, y))
        x, row_height = x + width + GAP, max(row_height, picture.height + LABEL_HEIGHT)

    sheet = Image.new("RGB", (SHEET_WIDTH, y + row_height + GAP), background)
    for name, picture, x, y in cells:
        sheet.paste(picture, (x, y), picture)
        ImageDraw.Draw(sheet).text((x, y + picture.height + 2), name, "white", font, stroke_width=1, stroke_fill="black")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("atlas", help="a folder of assets/art")
    parser.add_argument("--only", default="", help="a pattern that the names must contain")
    parser.add_argument("--zoom", type=float, default=1, help="pixels for each canvas unit")
    parser.add_argument("--background", default="#2a5059")
    arguments = parser.parse_args()

    sprites = [sprite for sprite in load_sprites(PROJECT / "assets/art", arguments.atlas) if re.search(arguments.only, sprite.name)]
    if not sprites:
        raise ArtError("no sprite matches")
    cache = PROJECT / "build/art-preview/cache"
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        pictures = list(pool.map(lambda sprite: sprite.render(cache), sprites))
    path = cache.parent / f"{arguments.atlas}.png"
    contact_sheet(sprites, pictures, arguments.zoom, arguments.background).save(path, compress_level=1)
    print(path)


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(f"error: {error}")
