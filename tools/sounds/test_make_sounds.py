#!/usr/bin/env python3
"""Tests of the committed sound effects and their generator.

    python3 -m unittest discover -s tools/sounds -v
"""

import array
import pathlib
import tempfile
import unittest
import wave

import make_sounds as ms

HERE = pathlib.Path(__file__).resolve().parent
SOUNDS = HERE.parent.parent / 'assets' / 'sounds'
NAMES = ['Beep.wav', 'Button.wav', 'ParamUp.wav', 'ParamDw.wav',
         'Question.wav', 'Tranp.wav', 'Over.wav', 'Friend.wav']


def read(path):
    with wave.open(str(path), 'rb') as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        data = array.array('h', w.readframes(w.getnframes()))
    return params, [v / 32768 for v in data]


def crossings_per_second(samples):
    n = sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)
    return n * ms.RATE / max(1, len(samples))


class Effects(unittest.TestCase):
    def test_all_eight_are_committed_as_generated(self):
        self.assertEqual(sorted(ms.EFFECTS), sorted(NAMES))
        with tempfile.TemporaryDirectory() as tmp:
            ms.main(['-o', tmp])
            for name in NAMES:
                with self.subTest(name):
                    self.assertEqual((SOUNDS / name).read_bytes(),
                                     (pathlib.Path(tmp) / name).read_bytes(),
                                     'run tools/sounds/make_sounds.py and commit the result')

    def test_format_length_and_level(self):
        for name in NAMES:
            with self.subTest(name):
                params, s = read(SOUNDS / name)
                self.assertEqual(params, (1, 2, 44100))
                self.assertTrue(0.03 <= len(s) / 44100 <= 1.5, len(s))
                peak = max(abs(v) for v in s)
                self.assertTrue(0.4 <= peak <= 0.51, peak)
                # Fades: silent edges, so no click when the sound starts or is cut.
                self.assertLess(max(abs(v) for v in s[:2] + s[-2:]), 0.005)
                self.assertLess(abs(sum(s) / len(s)), 0.01, 'DC offset')

    def test_pitch_moves_the_right_way(self):
        # (name, +1 rising / -1 falling) judged on the first and last third
        for name, way in [('ParamUp.wav', +1), ('ParamDw.wav', -1),
                          ('Question.wav', +1), ('Over.wav', -1)]:
            with self.subTest(name):
                _, s = read(SOUNDS / name)
                third = len(s) // 3
                early = crossings_per_second(s[:third])
                late = crossings_per_second(s[-third:])
                self.assertGreater(way * (late - early), 0.15 * early, (early, late))

    def test_card_swish_is_noise_not_a_tone(self):
        _, s = read(SOUNDS / 'Tranp.wav')
        _, hm = read(SOUNDS / 'Question.wav')
        self.assertGreater(crossings_per_second(s), 4 * crossings_per_second(hm))


if __name__ == '__main__':
    unittest.main()
