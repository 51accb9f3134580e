#!/usr/bin/env python3
"""Tests of the tune generator and of the committed music.

    python3 -m unittest discover -s tools/music -v
"""

import pathlib
import struct
import unittest

import make_midi as mm

HERE = pathlib.Path(__file__).resolve().parent
MUSIC = HERE.parent.parent / 'assets' / 'music'


def read_midi(data):
    """Minimal SMF reader: (format, ppq, tracks); a track is a list of
    (tick, status, data bytes) plus its end-of-track tick."""
    assert data[:4] == b'MThd'
    _, fmt, ntracks, ppq = struct.unpack('>IHHH', data[4:14])
    pos, tracks = 14, []
    for _ in range(ntracks):
        assert data[pos:pos + 4] == b'MTrk'
        (length,) = struct.unpack('>I', data[pos + 4:pos + 8])
        body, pos = data[pos + 8:pos + 8 + length], pos + 8 + length
        i, tick, events, end = 0, 0, [], None
        while i < len(body):
            delta = 0
            while True:
                b = body[i]
                i += 1
                delta = (delta << 7) | (b & 0x7F)
                if b < 0x80:
                    break
            tick += delta
            status = body[i]
            if status == 0xFF:
                kind, size = body[i + 1], body[i + 2]
                if kind == 0x2F:
                    end = tick
                events.append((tick, status, bytes(body[i + 1:i + 3 + size])))
                i += 3 + size
            else:
                size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                events.append((tick, status, bytes(body[i + 1:i + 1 + size])))
                i += 1 + size
        assert end is not None and i == len(body), 'track must end with end-of-track'
        tracks.append((events, end))
    assert pos == len(data)
    return fmt, ppq, tracks


def notes_of(events):
    """Pair note-ons with note-offs: [(start, end, channel, key, velocity)]."""
    open_, out = {}, []
    for tick, status, d in events:
        kind, ch = status & 0xF0, status & 0x0F
        if kind == 0x90 and d[1] > 0:
            assert (ch, d[0]) not in open_, 'note struck again while sounding'
            open_[(ch, d[0])] = (tick, d[1])
        elif kind == 0x80 or (kind == 0x90 and d[1] == 0):
            start, vel = open_.pop((ch, d[0]))
            out.append((start, tick, ch, d[0], vel))
    assert not open_, 'a note is never released'
    return sorted(out)


SMALL = """
title Test
tempo 120
meter 3/4
bars 2
define arp = C4 8 E4 8 G4 4       # a comment after a blank
track Lead
program 10
channel 2
velocity 60
accent 10
gate 0.5
repeat 2
| $arp F#4+A4:90 4 |
end
track Kit
channel 10
| hhc 4 R 4 kick 4 | v30 snare 2. |
"""


class Lengths(unittest.TestCase):
    def test_lengths_in_ticks(self):
        for text, ticks in [('1', 1920), ('4', 480), ('8', 240), ('16', 120),
                            ('4.', 720), ('2..', 1680), ('12', 160), ('2_8', 1200),
                            ('4._16', 840)]:
            with self.subTest(text):
                self.assertEqual(mm.parse_length(text), ticks)

    def test_bad_lengths(self):
        for text in ['0', '7', 'x', '4,', '']:
            with self.subTest(text), self.assertRaises(mm.TuneError):
                mm.parse_length(text)


class Pitches(unittest.TestCase):
    def test_pitches(self):
        for text, drums, key in [('C4', False, 60), ('A4', False, 69), ('F#5', False, 78),
                                 ('Bb3', False, 58), ('C-1', False, 0), ('G9', False, 127),
                                 ('B#3', False, 60), ('hhc', True, 42), ('kick', True, 36)]:
            with self.subTest(text):
                self.assertEqual(mm.parse_pitch(text, drums), key)

    def test_bad_pitches(self):
        for text, drums in [('H4', False), ('A9', False), ('Cb-1', False),
                            ('hhc', False), ('c4', False), ('C', False)]:
            with self.subTest(text), self.assertRaises(mm.TuneError):
                mm.parse_pitch(text, drums)


class Checks(unittest.TestCase):
    def base(self, music, bars=1):
        return (f'title T\nmeter 4/4\nbars {bars}\ntrack A\n{music}\n')

    def test_wrong_bar_is_named(self):
        with self.assertRaisesRegex(mm.TuneError, r':5: bar 2 lasts 3 beats'):
            mm.parse(self.base('| C4 1 | C4 2 R 4 |', bars=2), 't')

    def test_track_shorter_than_piece(self):
        with self.assertRaisesRegex(mm.TuneError, 'lasts 1 bars, expected 2'):
            mm.parse(self.base('| C4 1 |', bars=2))

    def test_music_after_last_bar_line(self):
        with self.assertRaisesRegex(mm.TuneError, 'does not end on a bar line'):
            mm.parse(self.base('| C4 1 | C4 4'))

    def test_other_mistakes(self):
        for music, message in [('| $nope 1 |', 'unknown macro'),
                               ('| C4 |', 'not a length'),
                               ('| C4 1 |\nend', 'end without repeat'),
                               ('repeat 2\n| C4 1 |', 'repeat without end'),
                               ('| C4 1 |\nprogram 5', 'before the music'),
                               ('| C4 1 |\nloudness 3', 'unknown statement')]:
            with self.subTest(music), self.assertRaisesRegex(mm.TuneError, message):
                mm.parse(self.base(music))


class Output(unittest.TestCase):
    def test_small_tune_round_trip(self):
        tune = mm.parse(SMALL, 'small')
        fmt, ppq, tracks = read_midi(mm.to_midi(tune))
        self.assertEqual((fmt, ppq, len(tracks)), (1, 480, 3))
        bar = 3 * 480
        self.assertEqual([end for _, end in tracks], [2 * bar] * 3)
        conductor = tracks[0][0]
        self.assertIn((0, 0xFF, b'\x51\x03' + (500000).to_bytes(3, 'big')), conductor)
        self.assertIn((0, 0xFF, b'\x58\x04\x03\x02\x18\x08'), conductor)

        lead = tracks[1][0]
        self.assertIn((0, 0xC1, bytes([10])), lead)          # program on channel 2
        half8, half4 = 120, 240                               # gate 0.5
        expect = []
        for b in (0, bar):
            expect += [(b, b + half8, 1, 60, 70),             # accented downbeat
                       (b + 240, b + 240 + half8, 1, 64, 60),
                       (b + 480, b + 480 + half4, 1, 67, 60),
                       (b + 960, b + 960 + half4, 1, 66, 60),
                       (b + 960, b + 960 + half4, 1, 69, 90)]
        self.assertEqual(notes_of(lead), sorted(expect))

        kit = notes_of(tracks[2][0])
        self.assertEqual([(s, ch, k, v) for s, _, ch, k, v in kit],
                         [(0, 9, 42, 70), (960, 9, 36, 70), (bar, 9, 38, 30)])

    def test_repeated_note_is_released_before_struck_again(self):
        tune = mm.parse('title T\nbars 1\ntrack A\ngate 1.0\n| C4 4 C4 4 C4 2 |\n')
        notes = notes_of(read_midi(mm.to_midi(tune))[2][1][0])
        self.assertEqual([(s, e) for s, e, *_ in notes], [(0, 480), (480, 960), (960, 1920)])


class CommittedMusic(unittest.TestCase):
    """The three tunes the program plays, as built from the sources here."""

    def sources(self):
        found = {}
        for src in sorted(HERE.glob('*.txt')):
            tune = mm.parse(src.read_text(encoding='utf-8'), src.name)
            found[tune.title] = tune
        return found

    def test_assets_match_their_sources(self):
        tunes = self.sources()
        self.assertEqual(sorted(tunes), ['Day', 'Night', 'Sleep'])
        for title, tune in tunes.items():
            with self.subTest(title):
                self.assertEqual((MUSIC / f'{title}.mid').read_bytes(), mm.to_midi(tune),
                                 'run tools/music/make_midi.py and commit the result')

    def test_loops_are_about_a_minute_and_end_together(self):
        for title, tune in self.sources().items():
            with self.subTest(title):
                self.assertTrue(55 <= tune.seconds <= 65, tune.seconds)
                fmt, _, tracks = read_midi((MUSIC / f'{title}.mid').read_bytes())
                self.assertEqual(fmt, 1)
                self.assertGreaterEqual(len(tracks), 4)
                self.assertEqual({end for _, end in tracks}, {tune.loop_ticks})
                for events, end in tracks:
                    for start, stop, ch, key, vel in notes_of(events):
                        self.assertLessEqual(stop, end)
                        self.assertLessEqual(vel, 100, 'keep velocities moderate')


if __name__ == '__main__':
    unittest.main()
