"""Places sprites on atlas pages and paints the pages."""

import math
from dataclasses import dataclass, field

from PIL import Image

from art_sources import ArtError

MAX_PAGE_SIZE = 2048
# A dialog shows one of these at full size, and must not wait for all the others to be loaded with it. A badge page
# holds four, since the page of the one shown large is loaded at full size in the same frame as the list at half size.
SMALLER_PAGE_SIZES = {"avatars": 1020, "badges": 512}
# A sprite with this many pixels has a page to itself: it packs badly, and few screens need it.
OWN_PAGE_AREA = 350_000
PADDING = 2
# Cells start on multiples of this, so that neighbours stay apart in the first smaller mipmap levels too.
ALIGNMENT = 4


def cell_size(sprite):
    return tuple(-(-(side + 2 * PADDING) // ALIGNMENT) * ALIGNMENT for side in sprite.pixel_size)


@dataclass
class Page:
    """A page that is filled from the top down, keeping every largest empty rectangle as (left, top, right, bottom)."""

    free: list
    places: list = field(default_factory=list)
    width: int = 0
    height: int = 0

    def place(self, sprite):
        width, height = cell_size(sprite)
        corners = [(top, left) for left, top, right, bottom in self.free if right - left >= width and bottom - top >= height]
        if not corners:
            return False
        y, x = min(corners)
        self._occupy(x, y, x + width, y + height)
        self.places.append((sprite, x + PADDING, y + PADDING))
        self.width, self.height = max(self.width, x + width), max(self.height, y + height)
        return True

    def _occupy(self, x0, y0, x1, y1):
        untouched, pieces = [], set()
        for left, top, right, bottom in self.free:
            if x0 >= right or x1 <= left or y0 >= bottom or y1 <= top:
                untouched.append((left, top, right, bottom))
            else:
                around = [(left, top, x0, bottom), (x1, top, right, bottom), (left, top, right, y0), (left, y1, right, bottom)]
                pieces.update(piece for piece in around if piece[0] < piece[2] and piece[1] < piece[3])

        def is_inside(a, b):
            return a != b and a[0] >= b[0] and a[1] >= b[1] and a[2] <= b[2] and a[3] <= b[3]

        others = untouched + list(pieces)
        self.free = untouched + [piece for piece in pieces if not any(is_inside(piece, other) for other in others)]


def pack_at_width(sprites, width, page_size):
    pages = []
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.pixel_size[1], -sprite.pixel_size[0], sprite.name)):
        if not any(page.place(sprite) for page in pages):
            pages.append(Page([(0, 0, width, page_size)]))
            pages[-1].place(sprite)
    return pages


def pack(sprites):
    """The fewest, and then the smallest, pages that hold the sprites."""
    page_size = SMALLER_PAGE_SIZES.get(sprites[0].atlas, MAX_PAGE_SIZE)
    for sprite in sprites:
        if max(cell_size(sprite)) > page_size:
            raise ArtError(f"{sprite.source}: '{sprite.name}' does not fit on a page; lower its data-scale")
    large = [sprite for sprite in sprites if math.prod(sprite.pixel_size) >= OWN_PAGE_AREA]
    own_pages = [page for sprite in large for page in pack_at_width([sprite], page_size, page_size)]
    sprites = [sprite for sprite in sprites if sprite not in large]
    widest = max((cell_size(sprite)[0] for sprite in sprites), default=0)
    layouts = [pack_at_width(sprites, width, page_size) for width in range(page_size, 511, -64) if width >= widest]
    return own_pages + min(layouts, key=lambda pages: (len(pages), sum(page.width * page.height for page in pages)))


def extrude(picture):
    """The picture with its outermost pixels repeated over the padding."""
    width, height = picture.size
    result = Image.new("RGBA", (width + 2 * PADDING, height + 2 * PADDING))
    result.paste(picture, (PADDING, PADDING))
    for step in range(PADDING):
        result.paste(picture.crop((0, 0, 1, height)), (step, PADDING))
        result.paste(picture.crop((width - 1, 0, width, height)), (PADDING + width + step, PADDING))
    for step in range(PADDING):
        result.paste(result.crop((0, PADDING, result.width, PADDING + 1)), (0, step))
        result.paste(result.crop((0, PADDING + height - 1, result.width, PADDING + height)), (0, PADDING + height + step))
    return result


def paint(page, cache):
    image = Image.new("RGBA", (page.width, page.height))
    for sprite, x, y in page.places:
        image.paste(extrude(sprite.render(cache)), (x - PADDING, y - PADDING))
    return image


def encode(image):
    """The page as the game hands it to GL: premultiplied rows at full, half and quarter size."""
    premultiplied = image.convert("RGBa")
    return b"".join(premultiplied.reduce(factor).tobytes() for factor in (1, 2, ALIGNMENT))
