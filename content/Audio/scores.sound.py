"""The tracks of BGM/, one to a file, and the tunes of SFX/jingles.abc, each named by its title."""

import re
from pathlib import Path

from sounds import Jingle, Track

FOLDER = Path(__file__).parent


def generate():
    for score in sorted((FOLDER / "BGM").glob("*.abc")):
        yield Track(f"Audio/BGM/{score.stem}", score.read_text())
    for tune in (FOLDER / "SFX" / "jingles.abc").read_text().split("\n\n"):
        if title := re.search(r"^T:(\w+)$", tune, re.MULTILINE):
            yield Jingle(f"Audio/SFX/{title[1]}", tune)
