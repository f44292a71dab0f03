"""The translations: every language says what English says."""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TEXTS = ROOT / "content/Text"


def texts_of(language):
    """The texts by (file name, key)."""
    return {
        (file.name, key): text
        for file in (TEXTS / language).glob("*.json")
        for key, text in json.loads(file.read_text(encoding="utf-8")).items()
    }


def supported_languages():
    header = (ROOT / "src/framework/text/TextData.h").read_text(encoding="utf-8")
    return re.findall(r'"(\w+)"', re.search(r"SupportedLanguages = \{(.*?)\}", header, re.S)[1])


def shape(text):
    """What the code relies on: the placeholders, and a leading line break."""
    return sorted(re.findall(r"\{[^}]*\}|[{}]", text)), text.startswith("\n")


class Translations(unittest.TestCase):
    maxDiff = None

    def test_every_supported_language_has_the_english_keys_and_placeholders(self):
        english = texts_of("English")
        self.assertCountEqual([folder.name for folder in TEXTS.iterdir() if folder.is_dir()], supported_languages())
        for language in supported_languages():
            with self.subTest(language):
                texts = texts_of(language)
                self.assertEqual(set(texts), set(english))
                self.assertEqual([key for key, text in texts.items() if shape(text) != shape(english[key])], [])
                self.assertEqual([key for key, text in texts.items() if not text.strip()], [])

    def test_no_sentence_is_left_in_english(self):
        sentences = {key: text for key, text in texts_of("English").items() if len(re.findall("[a-z]{2,}", text)) > 2}
        for language in set(supported_languages()) - {"English"}:
            with self.subTest(language):
                self.assertEqual([key for key, text in texts_of(language).items() if text == sentences.get(key)], [])
