"""Rendered files and generator results, named by content so that every checkout and preset shares them."""

import functools
import hashlib
import json
import os
import sys
import tempfile
from pathlib import Path


def digest(*parts):
    summary = hashlib.sha256()
    for part in parts:
        summary.update(hashlib.sha256(part.encode() if isinstance(part, str) else part).digest())
    return summary.hexdigest()[:32]


@functools.cache
def digest_of_path(path):
    """A file's contents, or a folder's names; empty if there is neither."""
    if os.path.isdir(path):
        return digest(*sorted(name for name in os.listdir(path) if name != "__pycache__"))
    return digest(Path(path).read_bytes()) if os.path.isfile(path) else ""


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tessorin-content"


class Cache:
    """Safe to delete at any time, and to use from several builds at once."""

    REMEMBERED_RUNS = 12

    def __init__(self, folder):
        self.folder = folder

    def file(self, key):
        return self.folder / "files" / key[:2] / key

    def render(self, asset):
        """Returns the key of the asset's rendered file, rendering it if nobody has yet."""
        kind = type(asset)
        key = digest(kind.__name__, digest_of_path(sys.modules[kind.__module__].__file__), asset.source)
        if not self.file(key).exists():
            write_atomically(self.file(key), asset.render())
        return key

    def runs(self, key):
        """What a generator made on earlier runs, newest first, each with the inputs it used."""
        try:
            return json.loads((self.folder / "runs" / key).read_bytes())
        except (OSError, ValueError):
            return []

    def remember_run(self, key, run):
        runs = [run] + self.runs(key)[: self.REMEMBERED_RUNS - 1]
        write_atomically(self.folder / "runs" / key, json.dumps(runs).encode())
