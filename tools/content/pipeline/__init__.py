"""The steps from the sources in content/ to the built resources."""

from pathlib import Path

TOOLS = Path(__file__).resolve().parents[1]
PROJECT = TOOLS.parents[1]
