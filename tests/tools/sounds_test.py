import subprocess
import unittest
from array import array

from assets import ContentError
from sounds import RATE, Effect, Track, peak_of, root_mean_square

# One second of rest, then one of flute that rings on in the reverb.
SCORE = "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 73\nz2 | c2 |\n"


def decode(sound):
    command = ["oggdec", "--quiet", "--raw", "-o", "-", "-"]
    return array("h", subprocess.run(command, input=sound.render(), capture_output=True, check=True).stdout)


class SoundTest(unittest.TestCase):
    def test_a_track_is_as_long_as_its_score_and_its_last_note_rings_into_its_start(self):
        samples = decode(Track("track", SCORE))
        self.assertEqual(len(samples), 2 * 2 * RATE)
        moment = RATE // 25
        self.assertGreater(root_mean_square(samples[:moment]), root_mean_square(samples[-moment:]) / 2)

    def test_a_sharp_effect_stays_below_full_scale(self):
        self.assertLess(peak_of(decode(Effect("click", [1.0] * 20 + [0.01] * RATE))), 30000)

    def test_a_faulty_score_is_refused(self):
        for score in (SCORE + "V:2\nC2 |\n", SCORE.replace("z2 |", "z2 | c3 |")):
            with self.subTest(score), self.assertRaises(ContentError):
                Track("track", score).render()
