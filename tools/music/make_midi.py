#!/usr/bin/env python3
"""Turn the tune sources in this folder (*.txt) into Standard MIDI Files.

    python3 tools/music/make_midi.py                 # every *.txt here -> assets/music/
    python3 tools/music/make_midi.py day.txt -o out/ # chosen sources, chosen folder

Source format (one statement per line; a '#' at the start of a line or after
a blank starts a comment, so 'F#4' is still a pitch):

    title Day              name of the piece; the output is <title>.mid
    tempo 128              quarter notes per minute
    meter 4/4              time signature
    bars 32                every track must last exactly this many bars
    define NAME = ...      a macro; '$NAME' in a music line stands for its tokens

    track Melody           starts a track; its settings follow
    program 9              General MIDI program, 0-based as soundfonts list them
    channel 1              1..16; channel 10 is the drum kit
    volume 90              controller 7      pan 64      controller 10
    reverb 40              controller 91     chorus 0    controller 93
    velocity 70            velocity of the following notes (also 'v70' in music)
    accent 6               added to the velocity of notes on a bar's first beat
    gate 0.9               part of each note's length that actually sounds
    repeat 2 ... end       plays the lines in between that many times

Music lines hold bars between '|' marks. A note is a pitch and a length:
'C5 8' is an eighth-note C5 (C4 = middle C = 60), 'F#4 4.' a dotted quarter,
'Bb3 2_8' a half tied to an eighth, 'R 4' a quarter rest, 'C4+E4+G4 2' a chord.
A length is the denominator of a whole note (1, 2, 4, 8, 16, 3, 6, 12 ...).
A pitch may carry its own velocity: 'G5:60'. On channel 10 the pitches may be
drum names (kick, snare, stick, hhc, hho, ride, tamb, maracas, tri ...).
Every bar is checked against the meter and every track against 'bars', so a
piece always loops on a bar line with all tracks ending together.
"""

import argparse
import pathlib
import re
import struct
import sys

PPQ = 480

DRUMS = {
    'kick': 36, 'kick2': 35, 'stick': 37, 'snare': 38, 'clap': 39, 'snare2': 40,
    'tomlo': 45, 'tommid': 47, 'tomhi': 50, 'hhc': 42, 'hhp': 44, 'hho': 46,
    'crash': 49, 'ride': 51, 'bell': 53, 'tamb': 54, 'splash': 55, 'cowbell': 56,
    'bongohi': 60, 'bongolo': 61, 'congahi': 63, 'congalo': 64,
    'cabasa': 69, 'maracas': 70, 'clave': 75, 'woodhi': 76, 'woodlo': 77,
    'trimute': 80, 'tri': 81,
}

NOTE_BASE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}

TRACK_SETTINGS = ('program', 'channel', 'volume', 'pan', 'reverb', 'chorus',
                  'velocity', 'accent', 'gate')


class TuneError(Exception):
    pass


def parse_pitch(text, drums_ok):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58; drum names on the drum channel."""
    if drums_ok and text in DRUMS:
        return DRUMS[text]
    m = re.fullmatch(r'([A-G])([#b]*)(-?\d)', text)
    if not m:
        raise TuneError(f'not a pitch: {text!r}')
    letter, accidentals, octave = m.groups()
    key = (int(octave) + 1) * 12 + NOTE_BASE[letter]
    key += accidentals.count('#') - accidentals.count('b')
    if not 0 <= key <= 127:
        raise TuneError(f'pitch out of range: {text!r}')
    return key


def parse_length(text):
    """Length in ticks: '4' quarter, '8.' dotted eighth, '2_8' tied."""
    total = 0
    for part in text.split('_'):
        m = re.fullmatch(r'(\d+)(\.*)', part)
        if not m:
            raise TuneError(f'not a length: {text!r}')
        denom = int(m.group(1))
        if denom <= 0 or (PPQ * 4) % denom:
            raise TuneError(f'length not on the tick grid: {text!r}')
        ticks = PPQ * 4 // denom
        piece = ticks
        for _ in m.group(2):
            ticks //= 2
            piece += ticks
        total += piece
    return total


class Track:
    def __init__(self, name):
        self.name = name
        self.settings = {'program': 0, 'channel': 1, 'volume': 100, 'pan': 64,
                         'reverb': 40, 'chorus': 0, 'velocity': 70,
                         'accent': 0, 'gate': 0.9}
        self.lines = []      # (line number, text) of music and repeat marks
        self.notes = []      # (start tick, length, key, velocity)
        self.length = 0


class Tune:
    def __init__(self):
        self.title = None
        self.tempo = 120
        self.meter = (4, 4)
        self.bars = None
        self.tracks = []

    @property
    def bar_ticks(self):
        num, den = self.meter
        return PPQ * 4 * num // den

    @property
    def loop_ticks(self):
        return self.bar_ticks * self.bars

    @property
    def seconds(self):
        return self.loop_ticks / PPQ * 60.0 / self.tempo


def parse(text, source='<tune>'):
    tune = Tune()
    macros = {}
    track = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = re.sub(r'(^|\s)#.*', '', raw).strip()
        if not line:
            continue
        word, _, rest = line.partition(' ')
        rest = rest.strip()
        where = f'{source}:{number}'
        try:
            if word == 'title':
                tune.title = rest
            elif word == 'tempo':
                tune.tempo = float(rest)
            elif word == 'meter':
                num, den = rest.split('/')
                tune.meter = (int(num), int(den))
            elif word == 'bars':
                tune.bars = int(rest)
            elif word == 'define':
                name, eq, body = rest.partition('=')
                if not eq or not name.strip():
                    raise TuneError('expected: define NAME = tokens')
                macros[name.strip()] = body.split()
            elif word == 'track':
                track = Track(rest)
                tune.tracks.append(track)
            elif word in TRACK_SETTINGS:
                if track is None:
                    raise TuneError(f'{word} outside a track')
                if word == 'velocity' and track.lines:
                    track.lines.append((where, 'v' + rest))
                    continue
                if track.lines:
                    raise TuneError(f'{word} must come before the music')
                track.settings[word] = float(rest) if word == 'gate' else int(rest)
            elif (word in ('repeat', 'end') or line[0] in '|$'
                  or re.fullmatch(r'v\d+', word)):
                if track is None:
                    raise TuneError('music outside a track')
                track.lines.append((where, line))
            else:
                raise TuneError(f'unknown statement {word!r}')
        except (TuneError, ValueError) as e:
            raise TuneError(f'{where}: {e}') from None
    if not tune.title:
        raise TuneError(f'{source}: no title')
    if not tune.bars:
        raise TuneError(f'{source}: no bars')
    if not tune.tracks:
        raise TuneError(f'{source}: no tracks')
    for t in tune.tracks:
        render_track(tune, t, macros)
    return tune


def expand_repeats(lines):
    """Flatten 'repeat N' ... 'end' blocks (which may nest) into plain lines."""
    out, stack = [], []
    for where, line in lines:
        if line.startswith('repeat'):
            count = int(line.split()[1])
            stack.append((count, out, where))
            out = []
        elif line == 'end':
            if not stack:
                raise TuneError(f'{where}: end without repeat')
            count, outer, _ = stack.pop()
            outer.extend(out * count)
            out = outer
        else:
            out.append((where, line))
    if stack:
        raise TuneError(f'{stack[-1][2]}: repeat without end')
    return out


def render_track(tune, track, macros):
    s = track.settings
    if not 1 <= s['channel'] <= 16:
        raise TuneError(f'track {track.name}: channel must be 1..16')
    if not 0 <= s['program'] <= 127:
        raise TuneError(f'track {track.name}: program must be 0..127')
    drums = s['channel'] == 10
    tick = 0
    bar_start = 0
    velocity = s['velocity']
    for where, line in expand_repeats(track.lines):
        tokens = []
        for tok in line.split():
            if tok.startswith('$'):
                if tok[1:] not in macros:
                    raise TuneError(f'{where}: unknown macro {tok}')
                tokens.extend(macros[tok[1:]])
            else:
                tokens.append(tok)
        i = 0
        while i < len(tokens):
            tok = tokens[i]
            i += 1
            try:
                if tok == '|':
                    if tick != bar_start and tick - bar_start != tune.bar_ticks:
                        raise TuneError(
                            f'bar {bar_start // tune.bar_ticks + 1} lasts '
                            f'{(tick - bar_start) / PPQ:g} beats')
                    bar_start = tick
                    continue
                if re.fullmatch(r'v\d+', tok):
                    velocity = int(tok[1:])
                    continue
                if i >= len(tokens):
                    raise TuneError(f'{tok!r} has no length')
                length = parse_length(tokens[i])
                i += 1
                if tok != 'R':
                    on_beat = (tick % tune.bar_ticks) == 0
                    sounding = max(1, round(length * s['gate']))
                    for part in tok.split('+'):
                        name, _, own = part.partition(':')
                        key = parse_pitch(name, drums)
                        vel = int(own) if own else velocity
                        if on_beat:
                            vel += s['accent']
                        vel = max(1, min(127, vel))
                        track.notes.append((tick, sounding, key, vel))
                tick += length
            except (TuneError, ValueError) as e:
                raise TuneError(f'{where}: {e}') from None
    if tick != bar_start:
        raise TuneError(f'track {track.name}: music does not end on a bar line')
    if tick != tune.loop_ticks:
        raise TuneError(f'track {track.name}: lasts {tick // tune.bar_ticks} bars, '
                        f'expected {tune.bars}')
    track.length = tick


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def chunk(events, end_tick):
    """events: (tick, order, bytes); order puts note-offs before note-ons."""
    data = bytearray()
    now = 0
    for tick, _, body in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - now) + body
        now = tick
    data += varlen(end_tick - now) + b'\xff\x2f\x00'
    return b'MTrk' + struct.pack('>I', len(data)) + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + varlen(len(payload)) + payload


def to_midi(tune):
    """Format 1: a conductor track, then one track per source track."""
    tempo_us = round(60_000_000 / tune.tempo)
    num, den = tune.meter
    conductor = [
        (0, 0, meta(0x03, tune.title.encode('ascii'))),
        (0, 1, meta(0x51, tempo_us.to_bytes(3, 'big'))),
        (0, 2, meta(0x58, bytes([num, den.bit_length() - 1, 24, 8]))),
    ]
    chunks = [chunk(conductor, tune.loop_ticks)]
    for t in tune.tracks:
        s = t.settings
        ch = s['channel'] - 1
        ev = [(0, 0, meta(0x03, t.name.encode('ascii'))),
              (0, 1, bytes([0xC0 | ch, s['program']])),
              (0, 2, bytes([0xB0 | ch, 7, s['volume']])),
              (0, 3, bytes([0xB0 | ch, 10, s['pan']])),
              (0, 4, bytes([0xB0 | ch, 91, s['reverb']])),
              (0, 5, bytes([0xB0 | ch, 93, s['chorus']]))]
        for start, length, key, vel in t.notes:
            ev.append((start, 10, bytes([0x90 | ch, key, vel])))
            ev.append((start + length, 9, bytes([0x80 | ch, key, 0])))
        chunks.append(chunk(ev, tune.loop_ticks))
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), PPQ)
    return header + b''.join(chunks)


def main(argv=None):
    here = pathlib.Path(__file__).resolve().parent
    ap = argparse.ArgumentParser(description='tune sources -> MIDI files')
    ap.add_argument('sources', nargs='*', type=pathlib.Path)
    ap.add_argument('-o', '--out', type=pathlib.Path,
                    default=here.parent.parent / 'assets' / 'music')
    args = ap.parse_args(argv)
    sources = args.sources or sorted(here.glob('*.txt'))
    args.out.mkdir(parents=True, exist_ok=True)
    for src in sources:
        try:
            tune = parse(src.read_text(encoding='utf-8'), src.name)
        except TuneError as e:
            print(f'error: {e}', file=sys.stderr)
            return 1
        dest = args.out / f'{tune.title}.mid'
        dest.write_bytes(to_midi(tune))
        print(f'{src.name} -> {dest} ({len(tune.tracks)} tracks, '
              f'{tune.bars} bars, {tune.seconds:.1f} s)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
