"""A casual player: takes any free pair, one every four seconds, and uses only the free reshuffle."""

import random
from typing import NamedTuple

from .board import Board, GameRandom, Shape
from .checks import pairs_for
from .export import board_order, face_pairs

SECONDS_PER_PAIR = 4


class Outcome(NamedTuple):
    """The share of deals that earned at least one, two and three stars."""

    one_star: float
    two_stars: float
    three_stars: float


def measure(layout, index, deals):
    """Plays seeded deals. A tutorial level is played both dealt and with its drawn faces, and the worse counts."""
    places = board_order(layout)
    shape = Shape(places)
    chance = random.Random(index)
    goals = (pairs_for(layout, "star_1"), pairs_for(layout, "star_2"), layout.pairs)

    def outcome(faces, is_dealt):
        results = [play(Board(shape, faces), layout.settings, chance, is_dealt) for _ in range(deals)]
        return Outcome(*(sum(pairs >= goal for pairs in results) / deals for goal in goals))

    outcomes = [outcome(2 * list(face_pairs(layout, index).elements()), True)]
    if layout.drawn_faces:
        outcomes.append(outcome([layout.drawn_faces[place] for place in places], False))
    return min(outcomes)


def play(board, settings, chance, is_dealt):
    """Returns the pairs removed. The clock stands still during a shuffle, so only pairs take time."""
    generator = GameRandom(chance.randrange(1, 2147483647))
    # A level's first deal uses the first difficulty, even when that deal is a reshuffle of drawn faces.
    difficulties = iter((settings["difficulty"], settings["reshuffle_difficulty"]))

    def deal():
        board.deal(generator, next(difficulties), settings["reshuffle_backup"])

    if is_dealt:
        deal()
    pairs, has_reshuffle = 0, True
    while (pairs + 1) * SECONDS_PER_PAIR < settings["time"]:
        if matches := board.matches():
            board.remove(chance.choice(matches))
            pairs += 1
        elif has_reshuffle and len(board.free) > 1:
            has_reshuffle = False
            deal()
        else:
            break
    return pairs
