#!/usr/bin/env python3
"""Writes the game's synthesized sound effects as 16-bit mono WAV files under assets/audio/.

Run it after changing a recipe; the WAV files are committed, so building never needs it."""
import math
import os
import struct
import wave

RATE = 44100
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "audio")


def write(name, samples):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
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


if __name__ == "__main__":
    # The demo's button: a bright two-note chime, 0.4 s.
    write("demo/chime.wav", tone([880.0, 1320.0], 0.4))
