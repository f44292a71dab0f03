#!/usr/bin/env python3
"""Builds the game's resources from their sources. See content/README.md."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from assets import ContentError
from pipeline import PROJECT
from pipeline.cache import Cache, default_folder
from pipeline.fonts import FONTS, cache_font
from pipeline.output import Output
from pipeline.sources import SourceBuilder, find_sources


def gather(content, cache):
    """Builds every source into the cache. Returns the output and a message for each source that failed."""
    output = Output(cache)
    errors = []
    with ThreadPoolExecutor(os.cpu_count()) as source_pool, ThreadPoolExecutor(os.cpu_count()) as render_pool:
        builder = SourceBuilder(content, cache, render_pool)
        fonts = {name: source_pool.submit(cache_font, pattern, cache) for name, pattern in FONTS.items()}
        jobs = {source: source_pool.submit(builder.build, source) for source in find_sources(content)}
        for source, job in jobs.items():
            origin = source.relative_to(content.parent)
            try:
                for name, key in job.result().files:
                    output.add_file(origin, name, key)
                for language, texts in job.result().texts:
                    output.add_texts(origin, language, texts)
            except ContentError as error:
                errors.append(f"{origin}: error: {error}")
        for name, job in fonts.items():
            output.add_file("the system's fonts", name, job.result())
    output.merge_texts()
    return output, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder for the built resources")
    parser.add_argument("--content", type=Path, default=PROJECT / "content", help="the folder of sources")
    parser.add_argument("--cache", type=Path, default=default_folder(), help="where rendered files are kept")
    options = parser.parse_args()

    try:
        output, errors = gather(options.content.resolve(), Cache(options.cache))
        if errors:
            sys.exit("\n".join(errors))
        copied = output.install(options.output.resolve())
    except (ContentError, OSError) as error:
        sys.exit(f"content: error: {error}")
    if copied:
        print(f"content: {copied} of {len(output.files)} files updated")


if __name__ == "__main__":
    main()
