"""Reads the tables in assets/sounds, and writes the catalogue from which the game registers its sounds."""

import dataclasses
import re
import xml.etree.ElementTree as xml

# These steer the making of the audio. Every other setting is a field of the asset in the game.
BUILD_SETTINGS = ("level", "room")


class TableError(Exception):
    pass


@dataclasses.dataclass
class Row:
    place: str
    name: str
    words: list
    settings: dict
    body: str

    @property
    def stem(self):
        return re.sub(r"[^a-z0-9]+", "-", self.name.lower().replace("+", " plus")).strip("-")


def split_options(text):
    """'bell C6 db=-3' gives (['bell', 'C6'], {'db': '-3'})."""
    words = text.split()
    return [word for word in words if "=" not in word], dict(word.split("=", 1) for word in words if "=" in word)


def read_table(path):
    rows, defaults = [], {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"{path}:{number}"
        cells = [cell.strip() for cell in line.split("|")]
        if len(cells) != 3:
            raise TableError(f"{place}: a line has three cells, with | between them")
        words, settings = split_options(cells[1])
        if cells[0] == "*":
            defaults = settings
        else:
            rows.append(Row(place, cells[0], words, defaults | settings, cells[2]))
    return rows


def check_names(rows):
    first_places = {}
    for row in rows:
        if first_places.setdefault(row.stem, row.place) != row.place:
            raise TableError(f"{row.place}: the name {row.name} is taken by {first_places[row.stem]}")


def catalogue(clips, sets):
    """`clips` pairs each row with the resource path of its audio."""
    root = xml.Element("Sounds")
    for row, path in clips:
        fields = {key: value for key, value in row.settings.items() if key not in BUILD_SETTINGS}
        xml.SubElement(root, "Clip", name=row.name, clipPath=path, **fields)
    known = {row.name for row, _ in clips}
    for row in sets:
        if row.words not in (["Random"], ["Series"], ["Sequence"]):
            raise TableError(f"{row.place}: a set is a Random, a Series or a Sequence")
        element = xml.SubElement(root, "Set", name=row.name, kind=row.words[0].upper(), **row.settings)
        for member in row.body.split(","):
            words, options = split_options(member)
            name = " ".join(words)
            if name not in known:
                raise TableError(f"{row.place}: {name} is neither a clip nor a set above this one")
            xml.SubElement(element, "Entry", sound=name, **options)
        known.add(row.name)
    xml.indent(root)
    return xml.tostring(root, encoding="unicode") + "\n"
