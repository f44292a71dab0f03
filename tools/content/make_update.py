#!/usr/bin/env python3
"""Makes a data update from chosen built assets: a pack for each, the manifest and the resource configuration."""

import argparse
import hashlib
import io
import json
import re
import sys
import zipfile
from fnmatch import fnmatchcase
from pathlib import Path

from pipeline import PROJECT

MANIFEST_PACK = "StreamingAssets"
MANIFEST_ASSET = "AssetPackManifest.json"
CONFIGURATION = "rc.json"


def pack_name(asset_path):
    return asset_path.replace("/", "_").lower()


def archive(files):
    """A zip of the named bytes. It holds no dates, so an unchanged pack is not downloaded again."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as pack:
        for name, data in sorted(files.items()):
            pack.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def choose(content, patterns):
    """The files of each chosen asset path; a picture and a mould may share one."""
    built = {file.relative_to(content): file for file in sorted(content.rglob("*")) if file.is_file()}
    assets = {}
    for pattern in patterns:
        matches = [name for name in built if fnmatchcase(name.with_suffix("").as_posix(), pattern)]
        if not matches:
            sys.exit(f"no built asset matches {pattern}")
        for name in matches:
            assets.setdefault(name.with_suffix("").as_posix(), {})[name.as_posix()] = built[name].read_bytes()
    return assets


def dependencies(asset_path, assets):
    """The packs of the other chosen assets that this one's mould names."""
    mould = assets[asset_path].get(asset_path + ".xml", b"").decode()
    named = set(re.findall(r"[\w/.-]+", mould)) - {asset_path}
    return sorted(pack_name(path) for path in named & assets.keys())


def make_packs(assets):
    contents = {}
    manifest = {}
    for path, files in assets.items():
        contents.setdefault(pack_name(path), {}).update(files)
        manifest.setdefault(pack_name(path), []).extend(dependencies(path, assets))
    contents[MANIFEST_PACK] = {MANIFEST_ASSET: json.dumps({"packs": manifest}, sort_keys=True).encode()}
    return {name: archive(files) for name, files in contents.items()}


def describe(packs, options):
    entries = [{"file": name, "md5": hashlib.md5(data).hexdigest(), "size": len(data)} for name, data in packs.items()]
    versions = {"forceVersion": options.force_version, "alertVersion": options.alert_version}
    return {"uh": options.url, "content": entries} | {key: n for key, n in versions.items() if n is not None}


def resource_salt(settings_file):
    settings = json.loads((PROJECT / "config" / "settings.json").read_text())
    if settings_file:
        settings |= json.loads(settings_file.read_text())
    return settings["resourceSalt"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to publish")
    parser.add_argument("patterns", nargs="+", help='asset paths, such as Data/level_data or "Level/*"')
    parser.add_argument("--content", type=Path, default=PROJECT / "build/release/content", help="the built assets")
    parser.add_argument("--url", default="", help="where the folder will be served; the local services fill it in")
    parser.add_argument("--settings", type=Path, help="overrides members of config/settings.json")
    parser.add_argument("--force-version", type=int, help="games with a lower kick_version must take the update")
    parser.add_argument("--alert-version", type=int, help="games with a lower kick_version ask the player first")
    options = parser.parse_args()
    if options.url and not options.url.endswith("/"):
        options.url += "/"

    try:
        salt = resource_salt(options.settings)
        packs = make_packs(choose(options.content, options.patterns))
        configuration = json.dumps(describe(packs, options), indent=2).encode()
        options.output.mkdir(parents=True, exist_ok=True)
        for name, data in (packs | {CONFIGURATION: configuration}).items():
            (options.output / name).write_bytes(data)
    except (OSError, ValueError) as error:
        sys.exit(f"error: {error}")

    # The entry by which an app centre announces the update.
    digest = hashlib.md5(configuration + salt.encode()).hexdigest()
    print(json.dumps({"url": options.url + CONFIGURATION, "md5": digest}))


if __name__ == "__main__":
    main()
