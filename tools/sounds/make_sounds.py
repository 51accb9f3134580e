#!/usr/bin/env python3
"""Synthesise the program's eight sound effects as 16-bit mono WAV files.

    python3 tools/sounds/make_sounds.py            # -> assets/sounds/
    python3 tools/sounds/make_sounds.py -o /tmp/x  # somewhere else

Everything is made from sine partials and seeded noise, so the output is the
same on every run. Each effect gets a short raised-cosine fade at both ends
(no clicks) and is scaled so that its peak is PEAK of full scale (a little
less for the two held tones, which would otherwise sound louder than the rest).
"""

import argparse
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 0.5
TAU = 2 * math.pi


def n_samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * n_samples(seconds)


def mix(*layers):
    """Sum layers given as (start seconds, samples)."""
    end = max(n_samples(t) + len(s) for t, s in layers)
    out = [0.0] * end
    for t, s in layers:
        k = n_samples(t)
        for i, v in enumerate(s):
            out[k + i] += v
    return out


def tone(seconds, freq, partials=((1, 1.0),), decay=None, attack=0.004, vibrato=(0, 0)):
    """A pitched tone. freq is Hz or a function of time (a glide);
    partials are (multiple, level); decay is the exponential time constant."""
    n = n_samples(seconds)
    phases = [0.0] * len(partials)
    vib_rate, vib_depth = vibrato
    out = []
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vib_depth:
            f *= 1 + vib_depth * math.sin(TAU * vib_rate * t)
        v = 0.0
        for j, (mult, level) in enumerate(partials):
            if f * mult < RATE / 2.2:                 # keep clear of aliasing
                v += level * math.sin(phases[j])
            phases[j] += TAU * f * mult / RATE
        env = min(1.0, t / attack) if attack else 1.0
        if decay:
            env *= math.exp(-t / decay)
        out.append(v * env)
    return out


def glide(f0, f1, seconds, curve=1.0):
    """A pitch that moves from f0 to f1 (exponentially, i.e. evenly in pitch)."""
    def f(t):
        x = min(1.0, t / seconds) ** curve
        return f0 * (f1 / f0) ** x
    return f


def bell(seconds, freq, decay):
    """A small struck bell: slightly inharmonic partials that die away faster
    the higher they are."""
    parts = [(1.0, 1.0, 1.0), (2.0, 0.45, 0.6), (2.76, 0.25, 0.4),
             (4.07, 0.12, 0.25), (5.4, 0.06, 0.18)]
    n = n_samples(seconds)
    out = [0.0] * n
    for mult, level, life in parts:
        f = freq * mult
        if f >= RATE / 2.2:
            continue
        for i in range(n):
            t = i / RATE
            out[i] += level * math.sin(TAU * f * t) * math.exp(-t / (decay * life))
    return fade(out, 0.002, 0.0)


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(n_samples(seconds))]


def bandpass(samples, centre, q=1.5):
    """Chamberlin state-variable filter; centre is Hz or a function of time."""
    low = band = 0.0
    out = []
    for i, x in enumerate(samples):
        fc = centre(i / RATE) if callable(centre) else centre
        f = 2 * math.sin(math.pi * min(fc, RATE / 6) / RATE)
        high = x - low - band / q
        band += f * high
        low += f * band
        out.append(band)
    return out


def envelope(samples, points):
    """Multiply by a piecewise-linear envelope given as (seconds, level)."""
    out = []
    for i, v in enumerate(samples):
        t = i / RATE
        for (t0, a0), (t1, a1) in zip(points, points[1:]):
            if t0 <= t <= t1:
                g = a0 + (a1 - a0) * ((t - t0) / (t1 - t0) if t1 > t0 else 1)
                break
        else:
            g = points[-1][1]
        out.append(v * g)
    return out


def fade(samples, fade_in, fade_out):
    """Raised-cosine fades so that the sound starts and ends at zero."""
    out = list(samples)
    n_in, n_out = n_samples(fade_in), n_samples(fade_out)
    for i in range(min(n_in, len(out))):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(out))):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def finish(samples, fade_in=0.002, fade_out=0.012, peak=PEAK):
    samples = fade(samples, fade_in, fade_out)
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


# --- the effects ---------------------------------------------------------

def beep():
    """A soft click: a tiny wooden tick, for taps on buttons and pictures."""
    body = tone(0.045, 1250, ((1, 1.0), (2.01, 0.25)), decay=0.008, attack=0.0008)
    knock = tone(0.045, 620, ((1, 0.5),), decay=0.012, attack=0.0008)
    return finish(mix((0, body), (0, knock)), 0.0008, 0.01)


def button():
    """A button press: a round 'pok' going down, then the lighter release."""
    press = tone(0.09, glide(900, 430, 0.05), ((1, 1.0), (2, 0.2)), decay=0.022, attack=0.001)
    release = tone(0.04, 1500, ((1, 0.35),), decay=0.008, attack=0.001)
    return finish(mix((0, press), (0.075, release)), 0.001, 0.015)


def param_up():
    """Something went up: a quick cheerful arpeggio, C-E-G-C, with a sparkle."""
    notes = [1046.5, 1318.5, 1568.0, 2093.0]          # C6 E6 G6 C7
    layers = []
    for k, f in enumerate(notes):
        last = k == len(notes) - 1
        layers.append((0.065 * k, tone(0.32 if last else 0.2, f,
                                      ((1, 1.0), (2, 0.3), (3, 0.08)),
                                      decay=0.14 if last else 0.07, attack=0.003)))
    layers.append((0.26, tone(0.2, 4186.0, ((1, 0.12),), decay=0.05, attack=0.003)))
    return finish(mix(*layers), 0.002, 0.03)


def param_dw():
    """Something went down: a slow, sad glide with a little wobble."""
    s = tone(0.55, glide(620, 300, 0.5, curve=1.3), ((1, 1.0), (2, 0.18), (3, 0.1)),
             attack=0.02, vibrato=(6.0, 0.012))
    s = envelope(s, [(0, 1.0), (0.2, 0.75), (0.55, 0.0)])
    # A held tone sounds louder than a tick of the same peak: keep it lower.
    return finish(s, 0.01, 0.05, peak=0.42)


def question():
    """A curious 'hm?': a low hum, then a higher one that lifts at the end."""
    voice = ((1, 1.0), (2, 0.35), (3, 0.15), (4, 0.05))
    hm = envelope(tone(0.13, 392, voice, attack=0.015), [(0, 1), (0.09, 0.9), (0.13, 0)])
    up = tone(0.22, glide(523, 740, 0.2, curve=2.0), voice, attack=0.015, vibrato=(5.5, 0.006))
    up = envelope(up, [(0, 1), (0.15, 0.9), (0.22, 0)])
    return finish(mix((0, hm), (0.15, up)), 0.005, 0.02, peak=0.42)


def tranp():
    """A card being dealt: a short swish of filtered noise and a soft landing."""
    swish = bandpass(noise(0.13, seed=5), glide(1800, 5200, 0.11), q=1.2)
    swish = envelope(swish, [(0, 0), (0.02, 1), (0.07, 0.7), (0.13, 0)])
    tap = bandpass(noise(0.03, seed=6), 900, q=2.0)
    tap = envelope(tap, [(0, 0), (0.002, 0.6), (0.03, 0)])
    return finish(mix((0, swish), (0.11, tap)), 0.003, 0.01)


def over():
    """A bust: a comic, sagging 'bwomp' from a muted horn."""
    brass = tuple((k, 1.0 / k) for k in range(1, 9))
    s = tone(0.62, glide(300, 105, 0.5, curve=0.8), brass, attack=0.03, vibrato=(7.0, 0.02))
    # The 'w' of the bwomp: the sound opens and then sinks away.
    s = envelope(s, [(0, 0.3), (0.06, 1.0), (0.35, 0.8), (0.62, 0.0)])
    s = bandpass(s, glide(900, 350, 0.6), q=0.9)
    return finish(s, 0.01, 0.06)


def friend():
    """Someone is at the door: a soft two-note chime, ding-dong."""
    ding = bell(0.9, 659.3, decay=0.35)                 # E5
    dong = bell(1.0, 523.3, decay=0.4)                  # C5
    return finish(mix((0, ding), (0.34, dong)), 0.002, 0.08)


EFFECTS = {
    'Beep.wav': beep,
    'Button.wav': button,
    'ParamUp.wav': param_up,
    'ParamDw.wav': param_dw,
    'Question.wav': question,
    'Tranp.wav': tranp,
    'Over.wav': over,
    'Friend.wav': friend,
}


def wav_bytes(samples):
    frames = b''.join(struct.pack('<h', max(-32767, min(32767, round(v * 32767))))
                      for v in samples)
    return frames


def write_wav(path, samples):
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(wav_bytes(samples))


def main(argv=None):
    here = pathlib.Path(__file__).resolve().parent
    ap = argparse.ArgumentParser(description='synthesise the sound effects')
    ap.add_argument('-o', '--out', type=pathlib.Path,
                    default=here.parent.parent / 'assets' / 'sounds')
    args = ap.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    for name, make in EFFECTS.items():
        samples = make()
        write_wav(args.out / name, samples)
        print(f'{name:13s} {len(samples) / RATE:.3f} s')
    return 0


if __name__ == '__main__':
    sys.exit(main())
