"""The game's two fonts, taken from the system's packages."""

from pathlib import Path

from assets import ContentError, run_tool
from pipeline.cache import digest, write_atomically

FONTS = {
    "Fonts/main.ttf": "Dosis:style=ExtraBold",
    "Fonts/fallback.ttf": "WenQuanYi Micro Hei",
}


def cache_font(pattern, cache):
    """Returns the cache key of the installed font that fits a fontconfig pattern."""
    matches = run_tool(["fc-list", "--format", "%{file}\n", pattern]).decode().splitlines()
    if not matches:
        raise ContentError(f'the font "{pattern}" is not installed; run scripts/install-packages')
    font = Path(min(matches))
    key = digest(str(font), str(font.stat().st_mtime_ns))
    if not cache.file(key).exists():
        write_atomically(cache.file(key), font.read_bytes())
    return key
