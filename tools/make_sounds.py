#!/usr/bin/env python3
"""Synthesise Quillora's answer sounds into data/.

Writes chime.wav (correct answer), applause.wav (a cheerful flourish),
buzzer.wav (a soft "not quite") and boing.wav (a springy bounce): 16-bit PCM,
mono, 22050 Hz.  Standard library only; the noise comes from a fixed-seed
generator, so every run writes the same bytes.

Usage: python3 tools/make_sounds.py [output-directory]   (default: data/)
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.8          # normalise to 80 % of full scale: loud enough, never clips


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_in(track, sound, start):
    """Add sound into track from start seconds on, growing the track if needed."""
    i0 = int(start * RATE)
    if len(track) < i0 + len(sound):
        track.extend([0.0] * (i0 + len(sound) - len(track)))
    for i, v in enumerate(sound):
        track[i0 + i] += v


def fade_edges(track, fade_in=0.005, fade_out=0.05):
    """Ramp both ends so playback starts and stops without a click."""
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(track))):
        track[i] *= i / n_in
    for i in range(min(n_out, len(track))):
        track[-1 - i] *= i / n_out
    return track


def normalise(track, peak=PEAK):
    top = max(abs(v) for v in track) or 1.0
    return [v * peak / top for v in track]


def bell(freq, seconds, decay):
    """A struck bell: a few inharmonic partials, the higher ones dying faster."""
    partials = [(ratio, amp, speed) for ratio, amp, speed in
                ((1.0, 1.0, 1.0), (2.0, 0.2, 1.5), (2.76, 0.35, 2.2), (5.40, 0.12, 3.5))
                if freq * ratio < 6000]         # keep the top end sweet, not shrill
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.004)
        v = sum(amp * math.exp(-t * speed / decay) * math.sin(2 * math.pi * freq * ratio * t)
                for ratio, amp, speed in partials)
        out.append(v * attack)
    return out


def chime():
    track = silence(0.6)
    for k, freq in enumerate((1046.5, 1318.5, 1568.0)):   # C6, E6, G6 rising
        start = k * 0.11
        mix_in(track, bell(freq, 0.6 - start, 0.16 + 0.04 * k), start)
    return track[:int(0.6 * RATE)]


def soft_tone(freq, seconds):
    """A rounded, flute-like note for the fanfare."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.01) * math.exp(-t / (seconds * 0.6))
        v = (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t) +
             0.1 * math.sin(6 * math.pi * freq * t))
        out.append(v * env)
    return out


def clap(rnd):
    """One hand clap: a short burst of band-limited noise with a fast decay."""
    n = int(rnd.uniform(0.018, 0.03) * RATE)
    low = high_prev = prev_in = 0.0
    out = []
    for i in range(n):
        x = rnd.uniform(-1.0, 1.0)
        high = 0.85 * (high_prev + x - prev_in)     # high-pass: drop the rumble
        prev_in, high_prev = x, high
        low += 0.45 * (high - low)                  # low-pass: take off the hiss
        out.append(low * math.exp(-i / (0.006 * RATE)))
    return out


def applause():
    rnd = random.Random(20240611)
    seconds = 1.2
    claps = silence(seconds)
    t = 0.0
    while t < seconds - 0.05:
        # the crowd swells, then thins out towards the end
        density = 0.25 + 0.75 * math.sin(math.pi * min(1.0, t / seconds))
        loud = 0.5 + 0.5 * rnd.random()
        mix_in(claps, [v * loud * density for v in clap(rnd)], t)
        t += rnd.uniform(0.004, 0.022) / density
    claps = normalise(claps[:int(seconds * RATE)], 0.45)
    tune = silence(seconds)
    for k, freq in enumerate((523.25, 659.25, 783.99, 1046.5)):   # C5 E5 G5 C6
        length = 0.5 if k < 3 else 0.8
        mix_in(tune, soft_tone(freq, length), 0.02 + k * 0.12)
    tune = normalise(tune[:int(seconds * RATE)], 0.55)
    return [a + b for a, b in zip(claps, tune)]


def buzzer():
    """A low, rounded buzz: few harmonics and a gentle wobble, no harsh edge."""
    seconds, freq = 0.5, 123.0
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        wobble = 1.0 + 0.15 * math.sin(2 * math.pi * 9 * t)
        v = sum(amp * math.sin(2 * math.pi * freq * h * t)
                for h, amp in ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1)))
        env = min(1.0, t / 0.04) * min(1.0, (seconds - t) / 0.15)
        out.append(v * wobble * env)
    return out


def boing():
    """A spring: pitch leaps up and settles while a fading vibrato wobbles it."""
    seconds = 0.6
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        glide = 150 + 260 * (1 - math.exp(-t / 0.06)) - 90 * t
        vibrato = 1 + 0.12 * math.exp(-t / 0.25) * math.sin(2 * math.pi * 14 * t)
        phase += 2 * math.pi * glide * vibrato / RATE
        env = min(1.0, t / 0.006) * math.exp(-t / 0.22)
        out.append((math.sin(phase) + 0.25 * math.sin(2 * phase)) * env)
    return out


SOUNDS = [
    ('chime.wav', chime),
    ('applause.wav', applause),
    ('buzzer.wav', buzzer),
    ('boing.wav', boing),
]


def write_wav(path, track):
    samples = normalise(fade_edges(track))
    frames = b''.join(struct.pack('<h', max(-32767, min(32767, round(v * 32767))))
                      for v in samples)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'data')
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS:
        write_wav(os.path.join(out, name), make())


if __name__ == '__main__':
    main()
