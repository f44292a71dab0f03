"""Runs the content build on a few small sources."""

import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "content" / "build.py"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" {}/>'

# Counts its runs in a file outside the project, which is therefore not one of its inputs.
GENERATOR = """
from pathlib import Path
from assets import JsonAsset, Texts
import sibling

def generate():
    with open(Path(__file__).parents[3] / "runs", "a") as runs:
        runs.write("x")
    notes = [path.read_text() for path in sorted(Path(__file__).parent.glob("*.txt"))]
    yield JsonAsset("Data/made", [sibling.VALUE, *notes])
    yield Texts("English", {"made": "Made"})
"""


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.project = self.root / "project"

    def write(self, sources):
        for name, text in sources.items():
            path = self.project / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def build(self, succeeds=True):
        options = [self.project / "out", "--content", self.project / "content", "--cache", self.root / "cache"]
        done = subprocess.run([sys.executable, "-B", BUILD, *options], capture_output=True, text=True)
        self.assertEqual(done.returncode == 0, succeeds, done.stderr)
        return done.stderr

    def built(self, name):
        return (self.project / "out" / name).read_bytes()

    def test_a_picture_carries_its_settings_and_goes_with_its_source(self):
        self.write({"Img/box.svg": SVG.format('data-density="2" data-border="1 2 3 4" data-pivot="0 0.25"')})
        self.build()
        png = self.built("Img/box.png")
        self.assertEqual(struct.unpack(">II", png[16:24]), (16, 12))
        (length,) = struct.unpack(">I", png[33:37])
        name, text = png[37 : 41 + length].split(b"\0")
        self.assertEqual(name, b"tEXtsprite")
        self.assertEqual(json.loads(text), {"border": [1, 2, 3, 4], "pivot": [0, 0.25], "density": 2, "unit": 100})

        (self.project / "content/Img/box.svg").unlink()
        self.build()
        self.assertFalse((self.project / "out/Img/box.png").exists())

    def test_a_generator_runs_again_only_when_something_it_used_has_changed(self):
        steps = [
            ({"Data/table.data.py": GENERATOR, "Data/sibling.py": "VALUE = 1"}, [1], 1),
            ({"Text/English/menu.json": '{"play": "Play"}'}, [1], 1),
            ({"Data/sibling.py": "VALUE = 2"}, [2], 2),
            ({"Data/note.txt": "new"}, [2, "new"], 3),
            ({"Data/note.txt": "edited"}, [2, "edited"], 4),
        ]
        for sources, made, runs in steps:
            self.write(sources)
            self.build()
            self.assertEqual(json.loads(self.built("Data/made.json")), made)
            self.assertEqual((self.root / "runs").stat().st_size, runs, sources)

        self.project = shutil.copytree(self.project / "content", self.root / "checkout" / "content").parent
        self.build()
        self.assertEqual((self.root / "runs").stat().st_size, 4)
        self.assertEqual(json.loads(self.built("Text/English.json")), {"root": {"made": "Made", "play": "Play"}})

    def test_every_mistake_is_reported_with_its_file(self):
        header = "from assets import *\ndef generate():\n    "
        mistakes = {
            "UI/menu.xml": ("<node>", "bad XML"),
            "Data/table.json": ("{", "bad JSON"),
            "Img/box.svg": (SVG.format('data-border="1 2"'), "data-border"),
            "Text/English/second.json": ('{"play": "Go"}', "first.json"),
            "Text/English/nested.json": ('{"menu": {}}', "flat"),
            "Level/refused.data.py": (header + "raise ContentError('a tile floats')", "a tile floats"),
            "Level/escaping.data.py": (header + "yield JsonAsset('../up', 1)", "not an asset path"),
        }
        self.write({"Text/English/first.json": '{"play": "Play"}'})
        self.write({name: text for name, (text, _) in mistakes.items()})
        errors = self.build(succeeds=False)
        for name, (_, reason) in mistakes.items():
            self.assertRegex(errors, f"{name}: error: .*{reason}")


if __name__ == "__main__":
    unittest.main()
