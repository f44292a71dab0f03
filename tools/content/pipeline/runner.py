"""Runs one generator in a process of its own, noting every file and folder that it reads.

Usage: python3 -m pipeline.runner GENERATOR RESULT_FILE
"""

import os
import pickle
import runpy
import sys
from pathlib import Path

from assets import ContentError


def watch_reads(paths):
    def hook(event, arguments):
        if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, os.PathLike)):
            # An import lists whole folders; only the module that it finds matters.
            if "importlib" not in sys._getframe(1).f_code.co_filename:
                paths.add(os.path.abspath(arguments[0]))

    sys.addaudithook(hook)


def main(generator, result_file):
    sys.path.insert(0, str(Path(generator).parent))
    inputs = set()
    watch_reads(inputs)
    try:
        generate = runpy.run_path(generator).get("generate")
        if generate is None:
            raise ContentError("a generator must define generate()")
        products = list(generate())
    except ContentError as error:
        sys.exit(str(error))
    inputs.update(module.__file__ for module in list(sys.modules.values()) if getattr(module, "__file__", None))
    result = pickle.dumps((products, sorted(inputs)))
    Path(result_file).write_bytes(result)


if __name__ == "__main__":
    main(*sys.argv[1:])
