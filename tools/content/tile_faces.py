"""The faces that every tile set draws and that levels deal."""

SUITS = {"a": 9, "b": 9, "c": 9, "f": 4}
FACES = [f"{suit}{rank}" for suit, ranks in SUITS.items() for rank in range(1, ranks + 1)]
