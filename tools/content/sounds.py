"""Music and effects, from ABC scores or from samples, brought to an even loudness and encoded as Ogg Vorbis."""

import math
import re
import tempfile
from array import array
from fractions import Fraction
from operator import add, mul
from pathlib import Path

from assets import Asset, ContentError, run_tool

RATE = 44100
SOUND_FONTS = ("/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/TimGM6mb.sf2")
REVERB = {"room-size": 0.6, "damp": 0.5, "width": 0.8, "level": 0.6}

# In decibels below full scale. The game plays effects at half volume.
MUSIC_LOUDNESS = -27
EFFECT_LOUDNESS = -15
PEAK_LIMIT = -3
SILENCE = -54  # Relative to the sound's own peak.

LOUDNESS_WINDOW = RATE // 10
FADE_OUT = RATE // 50
TAIL_BARS = 4  # Of rest, after each voice.


class Track(Asset):
    """A piece of music that loops, from its score."""

    extension = ".ogg"

    def render(self):
        score = self.source.decode()
        samples = perform(score)
        length = 2 * round(seconds_of(score) * RATE)
        # What still rings at the end sounds over the start, as it would if the piece were played again.
        loop, tail = samples[:length], samples[length:]
        loop[: len(tail)] = array("f", map(add, loop, tail))
        return encode(loop, 2, decibels(MUSIC_LOUDNESS) / root_mean_square(loop))


class Jingle(Asset):
    """An effect, from its score."""

    extension = ".ogg"

    def render(self):
        stereo = perform(self.source.decode())
        return encode_effect(array("f", map(add, stereo[0::2], stereo[1::2])), 0)


class Effect(Asset):
    """An effect, from mono samples at any scale, `softer` decibels below the others."""

    extension = ".ogg"

    def __init__(self, path, samples, softer=0):
        super().__init__(path, array("f", [softer, *samples]).tobytes())

    def render(self):
        values = array("f", self.source)
        return encode_effect(values[1:], values[0])


def perform(score):
    """Plays a score and lets it ring out. Returns stereo samples."""
    font = next((path for path in SOUND_FONTS if Path(path).exists()), None)
    if font is None:
        raise ContentError("the TimGM6mb sound font is not installed; run scripts/install-packages")
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(re.sub(r"\|\s*(?=^V:|\Z)", f"| Z{TAIL_BARS} |\n", score, flags=re.MULTILINE))
        report = run_tool(["abc2midi", str(abc), "-o", str(midi)]).decode()
        if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
            raise ContentError("; ".join(complaints))
        reverb = [word for name, value in REVERB.items() for word in ("-o", f"synth.reverb.{name}={value}")]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", str(raw)]
        run_tool(["fluidsynth", "-niq", "-C", "0", *reverb, *output, font, str(midi)])
        return array("f", raw.read_bytes())


def seconds_of(score):
    """The length of a score written without repeats. Every voice must have the same number of bars."""
    meter = re.search(r"^M:(\d+/\d+)$", score, re.MULTILINE)
    tempo = re.search(r"^Q:(\d+/\d+)=(\d+)$", score, re.MULTILINE)
    bars = {voice.count("|") for voice in re.split(r"^V:", score, flags=re.MULTILINE)[1:]}
    if not meter or not tempo or len(bars) != 1:
        raise ContentError("a track needs a meter, a tempo and voices of equal length")
    return bars.pop() * Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2])


def encode_effect(samples, softer):
    floor = peak_of(samples) * decibels(SILENCE)
    audible = [at for at, sample in enumerate(samples) if abs(sample) > floor]
    if not audible:
        raise ContentError("the sound is silent")
    samples = samples[audible[0] : audible[-1] + 1] + array("f", [0] * LOUDNESS_WINDOW)
    starts = range(0, len(samples) - LOUDNESS_WINDOW, LOUDNESS_WINDOW // 4)
    loudness = max(root_mean_square(samples[start : start + LOUDNESS_WINDOW]) for start in starts)
    del samples[-LOUDNESS_WINDOW:]
    for back in range(min(FADE_OUT, len(samples))):
        samples[-1 - back] *= back / FADE_OUT
    return encode(samples, 1, decibels(EFFECT_LOUDNESS - softer) / loudness)


def encode(samples, channels, gain):
    scale = 32767 * min(gain, decibels(PEAK_LIMIT) / peak_of(samples))
    pcm = array("h", (round(sample * scale) for sample in samples))
    # A fixed serial number makes the same sound give the same file.
    command = ["oggenc", "--quiet", "--raw", "-C", str(channels), "-R", str(RATE), "-q", "4", "--serial", "1", "-"]
    return run_tool(command, pcm.tobytes())


def decibels(level):
    return 10 ** (level / 20)


def peak_of(samples):
    return max(max(samples), -min(samples))


def root_mean_square(samples):
    return math.sqrt(sum(map(mul, samples, samples)) / len(samples))
