"""The help page, in every language, from the texts of Text/<Language>/help.json. The game opens this copy when there
are no services, and the local services serve the same file; "#French" in its address chooses the language."""

from html import escape
from pathlib import Path

from assets import ContentError, parse_json
from pages import Page

TEXTS = Path(__file__).parents[1] / "Text"
# The order of the game's languages, with the names that browsers know them by.
LANGUAGES = {
    "English": "en",
    "French": "fr",
    "German": "de",
    "Spanish": "es",
    "Portuguese": "pt-BR",
    "Italian": "it",
    "Turkish": "tr",
    "ChineseSimplified": "zh-Hans",
}
PARAGRAPHS = ("help_match", "help_free", "help_stars", "help_hint", "help_lives", "help_gates", "help_controls",
              "help_local")

STYLE = """
body { max-width: 40em; margin: 2em auto; padding: 0 1em; font: 18px/1.55 "Dosis", sans-serif;
       background: #fff6df; color: #5b3416 }
nav { display: flex; flex-wrap: wrap; gap: 0.3em 1em; padding-bottom: 0.6em; border-bottom: 2px solid #e8c88e }
nav a { color: #9a5a1f }
h1 { margin-bottom: 0.2em }
h2 { margin-top: 0; font-weight: normal }
section { display: none }
section:target, #English { display: block }
body:has(section:target) #English:not(:target) { display: none }
"""


def texts_of(language):
    texts = parse_json((TEXTS / language / "help.json").read_bytes())
    missing = [key for key in ("help_language", "help_title", *PARAGRAPHS) if key not in texts]
    if missing:
        raise ContentError(f"Text/{language}/help.json lacks {', '.join(missing)}")
    return texts


def section(language, code, texts):
    paragraphs = "\n".join(f"<p>{escape(texts[key])}</p>" for key in PARAGRAPHS)
    return (f'<section id="{language}" lang="{code}">\n<h1>Tessorin Pelmuk</h1>\n'
            f"<h2>{escape(texts['help_title'])}</h2>\n{paragraphs}\n</section>")


def generate():
    texts = {language: texts_of(language) for language in LANGUAGES}
    links = " ".join(
        f'<a href="#{language}" lang="{code}">{escape(texts[language]["help_language"])}</a>'
        for language, code in LANGUAGES.items())
    sections = "\n".join(section(language, code, texts[language]) for language, code in LANGUAGES.items())
    yield Page("Help/index", f"""<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Tessorin Pelmuk</title>
<style>{STYLE}</style>
<body>
<nav>{links}</nav>
{sections}
</body>
</html>
""")
