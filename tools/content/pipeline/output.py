"""Gathers what the sources made and brings the output folder in line with it."""

import json

from assets import ContentError, JsonAsset
from pipeline.cache import write_atomically


class Output:
    def __init__(self, cache):
        self.cache = cache
        self.files = {}  # Built file name to cache key.
        self.languages = {}
        self.origins = {}

    def add_file(self, origin, name, key):
        self._claim(origin, name)
        self.files[name] = key

    def add_texts(self, origin, language, texts):
        for key in texts:
            self._claim(origin, f'the {language} text "{key}"')
        self.languages.setdefault(language, {}).update(texts)

    def merge_texts(self):
        for language, texts in self.languages.items():
            table = JsonAsset(f"Text/{language}", {"root": texts})
            self.add_file(f"Text/{language}/", table.path + table.extension, self.cache.render(table))

    def install(self, folder):
        """Copies what changed and removes what an earlier build made and this one did not.
        Returns the number of files copied."""
        stamp = folder.with_name(folder.name + ".stamp")
        installed = json.loads(stamp.read_bytes()) if stamp.exists() else {}
        for name in installed.keys() - self.files.keys():
            (folder / name).unlink(missing_ok=True)

        changed = [name for name, key in self.files.items() if installed.get(name) != key or not (folder / name).exists()]
        for name in changed:
            write_atomically(folder / name, self.cache.file(self.files[name]).read_bytes())
        if installed != self.files:
            write_atomically(stamp, json.dumps(self.files).encode())
        return len(changed)

    def _claim(self, origin, what):
        if what in self.origins:
            raise ContentError(f"{what} also comes from {self.origins[what]}")
        self.origins[what] = origin
