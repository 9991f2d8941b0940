"""Builds the atlas pages and sprites.xml. Usage: build_art.py ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER"""

import hashlib
import os
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from itertools import groupby
from pathlib import Path

import art_packing
from art_sources import ArtError, load_sprites


def page_digest(page):
    layout = repr([(sprite.digest, x, y) for sprite, x, y in page.places])
    return hashlib.sha1(layout.encode() + Path(art_packing.__file__).read_bytes()).hexdigest()


def write_page(page, path, cache):
    stamp = cache / f"{path.stem}.stamp"
    digest = page_digest(page)
    if not (path.exists() and stamp.exists() and stamp.read_text() == digest):
        stamp.unlink(missing_ok=True)
        path.write_bytes(art_packing.encode(art_packing.paint(page, cache)))
        stamp.write_text(digest)


def plain_middle(sprite, x, y, cache):
    """Where a sliced sprite's middle lies on its page and its colour, if it has only one: the game then just fills it."""
    left, top, right, bottom = (float(border) * sprite.scale[side % 2] for side, border in enumerate(sprite.slice.split()))
    right, bottom = sprite.pixel_size[0] - right, sprite.pixel_size[1] - bottom
    colors = sprite.render(cache).crop((left, top, right, bottom)).getcolors(1)
    if not colors:
        return {}
    return {"middle": f"{x + left:g} {y + top:g} {x + right:g} {y + bottom:g}", "middleColor": bytes(colors[0][1]).hex()}


def write_index(pages, path, cache):
    root = ET.Element("Sprites")
    for file, page in pages.items():
        atlas = ET.SubElement(root, "Atlas", file=file, width=str(page.width), height=str(page.height))
        for sprite, x, y in sorted(page.places, key=lambda place: place[0].name):
            w, h = sprite.pixel_size
            element = ET.SubElement(atlas, "Sprite", name=sprite.name, x=str(x), y=str(y), w=str(w), h=str(h),
                                    width=f"{sprite.width:g}", height=f"{sprite.height:g}")
            if sprite.slice:
                element.attrib.update(slice=sprite.slice, **plain_middle(sprite, x, y, cache))
    ET.indent(root)
    ET.ElementTree(root).write(path, encoding="unicode")


def build(art_folder, output, cache):
    output.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    sprites = sorted(load_sprites(art_folder), key=lambda sprite: sprite.atlas)
    pages = {f"{atlas}-{number}.rgba": page
             for atlas, members in groupby(sprites, key=lambda sprite: sprite.atlas)
             for number, page in enumerate(art_packing.pack(list(members)))}

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda sprite: sprite.render(cache).close(), sprites))
        list(pool.map(lambda file: write_page(pages[file], output / file, cache), pages))

    drawings = {f"{sprite.digest}.png" for sprite in sprites}
    for paths, wanted in ((output.glob("*-*"), pages), (cache.glob("*.png"), drawings)):
        for path in paths:
            if path.name not in wanted:
                path.unlink()
    write_index(pages, output / "sprites.xml", cache)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        build(*map(Path, sys.argv[1:]))
    except ArtError as error:
        sys.exit(f"error: {error}")
