"""Holds the includes of the source to the order of the folders in docs/architecture.md."""

import re
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
LAYERS = re.findall(r"^\| `src/(\w+)`", (PROJECT / "docs/architecture.md").read_text(), re.M)
FIRST_LAYER_OF_THE_APP = "online"


def folders_included_by(file):
    return set(re.findall(r'^#include "([^/"]+)/', file.read_text(), re.M))


class Layers(unittest.TestCase):
    def test_the_document_lists_every_folder(self):
        self.assertCountEqual(LAYERS, [folder.name for folder in (PROJECT / "src").iterdir() if folder.is_dir()])

    def test_only_source_files_of_the_app_include_upwards(self):
        for rank, layer in enumerate(LAYERS):
            is_in_app = rank >= LAYERS.index(FIRST_LAYER_OF_THE_APP)
            for pattern, allowed in (("*.h", LAYERS[: rank + 1]), ("*.cpp", LAYERS if is_in_app else LAYERS[: rank + 1])):
                for file in (PROJECT / "src" / layer).rglob(pattern):
                    with self.subTest(file=str(file.relative_to(PROJECT))):
                        self.assertEqual(folders_included_by(file) - set(allowed), set())


if __name__ == "__main__":
    unittest.main()
