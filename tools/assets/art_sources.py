"""Reads the drawings in assets/art and expands their variants, includes and parameters into plain SVG."""

import copy
import hashlib
import os
import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

SVG = "{http://www.w3.org/2000/svg}"
SHARED_FILE = "_shared.svg"
PARAMETER = re.compile(r"\$\{(\w+)(?:([+-])(\d+))?\}")
REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')
HIGHLIGHT_COLOR = (255, 252, 240)
SHADE_COLOR = (22, 10, 20)

ET.register_namespace("", SVG[1:-1])


class ArtError(Exception):
    """A fault in a drawing, worded for the artist."""


@dataclass
class Sprite:
    name: str
    atlas: str
    source: Path
    svg: str
    width: float
    height: float
    scale: tuple[float, float]
    slice: str | None

    @property
    def pixel_size(self):
        return max(1, round(self.width * self.scale[0])), max(1, round(self.height * self.scale[1]))

    @property
    def digest(self):
        return hashlib.sha1(self.svg.encode()).hexdigest()

    def render(self, cache):
        """The sprite's picture, drawn only if the cache does not hold this very drawing."""
        path = cache / f"{self.digest}.png"
        if not path.exists():
            width, height = self.pixel_size
            result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)],
                                    input=self.svg.encode(), capture_output=True)
            if result.returncode != 0:
                raise ArtError(f"{self.source}: {self.name}: {result.stderr.decode().strip()}")
            partial = path.with_suffix(f".{os.getpid()}-{id(self)}")
            partial.write_bytes(result.stdout)
            partial.replace(path)
        return Image.open(path).convert("RGBA")


def adjust(value, sign, amount):
    """Adds to or takes from a number; lightens or darkens a #rrggbb colour by a percentage."""
    if not value.startswith("#"):
        return f"{float(value) + (amount if sign == '+' else -amount):g}"
    target = HIGHLIGHT_COLOR if sign == "+" else SHADE_COLOR
    channels = bytes.fromhex(value[1:])
    return "#" + bytes(round(old + (new - old) * amount / 100) for old, new in zip(channels, target)).hex()


def substitute(text, parameters):
    def value_of(match):
        name, sign, amount = match.groups()
        if name not in parameters:
            raise ArtError(f"no value for ${{{name}}}")
        return adjust(parameters[name], sign, int(amount)) if sign else parameters[name]

    return PARAMETER.sub(value_of, text) if text else text


def with_values(parameters, element):
    """The parameters, overridden by the element's attributes; each of those may use the ones before it."""
    result = dict(parameters)
    for name, value in element.attrib.items():
        result[name] = substitute(value, result)
    return result


def parse(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise ArtError(f"{path}: {error}") from error


def defaults_of(root, parameters):
    for defaults in root.findall(SVG + "defaults"):
        parameters = with_values(parameters, defaults)
    return parameters


def expand(elements, parameters, content, folder):
    """Copies of the elements with the parameters filled in and each <include> and <content> replaced."""
    result = []
    for element in elements:
        tag = element.tag.removeprefix(SVG)
        if tag in ("variant", "defaults"):
            continue
        if tag == "content":
            result += copy.deepcopy(content)
        elif tag == "include":
            path = folder / substitute(element.get("href", ""), parameters)
            included = parse(path)
            inner = expand(element, parameters, content, folder)
            values = with_values(defaults_of(included, parameters) | parameters, element)
            result += expand(included, values, inner, path.parent)
        else:
            clone = ET.Element(element.tag, {key: substitute(value, parameters) for key, value in element.items()})
            clone.text, clone.tail = substitute(element.text, parameters), element.tail
            clone.extend(expand(element, parameters, content, folder))
            result.append(clone)
    return result


class Shared:
    """The palette, and the gradients, filters and shapes that any drawing may refer to by id."""

    def __init__(self, art_folder):
        root = parse(art_folder / SHARED_FILE)
        self.palette = defaults_of(root, {})
        self.definitions = {item.get("id"): item for item in expand(root.find(SVG + "defs"), self.palette, [], art_folder)}

    def complete(self, root):
        """Adds only the definitions that are used, so that editing one redraws only its users."""
        present = {element.get("id") for element in root.iter()}
        wanted = REFERENCE.findall(ET.tostring(root, "unicode"))
        definitions = ET.SubElement(root, SVG + "defs")
        while wanted:
            name = wanted.pop()
            if name in present:
                continue
            if name not in self.definitions:
                raise ArtError(f"nothing has the id '{name}'")
            present.add(name)
            definitions.append(self.definitions[name])
            wanted += REFERENCE.findall(ET.tostring(self.definitions[name], "unicode"))


def make_sprite(path, atlas, source, variant, shared):
    parameters = with_values(defaults_of(source, shared.palette), variant)
    content = expand(variant, parameters, [], path.parent)
    root = ET.Element(source.tag, {key: substitute(value, parameters) for key, value in source.items()})
    root.attrib.update({key: parameters[key] for key in variant.keys() if key.startswith("data-") or key == "viewBox"})
    root.extend(expand(source, parameters, content, path.parent))
    shared.complete(root)

    width, height = float(root.get("width", "")), float(root.get("height", ""))
    root.attrib.setdefault("viewBox", f"0 0 {width:g} {height:g}")
    borders = root.get("data-slice") or None
    if borders:
        left, top, right, bottom = map(float, borders.split())
        if left + right >= width or top + bottom >= height:
            raise ArtError("data-slice leaves no middle to stretch")
    factors = root.get("data-scale", "1").split()
    scale = float(factors[0]), float(factors[-1])
    if part := variant.get("data-part") or source.get("data-part"):
        atlas += "-" + part
    return Sprite(variant.get("name", path.stem), atlas, path, ET.tostring(root, "unicode"), width, height, scale, borders)


def load_sprites(art_folder, only_atlas=None):
    """Every sprite, in file order. A file whose name starts with '_' is only there to be included."""
    shared = Shared(art_folder)
    sprites = {}
    for path in sorted(art_folder.glob(f"{only_atlas or '*'}/**/[!_]*.svg")):
        atlas = path.relative_to(art_folder).parts[0]
        source = parse(path)
        for variant in source.findall(SVG + "variant") or [ET.Element("variant")]:
            try:
                sprite = make_sprite(path, atlas, source, variant, shared)
            except (ArtError, ValueError) as error:
                raise ArtError(f"{path}: {variant.get('name', path.stem)}: {error}") from error
            if sprite.name in sprites:
                raise ArtError(f"{path}: '{sprite.name}' is already drawn by {sprites[sprite.name].source}")
            sprites[sprite.name] = sprite
    return list(sprites.values())
