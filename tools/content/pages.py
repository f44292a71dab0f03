"""Web pages that the game and its services show in a browser."""

from assets import Asset, ContentError


class Page(Asset):
    """A self-contained HTML document, from its text."""

    extension = ".html"

    def render(self):
        try:
            self.source.decode("utf-8")
        except UnicodeDecodeError as error:
            raise ContentError(f"a page must be UTF-8: {error}") from None
        return self.source
