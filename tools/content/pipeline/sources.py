"""Turns each source file into rendered files in the cache, and texts."""

import os
import pickle
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

from assets import Asset, ContentError, JsonAsset, Texts, XmlAsset, parse_json
from pictures import Picture
from pipeline import TOOLS
from pipeline.cache import digest, digest_of_path

GENERATORS = (".art.py", ".data.py", ".sound.py")
# Files of any other kind are inputs of generators, and are not built by themselves.
PLAIN_SOURCES = {".svg": Picture, ".xml": XmlAsset, ".json": JsonAsset}


@dataclass
class Result:
    """What one source made: [built file name, cache key] pairs and [language, texts] pairs."""

    files: list = field(default_factory=list)
    texts: list = field(default_factory=list)


def find_sources(content):
    paths = (Path(folder, name) for folder, _, names in os.walk(content) for name in names)
    return sorted(path for path in paths if path.suffix in PLAIN_SOURCES or path.name.endswith(GENERATORS))


class SourceBuilder:
    def __init__(self, content, cache, render_pool):
        self.content = content
        self.cache = cache
        self.render_pool = render_pool

    def build(self, source):
        if source.name.endswith(GENERATORS):
            return self._generate(source)
        name = source.relative_to(self.content).with_suffix("")
        if source.suffix == ".json" and len(name.parts) == 3 and name.parts[0] == "Text":
            return self._render([Texts(name.parts[1], parse_json(source.read_bytes()))])
        return self._render([PLAIN_SOURCES[source.suffix](name.as_posix(), source.read_bytes())])

    def _render(self, products):
        for product in products:
            if not isinstance(product, (Asset, Texts)):
                raise ContentError(f"yielded a {type(product).__name__}, which is not an asset")
        assets = [product for product in products if isinstance(product, Asset)]
        texts = [[product.language, product.texts] for product in products if isinstance(product, Texts)]
        return Result(list(self.render_pool.map(self._render_asset, assets)), texts)

    def _render_asset(self, asset):
        try:
            return [asset.path + asset.extension, self.cache.render(asset)]
        except ContentError as error:
            raise ContentError(f"{asset.path}: {error}") from None

    def _generate(self, generator):
        key = digest(generator.relative_to(self.content).as_posix(), generator.read_bytes())
        for run in self.cache.runs(key):
            if self._still_holds(run):
                return Result(run["files"], run["texts"])

        products, inputs = run_generator(generator)
        result = self._render(products)
        self.cache.remember_run(key, {"inputs": self._describe(inputs), **vars(result)})
        return result

    def _still_holds(self, run):
        project = self.content.parent
        return all(digest_of_path(project / name) == then for name, then in run["inputs"].items()) and all(
            self.cache.file(key).exists() for _, key in run["files"]
        )

    def _describe(self, inputs):
        """Inputs go by their place in the project, so that another checkout can reuse the run."""
        project = self.content.parent
        own = [path for path in map(Path, inputs) if path.is_relative_to(project) or path.is_relative_to(TOOLS)]
        return {os.path.relpath(path, project): digest_of_path(path) for path in own}


def run_generator(generator):
    with tempfile.NamedTemporaryFile() as result:
        command = [sys.executable, "-B", "-m", "pipeline.runner", str(generator), result.name]
        # A fixed hash seed keeps the order of sets, and so the output, the same on every run.
        environment = {**os.environ, "PYTHONHASHSEED": "0"}
        done = subprocess.run(command, cwd=TOOLS, env=environment, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            raise ContentError(done.stderr.strip())
        return pickle.load(result)
