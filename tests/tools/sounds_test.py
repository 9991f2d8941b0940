"""Reads back every sound that the build made: sounds_test.py SOUND_FOLDER

Each clip that the catalogue names is there, is heard, does not clip, and neither starts nor stops with a click.
A loop runs from its last sample into its first as smoothly as it runs anywhere near the join.
"""

import array
import math
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

FOLDER = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/debug/assets/sounds")
FULL_SCALE = 32768
# In dB of full scale.
HIGHEST_PEAK = -1
QUIETEST_LOUDEST_MOMENT = -45
LOUDEST_EDGE = -40
# A sound that is cut off, not faded, is still near its peak when it stops.
END_BELOW_PEAK = 20
EDGE_SECONDS = 0.005


def level(sample):
    return 20 * math.log10(max(abs(sample), 1) / FULL_SCALE)


def samples(path):
    """Mixed to one channel, and the rate."""
    raw = subprocess.run(["sox", path, "-t", "s16", "-c", "1", "-"], capture_output=True, check=True).stdout
    rate = int(subprocess.run(["soxi", "-r", path], capture_output=True, text=True, check=True).stdout)
    return array.array("h", raw), rate


def statistic(path, name):
    text = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    return float(re.search(name + r" dB +(\S+)", text)[1])


class SoundsTest(unittest.TestCase):
    def test_every_clip_is_heard_unclipped_and_without_a_click(self):
        clips = ET.parse(FOLDER / "Sound Data.xml").getroot().findall("Clip")
        self.assertGreater(len(clips), 100)
        for clip in clips:
            with self.subTest(clip.get("name")):
                path = FOLDER / Path(clip.get("clipPath")).name
                self.assertTrue(path.exists())
                self.assertLess(statistic(path, "Pk lev"), HIGHEST_PEAK)
                self.assertGreater(statistic(path, "RMS Pk"), QUIETEST_LOUDEST_MOMENT)
                wave, rate = samples(path)
                edge = round(EDGE_SECONDS * rate)
                if clip.get("isLoop") == "true":
                    around = wave[-edge:] + wave[:edge]
                    steps = [abs(b - a) for a, b in zip(around, around[1:])]
                    self.assertLessEqual(steps[edge - 1], max(steps[: edge - 1] + steps[edge:]))
                else:
                    self.assertLess(max(level(wave[0]), level(wave[-1])), LOUDEST_EDGE)
                    self.assertLess(level(max(wave[-edge:], key=abs)), level(max(wave, key=abs)) - END_BELOW_PEAK)


if __name__ == "__main__":
    unittest.main()
