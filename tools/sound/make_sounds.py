#!/usr/bin/env python3
"""Writes the game's sounds into assets/sounds/ (Python 3, standard library only):

    python3 tools/sound/make_sounds.py             # every sound
    python3 tools/sound/make_sounds.py tap tick    # just some
    python3 tools/sound/make_sounds.py --out DIR   # somewhere else
    python3 tools/sound/make_sounds.py --check     # are the committed files this script's?

The committed WAVs are this script's output: change the recipes here, not the files.

The feel is the game's own: paper and ink, a quiet room. Soft bells and wooden clicks,
nothing bright or loud; every sound starts and ends at rest, so none of them clicks.
Files are 16-bit mono at 22050 Hz. Each sound peaks at no more than PEAK of full scale
and the game mixes at most MIX_CHANNELS at once, so together they never clip."""
import argparse
import io
import math
import os
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.normpath(os.path.join(HERE, '..', '..', 'assets', 'sounds'))

RATE = 22050
PEAK = 0.3          # of full scale, the loudest any sound may be
MIX_CHANNELS = 3    # sounds the game plays at once (src/platform/audio.cpp)
LIMIT = 64 * 1024   # bytes a sound may take


class Noise:
    """white noise from a fixed linear congruential generator: the same every run"""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add(buf, part, at=0.0, gain=1.0):
    """mixes `part` into `buf` from `at` seconds on, growing `buf` as needed"""
    start = int(round(at * RATE))
    if len(buf) < start + len(part):
        buf.extend([0.0] * (start + len(part) - len(buf)))
    for i, v in enumerate(part):
        buf[start + i] += gain * v
    return buf


def bell(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.006, glide=0.0):
    """a struck tone: partials (ratio, level) dying away with time constant `decay`
    (upper partials faster); `glide` bends the pitch by that fraction over the sound"""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    for ratio, level in partials:
        tau = decay / math.sqrt(ratio)
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq * ratio * (1.0 + glide * t / seconds)
            phase += 2 * math.pi * f / RATE
            out[i] += level * math.sin(phase) * math.exp(-t / tau)
    ramp = max(1, int(attack * RATE))
    for i in range(min(ramp, n)):
        out[i] *= i / ramp
    return fade_out(out, 0.03)


def fade_out(buf, seconds):
    """a raised-cosine fade over the last `seconds`: a part cut short would click"""
    n = len(buf)
    fade = min(n // 4, int(seconds * RATE))
    for i in range(fade):
        buf[n - fade + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / fade)
    return buf


def knock(seconds, decay, cutoff, seed, body=0.0, body_freq=0.0):
    """a soft wooden knock: noise through a low-pass filter, dying fast, over an optional
    short tone that gives it a body"""
    noise = Noise(seed)
    n = int(round(seconds * RATE))
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        y += a * (noise.next() - y)
        v = y * math.exp(-t / decay)
        if body:
            v += body * math.sin(2 * math.pi * body_freq * t) * math.exp(-t / (decay * 1.6))
        out.append(v)
    ramp = max(1, int(0.0015 * RATE))
    for i in range(min(ramp, n)):
        out[i] *= i / ramp
    return fade_out(out, 0.01)


def soften(buf, cutoff):
    """a gentle one-pole low-pass: takes the edge off, as paper would"""
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for v in buf:
        y += a * (v - y)
        out.append(y)
    return out


def finish(buf, peak, tail=0.012):
    """fades the last `tail` seconds out, ends on silence and scales to `peak`"""
    fade_out(buf, tail)
    top = max(abs(v) for v in buf) or 1.0
    return [v * peak / top for v in buf]


BELL = ((1.0, 1.0), (2.0, 0.28), (3.0, 0.08))
MELLOW = ((1.0, 1.0), (2.0, 0.18))
GONG = ((1.0, 1.0), (2.42, 0.22), (3.91, 0.07))


# ------------------------------------------------------------------ the sounds
def tap():
    """a press: a muffled wooden tock"""
    buf = knock(0.06, 0.007, 2400, seed=7, body=0.9, body_freq=620)
    return finish(soften(buf, 5000), 0.2, tail=0.01)


def tick():
    """the last five seconds: a small, dry clock tick, quieter than a tap"""
    buf = knock(0.045, 0.004, 3800, seed=11, body=0.6, body_freq=1500)
    return finish(soften(buf, 6000), 0.14, tail=0.008)


def right():
    """a right answer: two soft bell notes rising a fourth"""
    buf = silence(0.0)
    add(buf, bell(784.0, 0.45, 0.16, BELL))
    add(buf, bell(1046.5, 0.5, 0.2, BELL), at=0.1)
    return finish(soften(buf, 5500), PEAK)


def wrong():
    """a wrong answer: two low, muted notes falling, the second a little flat"""
    buf = silence(0.0)
    add(buf, bell(329.6, 0.28, 0.1, MELLOW, attack=0.01))
    add(buf, bell(261.6, 0.36, 0.14, MELLOW, attack=0.01, glide=-0.03), at=0.14)
    return finish(soften(buf, 2500), 0.28)


def timeout():
    """the time ran out: one low, soft gong stroke"""
    buf = bell(196.0, 0.9, 0.32, GONG, attack=0.008)
    return finish(soften(buf, 3000), 0.28, tail=0.05)


def complete():
    """a level complete: a rising arpeggio, the top note left to ring"""
    buf = silence(0.0)
    for k, f in enumerate((523.3, 659.3, 784.0)):
        add(buf, bell(f, 0.5, 0.2, BELL), at=0.1 * k, gain=0.8)
    add(buf, bell(1046.5, 0.95, 0.38, BELL), at=0.3)
    return finish(soften(buf, 5500), PEAK, tail=0.05)


def gameover():
    """game over: three slow notes falling through a minor chord"""
    buf = silence(0.0)
    for k, f in enumerate((392.0, 311.1, 261.6)):
        add(buf, bell(f, 0.75 if k == 2 else 0.5, 0.32 if k == 2 else 0.22, MELLOW, attack=0.015),
            at=0.22 * k)
    return finish(soften(buf, 2800), 0.28, tail=0.06)


def award():
    """an award: a quick shimmer of high bells over a warm low one"""
    buf = silence(0.0)
    add(buf, bell(523.3, 1.0, 0.35, MELLOW), gain=0.6)
    for k, f in enumerate((1318.5, 1568.0, 2093.0, 1568.0, 2093.0)):
        add(buf, bell(f, 0.45, 0.12 + 0.03 * k, BELL), at=0.05 + 0.065 * k, gain=0.55)
    return finish(soften(buf, 6000), PEAK, tail=0.05)


RECIPES = {f.__name__: f for f in (tap, tick, right, wrong, timeout, complete, gameover, award)}


def wav_bytes(samples):
    frames = b''.join(struct.pack('<h', max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    out = io.BytesIO()
    with wave.open(out, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return out.getvalue()


def check(folder):
    """the files in `folder` are exactly what the recipes make: 0, else 1 naming the others"""
    wrong = []
    for name, recipe in RECIPES.items():
        path = os.path.join(folder, name + '.wav')
        have = open(path, 'rb').read() if os.path.exists(path) else None
        if have != wav_bytes(recipe()):
            wrong.append(name)
    extra = sorted(f for f in os.listdir(folder) if f[:-4] not in RECIPES)
    if wrong or extra:
        print('not made by this script: ' + ', '.join(wrong + extra))
        return 1
    print('%d sounds, each as this script makes it' % len(RECIPES))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description='Writes the game\'s sounds.')
    parser.add_argument('names', nargs='*', help='sounds to write (default: all)')
    parser.add_argument('--out', default=SOUNDS, help='folder to write them to')
    parser.add_argument('--check', action='store_true', help='compare the folder with a fresh run, write nothing')
    args = parser.parse_args(argv)
    if args.check:
        sys.exit(check(args.out))
    names = args.names or list(RECIPES)
    unknown = [n for n in names if n not in RECIPES]
    if unknown:
        sys.exit('no such sound: ' + ', '.join(unknown))
    assert PEAK * MIX_CHANNELS < 1.0, 'the sounds played together would clip'
    os.makedirs(args.out, exist_ok=True)
    over = []
    for name in names:
        samples = RECIPES[name]()
        top = max(abs(v) for v in samples)
        if top > PEAK + 1e-9 or abs(samples[0]) > 1e-9 or abs(samples[-1]) > 1e-9:
            sys.exit('%s: peaks at %.3f or does not start and end at rest' % (name, top))
        out = os.path.join(args.out, name + '.wav')
        with open(out, 'wb') as f:
            f.write(wav_bytes(samples))
        size = os.path.getsize(out)
        if size > LIMIT:
            over.append(name)
        print('%-9s %5.2f s  peak %.2f  %6d bytes' % (name, len(samples) / RATE, top, size))
    if over:
        sys.exit('too big: ' + ', '.join(over))


if __name__ == '__main__':
    main(sys.argv[1:])
