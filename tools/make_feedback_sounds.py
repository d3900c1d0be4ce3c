#!/usr/bin/env python3
"""Writes the short feedback sounds of the program into data/SETTING/Sound/
(or the folder given as the first argument): clicks for the mouse and typing,
tones for right and wrong answers and a finished sentence. Mono 16-bit WAV at
11025 Hz, each well under a second. Standard library only."""

import math
import os
import struct
import sys
import wave

RATE = 11025


def tone(freq, seconds, volume=0.5, decay=6.0, freq_end=None):
    """A sine tone with a quick attack and an exponential fade."""
    n = int(seconds * RATE)
    end = freq if freq_end is None else freq_end
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq + (end - freq) * i / max(1, n - 1)
        phase += 2 * math.pi * f / RATE
        attack = min(1.0, i / (0.004 * RATE))
        out.append(volume * attack * math.exp(-decay * t) * math.sin(phase))
    return out


def click(seconds, freq, volume=0.6):
    """A very short damped tick."""
    return tone(freq, seconds, volume=volume, decay=1.0 / (seconds / 4))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


SOUNDS = {
    "MouDown.wav": lambda: click(0.025, 1800),
    "MouUp.wav": lambda: click(0.020, 1200, volume=0.4),
    "type.wav": lambda: click(0.015, 2600, volume=0.35),
    "WordRight.wav": lambda: tone(1320, 0.18, decay=14),
    "SenDone.wav": lambda: tone(880, 0.10, decay=10) + tone(1175, 0.10, decay=10) + tone(1760, 0.22, decay=10),
    "Reg.wav": lambda: tone(660, 0.12, decay=8) + tone(990, 0.25, decay=8),
    "Wrong.wav": lambda: tone(220, 0.25, volume=0.45, decay=6, freq_end=180),
    "SenWrong.wav": lambda: tone(260, 0.12, volume=0.45, decay=8) + silence(0.04) + tone(200, 0.22, volume=0.45, decay=6),
}


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
                               for s in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "SETTING", "Sound")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(out, name), make())


if __name__ == "__main__":
    main()
