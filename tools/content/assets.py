"""What a generator may yield. An asset's path has no extension: "Img/Icon/coin"."""

import json
import subprocess
import xml.etree.ElementTree as ElementTree


class ContentError(Exception):
    """A mistake in the content. It fails the build with its message and no traceback."""


def run_tool(command, stdin=b""):
    """Runs an outside program and returns what it printed."""
    try:
        done = subprocess.run(command, input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed; run scripts/install-packages") from None
    if done.returncode != 0:
        raise ContentError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def parse_xml(text):
    try:
        return ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise ContentError(f"bad XML: {error}") from None


def parse_json(text):
    def without_repeats(members):
        result = {}
        for key, value in members:
            if key in result:
                raise ContentError(f'the key "{key}" appears twice')
            result[key] = value
        return result

    try:
        return json.loads(text, object_pairs_hook=without_repeats)
    except ValueError as error:
        raise ContentError(f"bad JSON: {error}") from None


class Asset:
    """One built file. `render` may depend only on `source` and on the module that defines the class:
    those two name its result in the cache."""

    extension = ""

    def __init__(self, path, source):
        if any(part in ("", ".", "..") for part in path.split("/")):
            raise ContentError(f'"{path}" is not an asset path')
        self.path = path
        self.source = source.encode() if isinstance(source, str) else bytes(source)

    def render(self):
        return self.source


class JsonAsset(Asset):
    """A table, a level or other data, from a Python value or from the bytes of a file."""

    extension = ".json"

    def __init__(self, path, value):
        if not isinstance(value, bytes):
            value = json.dumps(value, ensure_ascii=False, allow_nan=False, separators=(",", ":"))
        super().__init__(path, value)

    def render(self):
        parse_json(self.source)
        return self.source


class XmlAsset(Asset):
    """A mould, from its text."""

    extension = ".xml"

    def render(self):
        parse_xml(self.source)
        return self.source


class Texts:
    """Keys and texts to be merged into one language's table."""

    def __init__(self, language, texts):
        if not isinstance(texts, dict) or not all(isinstance(text, str) for text in texts.values()):
            raise ContentError("texts must be a flat object of keys and strings")
        self.language = language
        self.texts = texts
