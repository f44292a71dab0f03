"""The texts, sounds and clips that the code and the moulds name outright all exist, also on paths no journey takes."""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"


def read(folder, *patterns):
    return "\n".join(file.read_text(encoding="utf-8") for pattern in patterns for file in folder.rglob(pattern))


CODE = read(ROOT / "src", "*.cpp", "*.h")
MOULDS = read(CONTENT, "*.xml")


def first_arguments(function):
    """The literals that it is called with, also as the two sides of a condition; not those that begin a longer name."""
    calls = re.findall(rf'\b{function}\((?:[^"(),;]*\? )?"(\w+)"(?: : "(\w+)")?[,)]', CODE)
    return {name for call in calls for name in call if name}


def sounds():
    tunes = re.findall(r"^T: *(\w+)", read(CONTENT / "Audio/SFX", "*.abc"), re.M)
    return {*tunes, *re.findall(r'"(\w+)"', read(CONTENT / "Audio/SFX", "*.sound.py"))}


class NamedAssets(unittest.TestCase):
    def assert_all_exist(self, names, existing):
        self.assertTrue(names, "the scan finds nothing any more")
        self.assertEqual(names - existing, set())

    def test_texts(self):
        keys = {key for file in (CONTENT / "Text/English").glob("*.json") for key in json.loads(file.read_bytes())}
        self.assert_all_exist(first_arguments("(?<![.>])Text"), keys)
        self.assert_all_exist(set(re.findall(r'"str_(\w+)"', CODE + MOULDS)), keys)

    def test_sounds(self):
        self.assert_all_exist(first_arguments("PlaySoundEffect") | set(re.findall(r'Sound = "(\w+)"', CODE)), sounds())
        self.assert_all_exist(first_arguments("PlayBGM"), {file.stem for file in CONTENT.glob("Audio/BGM/*.abc")})

    def test_clips(self):
        clips = set(re.findall(r'<clip name="(\w+)"', MOULDS))
        # The board has a Play of its own, for sounds.
        self.assert_all_exist(first_arguments("Play") - sounds() | first_arguments("PlayClip"), clips)
