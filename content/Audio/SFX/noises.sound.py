"""The effects that are not tunes: wood, air and a gong. Pitched ones keep to C major pentatonic, like the jingles."""

import math
import random

from sounds import RATE, Effect

C5, D5, E5, G5, A5, C6, E6, G6 = 523.25, 587.33, 659.26, 783.99, 880.0, 1046.5, 1318.51, 1567.98

# The modes of a struck body: (multiple of the pitch, strength, seconds to fall to a third).
WOOD = ((1, 1, 0.018), (1.58, 0.5, 0.011), (2.71, 0.3, 0.006), (4.3, 0.12, 0.003))
MARIMBA = ((1, 1, 0.11), (4, 0.22, 0.025), (9.2, 0.04, 0.008))
CHIME = ((1, 1, 0.3), (2, 0.2, 0.18), (3, 0.08, 0.08))
# Close pairs of modes beat against each other, which makes the shimmer.
GONG = (
    (1, 1, 0.8), (1.012, 0.5, 0.7), (2, 0.7, 0.65), (2.02, 0.4, 0.6), (2.76, 0.45, 0.5), (3.01, 0.4, 0.5),
    (4.07, 0.3, 0.4), (5.4, 0.2, 0.3), (5.46, 0.15, 0.3), (6.8, 0.12, 0.2), (8.93, 0.07, 0.14), (11.3, 0.04, 0.08),
)  # fmt: skip

OFFER_SECONDS = 10
WHEEL_SECONDS = 4


def times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


def strike(body, pitch, attack=0.0008):
    return [
        min(t / attack, 1)
        * sum(strength * math.exp(-t / decay) * math.sin(math.tau * pitch * ratio * t) for ratio, strength, decay in body)
        for t in times(6.5 * body[0][2])
    ]


def glide(seconds, start, end):
    """A round tone that slides between two pitches: a bubble when short."""
    samples, phase = [], 0
    for t in times(seconds):
        progress = t / seconds
        phase += math.tau * start * (end / start) ** progress / RATE
        samples.append(math.sin(phase) * math.sin(math.pi * progress**0.6) ** 2)
    return samples


def whoosh(seconds, start, end):
    """Noise through a band that slides between two pitches."""
    noise = random.Random(1)
    samples, low, band = [], 0, 0
    for t in times(seconds):
        progress = t / seconds
        step = 2 * math.sin(math.pi * start * (end / start) ** progress / RATE)
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - 0.4 * band)
        samples.append(low * math.sin(math.pi * progress) ** 2)
    return samples


def mix(*parts):
    """Each part is (start in seconds, volume, samples)."""
    mixed = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in parts)
    for start, volume, samples in parts:
        for at, sample in enumerate(samples, int(start * RATE)):
            mixed[at] += volume * sample
    return mixed


def run(body, pitches, gap, start=0, volume=1):
    return [(start + step * gap, volume, strike(body, pitch)) for step, pitch in enumerate(pitches)]


def shuffle():
    """Tiles rattling in for the second that they fly."""
    hand = random.Random(2)
    clacks = [
        (hand.triangular(0, 1, 0.7), hand.uniform(0.25, 0.8), strike(WOOD, hand.uniform(650, 1400))) for _ in range(46)
    ]
    return mix((0, 0.45, whoosh(0.8, 350, 1100)), *clacks)


def countdown():
    tick, tock = strike(WOOD, A5), strike(WOOD, E5)
    beats = 2 * OFFER_SECONDS
    return mix(*((beat / 2, 0.6 + 0.4 * beat / beats, tock if beat % 2 else tick) for beat in range(beats)))


def spin():
    """The pointer passes the pegs ever more slowly."""
    pegs, peg = 54, strike(WOOD, C6)
    clicks = [(WHEEL_SECONDS * (1 - math.sqrt(1 - passed / pegs)), 1, peg) for passed in range(pegs)]
    return mix((0, 0.6, whoosh(0.6, 400, 1200)), *clicks)


def magnet_hum():
    """Two tones a little apart, so that they throb."""
    hum = [(0, 0.6, glide(0.7, pitch / 2, pitch)) for pitch in (C5, 1.02 * C5)]
    return mix(*hum, *run(CHIME, (G5, C6), 0.12, start=0.45, volume=0.6))


def gong():
    sparkle = run(CHIME, (C5, E5, G5, C6, E6, G6), 0.09, start=0.35, volume=0.7)
    return mix((0, 1, strike(GONG, C5 / 4, attack=0.008)), *sparkle)


def generate():
    effects = {
        "click_tile": (strike(WOOD, A5), 6),
        "click_down": (strike(WOOD, D5), 8),
        "tab": (mix((0, 1, strike(WOOD, E5)), (0.045, 0.8, strike(WOOD, A5))), 7),
        # Heard twice at once, a pair being two tiles, and on top of the click.
        "remove_tile": (mix(*run(MARIMBA, (G5, C6), 0.07), (0, 0.5, whoosh(0.22, 700, 1500))), 8),
        "remove_magnet_tile": (mix(*run(WOOD, (E5, G5, A5, C6), 0.035), *run(MARIMBA, (C5, G5, E6), 0.02, 0.14)), 1),
        "magnet_show1": (magnet_hum(), 2),
        "shuffle": (shuffle(), 3),
        "open": (mix((0, 1, whoosh(0.22, 400, 1300)), (0.09, 0.5, glide(0.11, C5, G5))), 8),
        "close": (mix((0, 1, whoosh(0.2, 1100, 350)), (0.02, 0.5, glide(0.11, E5, A5 / 2))), 9),
        "message_pop": (mix((0, 1, glide(0.09, A5 / 2, A5)), (0.08, 0.7, glide(0.09, E5, E6))), 5),
        "countdown": (countdown(), 6),
        "spin": (spin(), 4),
        "tessorin_complete": (gong(), 0),
    }
    for name, (samples, softer) in effects.items():
        yield Effect(f"Audio/SFX/{name}", samples, softer)
