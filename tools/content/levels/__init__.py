"""Levels: their text form, the rules that make one valid, and what the game reads of them."""
