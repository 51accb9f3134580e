#!/usr/bin/env python3
"""Render the tunes through libfluidsynth the way the program plays them
(player looping forever) and report loudness and the loop seam.

    python3 tools/music/check_loop.py                       # assets/music/*.mid
    python3 tools/music/check_loop.py --wav /tmp/r Day.mid  # also keep the renders

For each file: when the player restarted, the peak and RMS of the first pass,
and the quietest 50 ms around each restart compared with the piece's median,
so a gap or a click-free seam shows up as a number. Needs libfluidsynth.so.3
and a soundfont (Debian: fluidsynth, timgm6mb-soundfont); stdlib only otherwise.
"""

import argparse
import array
import ctypes
import math
import pathlib
import statistics
import sys
import wave

SF2 = '/usr/share/sounds/sf2/TimGM6mb.sf2'
RATE = 44100
BLOCK = 64          # fluidsynth's own block size, so tick times are exact


def load_fluidsynth():
    lib = ctypes.CDLL('libfluidsynth.so.3')
    vp, cp = ctypes.c_void_p, ctypes.c_char_p
    sig = {
        'new_fluid_settings': ([], vp),
        'fluid_settings_setnum': ([vp, cp, ctypes.c_double], ctypes.c_int),
        'fluid_settings_setstr': ([vp, cp, cp], ctypes.c_int),
        'new_fluid_synth': ([vp], vp),
        'fluid_synth_sfload': ([vp, cp, ctypes.c_int], ctypes.c_int),
        'new_fluid_player': ([vp], vp),
        'fluid_player_add': ([vp, cp], ctypes.c_int),
        'fluid_player_set_loop': ([vp, ctypes.c_int], ctypes.c_int),
        'fluid_player_play': ([vp], ctypes.c_int),
        'fluid_player_stop': ([vp], ctypes.c_int),
        'fluid_player_get_current_tick': ([vp], ctypes.c_int),
        'fluid_synth_write_s16': ([vp, ctypes.c_int, vp, ctypes.c_int, ctypes.c_int,
                                   vp, ctypes.c_int, ctypes.c_int], ctypes.c_int),
        'delete_fluid_player': ([vp], None),
        'delete_fluid_synth': ([vp], None),
        'delete_fluid_settings': ([vp], None),
        'fluid_set_log_function': ([ctypes.c_int, vp, vp], vp),
    }
    for name, (args, res) in sig.items():
        fn = getattr(lib, name)
        fn.argtypes, fn.restype = args, res
    for level in range(5):              # keep the report readable
        lib.fluid_set_log_function(level, None, None)
    return lib


def render(lib, midi, seconds, gain, sf2):
    """Returns (interleaved 16-bit stereo samples, restart times in seconds)."""
    st = lib.new_fluid_settings()
    lib.fluid_settings_setnum(st, b'synth.sample-rate', float(RATE))
    lib.fluid_settings_setnum(st, b'synth.gain', gain)
    syn = lib.new_fluid_synth(st)
    if lib.fluid_synth_sfload(syn, str(sf2).encode(), 1) < 0:
        raise SystemExit(f'cannot load soundfont {sf2}')
    pl = lib.new_fluid_player(syn)
    lib.fluid_player_add(pl, str(midi).encode())
    lib.fluid_player_set_loop(pl, -1)
    lib.fluid_player_play(pl)
    total = int(seconds * RATE) // BLOCK * BLOCK
    out = array.array('h', bytes(total * 4))
    buf = (ctypes.c_int16 * (BLOCK * 2))()
    restarts, last_tick = [], 0
    for pos in range(0, total, BLOCK):
        lib.fluid_synth_write_s16(syn, BLOCK, buf, 0, 2, buf, 1, 2)
        out[pos * 2:(pos + BLOCK) * 2] = array.array('h', bytes(buf))
        tick = lib.fluid_player_get_current_tick(pl)
        if tick < last_tick:
            restarts.append(pos / RATE)
        last_tick = tick
    lib.fluid_player_stop(pl)
    lib.delete_fluid_player(pl)
    lib.delete_fluid_synth(syn)
    lib.delete_fluid_settings(st)
    return out, restarts


def frames_rms(samples, frame):
    """RMS of each run of `frame` stereo samples, as fractions of full scale."""
    out = []
    n = frame * 2
    for i in range(0, len(samples) - n + 1, n):
        chunk = samples[i:i + n]
        out.append(math.sqrt(sum(s * s for s in chunk) / n) / 32768)
    return out


def report(name, samples, restarts):
    first = int((restarts[0] if restarts else len(samples) / 2 / RATE) * RATE) * 2
    one = samples[:first]
    peak = max(abs(min(one)), max(one)) / 32768
    rms = math.sqrt(sum(s * s for s in one) / len(one)) / 32768
    env = frames_rms(samples, RATE // 20)          # 50 ms frames
    median = statistics.median(env[:first // 2 // (RATE // 20)])
    seams = []
    for t in restarts:
        k = int(t * 20)
        near = env[max(0, k - 10):k + 10]           # half a second either side
        seams.append(f'{t:6.2f} s (quietest {20 * math.log10(max(min(near), 1e-9) / median):+.0f} dB)')
    print(f'{name:10s} pass {len(one) / 2 / RATE:6.2f} s  peak {peak:.3f} '
          f'({20 * math.log10(peak):+.1f} dBFS)  RMS {rms:.4f} ({20 * math.log10(rms):+.1f} dBFS)')
    for s in seams:
        print(f'{"":10s} restart at {s}')
    return peak, rms


def main(argv=None):
    here = pathlib.Path(__file__).resolve().parent
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('files', nargs='*', type=pathlib.Path)
    ap.add_argument('--loops', type=float, default=2.2, help='passes to render')
    ap.add_argument('--gain', type=float, default=0.2, help='synth.gain (default 0.2)')
    ap.add_argument('--sf2', default=SF2)
    ap.add_argument('--wav', type=pathlib.Path, help='folder for the renders')
    args = ap.parse_args(argv)
    files = args.files or sorted((here.parent.parent / 'assets' / 'music').glob('*.mid'))
    lib = load_fluidsynth()
    for midi in files:
        samples, restarts = render(lib, midi, 60 * args.loops + 1, args.gain, args.sf2)
        report(midi.stem, samples, restarts)
        if args.wav:
            args.wav.mkdir(parents=True, exist_ok=True)
            with wave.open(str(args.wav / f'{midi.stem}.wav'), 'wb') as w:
                w.setnchannels(2)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(samples.tobytes())
    return 0


if __name__ == '__main__':
    sys.exit(main())
