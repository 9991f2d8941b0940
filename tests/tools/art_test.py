"""Builds small sets of drawings and reads the atlases back as the game does."""

import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

from art_sources import ArtError
from build_art import build


class ArtTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.draw("_shared", '<defaults red="#ff0000"/><defs/>')
        self.draw("a/_fill", '<rect width="100%" height="100%" fill="${color}"/>')

    def draw(self, name, body, attributes='width="20" height="10"'):
        path = self.folder / "art" / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>')

    def build(self):
        """The colours of each sprite and of the pixels just around it, by name."""
        output = self.folder / "out"
        build(self.folder / "art", output, self.folder / "cache")
        colors = {}
        for atlas in ET.parse(output / "sprites.xml").getroot():
            width, height = int(atlas.get("width")), int(atlas.get("height"))
            pixels = (output / atlas.get("file")).read_bytes()
            self.assertEqual(len(pixels), sum(4 * (width >> level) * (height >> level) for level in range(3)))
            with Image.frombytes("RGBA", (width, height), pixels) as page:
                self.assertLessEqual(max(page.size), 2048)
                for sprite in atlas:
                    x, y, w, h = (int(sprite.get(key)) for key in "xywh")
                    colors[sprite.get("name")] = {color for _, color in page.crop((x - 1, y - 1, x + w + 1, y + h + 1)).getcolors()}
        return colors

    def test_a_family_spills_over_pages_without_overlap_and_with_extruded_edges(self):
        sizes = [(1500, 1500), (1400, 900), (500, 1300), (333, 77), (61, 450), (9, 9)] + [(580, 580)] * 10
        variants = "".join(f'<variant name="S{i}" w="{w}" h="{h}" color="#0000{i:02x}"/>' for i, (w, h) in enumerate(sizes))
        self.draw("a/Family", '<include href="_fill.svg"/>' + variants, 'width="${w}" height="${h}"')
        self.assertEqual(self.build(), {f"S{i}": {(0, 0, i, 255)} for i in range(len(sizes))})

    def test_editing_a_base_redraws_its_users_and_no_other_page(self):
        self.draw("a/User", '<include href="_fill.svg" color="${red}"/>')
        self.draw("b/Other", "")
        self.assertEqual(self.build()["User"], {(255, 0, 0, 255)})
        other_page = self.folder / "out/b-0.rgba"
        written = other_page.stat().st_mtime_ns

        self.draw("a/_fill", '<rect width="100%" height="100%" fill="#00ff00"/>')
        self.assertEqual(self.build()["User"], {(0, 255, 0, 255)})
        self.assertEqual(other_page.stat().st_mtime_ns, written)

    def test_a_part_is_packed_apart_from_the_rest_of_its_atlas(self):
        self.draw("a/Plain", "")
        self.draw("a/Marked", "", 'width="20" height="10" data-part="marks"')
        self.draw("a/Family", '<variant name="Inherits"/><variant name="Overrides" data-part="other"/>',
                  'width="20" height="10" data-part="marks"')
        self.build()
        atlases = ET.parse(self.folder / "out/sprites.xml").getroot()
        pages = {sprite.get("name"): atlas.get("file") for atlas in atlases for sprite in atlas}
        self.assertEqual(pages, {"Plain": "a-0.rgba", "Marked": "a-marks-0.rgba", "Inherits": "a-marks-0.rgba",
                                 "Overrides": "a-other-0.rgba"})

    def test_a_faulty_drawing_fails_the_build_by_name(self):
        self.draw("a/Taken", "")
        size = 'width="20" height="10"'
        for body, attributes, message in [
            ('<variant name="Taken"/>', size, "already drawn"),
            ('<rect fill="${mauve}"/>', size, "mauve"),
            ('<rect fill="url(#velvet)"/>', size, "velvet"),
            ('<include href="_lost.svg"/>', size, "_lost.svg"),
            ("", size + ' data-slice="10 2 10 2"', "no middle"),
            ("", 'width="3000" height="10"', "does not fit"),
        ]:
            with self.subTest(message):
                self.draw("b/Faulty", body, attributes)
                self.assertRaisesRegex(ArtError, f"Faulty.svg.*{message}", self.build)


if __name__ == "__main__":
    unittest.main()
