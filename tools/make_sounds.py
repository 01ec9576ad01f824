#!/usr/bin/env python3
"""Writes the game's synthesized sound effects as 16-bit mono WAV files under assets/audio/.

The WAV files are committed, so building never needs this. Usually run through
tools/make_content.py; on its own:  python3 tools/make_sounds.py [--out DIR]
"""
import math
import os
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_files  # noqa: E402

RATE = 44100
MUSIC_RATE = 22050  # the loops are long; half the rate keeps the files small


def write(name, samples, rate=RATE):
    with wave.open(content_files.target("assets/audio/" + name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def tone(freqs, seconds, volume=0.5, decay=6.0):
    """A plucked chord: sine partials with an exponential fade and a 5 ms attack."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.005) * math.exp(-decay * t)
        out.append(volume * env * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def note(name):
    """Frequency of a note such as "C5" or "F#4"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((names[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


def sequence(notes, step, volume=0.45, decay=7.0, rate=RATE):
    """Notes one after another, each `step` seconds, ringing into the next."""
    total = int(rate * step * len(notes)) + int(rate * 0.4)
    out = [0.0] * total
    for i, n in enumerate(notes):
        if n is None:
            continue
        freqs = [note(x) for x in n.split("+")]
        start = int(rate * step * i)
        for j in range(int(rate * (step + 0.4))):
            t = j / rate
            env = min(1.0, t / 0.006) * math.exp(-decay * t)
            v = sum(math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t) for f in freqs)
            if start + j < total:
                out[start + j] += volume * env * v / (1.3 * len(freqs))
    return out


def loop(notes, step, bass, volume=0.35):
    """A seamless music loop: the tail of the last notes wraps round onto the start."""
    rate = MUSIC_RATE
    length = int(rate * step * len(notes))
    body = sequence(notes, step, volume, 5.0, rate)
    low = sequence(bass, step * 2, volume * 0.8, 3.0, rate)
    out = [0.0] * length
    for src in (body, low):
        for i, v in enumerate(src):
            out[i % length] += v
    return out


def buzz(freqs, seconds, volume=0.4):
    """A soft square-ish descending buzz for a wrong answer."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        f = freqs[0] + (freqs[1] - freqs[0]) * (t / seconds)
        env = min(1.0, t / 0.01) * (1.0 - t / seconds)
        s = math.sin(2 * math.pi * f * t)
        out.append(volume * env * (s + 0.35 * math.sin(6 * math.pi * f * t)))
    return out


def puff(seconds, volume=0.5, seed=11):
    """A soft "pff" for a piece that goes up in smoke: a burst of noise whose low-pass closes as it
    fades, over a small falling thump. The noise comes from a fixed seed, so the file is the same
    on every run."""
    state = seed
    n = int(RATE * seconds)
    out = []
    low = 0.0
    for i in range(n):
        t = i / RATE
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        noise = state / 0x3FFFFFFF - 1.0
        # One-pole low-pass from about 5 kHz down to 600 Hz.
        cutoff = 5000.0 * (600.0 / 5000.0) ** (t / seconds)
        low += (1.0 - math.exp(-2 * math.pi * cutoff / RATE)) * (noise - low)
        env = min(1.0, t / 0.004) * math.exp(-9.0 * t)
        thump = math.sin(2 * math.pi * (150.0 - 80.0 * t / seconds) * t) * math.exp(-18.0 * t)
        out.append(volume * env * (1.6 * low + 0.5 * thump))
    return out


def build():
    # The demo's button: a bright two-note chime, 0.4 s.
    write("demo/chime.wav", tone([880.0, 1320.0], 0.4))
    # The game's sounds.
    write("button.wav", tone([1200.0, 1800.0], 0.09, 0.5, 40.0))
    write("matchedRight.wav", sequence(["C5", "E5", "G5", "C6"], 0.09, 0.45, 6.0))
    write("matchedWrong.wav", buzz([300.0, 180.0], 0.45))
    write("poof.wav", puff(0.3, 0.3))
    write("levelWin.wav", sequence(["G4", "C5", "E5", "G5", None, "E5", "G5+C6"], 0.13, 0.45, 3.5))
    write("gameStartMusic.wav", loop(
        ["C5", "E5", "G5", "E5", "F5", "A5", "G5", None, "E5", "G5", "C6", "G5", "F5", "D5", "C5", None], 0.3,
        ["C3", "F3", "C3", "G3", "C3", "F3", "G3", "C3"]), MUSIC_RATE)
    write("gameplayBgSoung.wav", loop(
        ["A4", "C5", "E5", "C5", "D5", "F5", "E5", "C5", "A4", "C5", "E5", "G5", "F5", "E5", "D5", None], 0.25,
        ["A2", "D3", "A2", "E3", "A2", "D3", "E3", "A2"]), MUSIC_RATE)
    print("make_sounds: the demo's chime and the game's sounds")
    return 0


def main(argv):
    return content_files.command_line(argv, "Writes the sound effects.", build)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
