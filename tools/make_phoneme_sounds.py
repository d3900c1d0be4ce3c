#!/usr/bin/env python3
"""Writes the 47 phoneme sounds of the phonetic chart, SETTING/Sound/pron/<name>.mp3.

Under data/ (or the folder given as the first argument). Each sound is spoken by
espeak-ng from phoneme input ("[[...]]", voice "en", British), said twice with a pause,
trimmed of silence and encoded like the sample course's recordings: MP3, mono,
22050 Hz, 48 kbps constant bit rate. espeak-ng and LAME are used as libraries
(libespeak-ng.so.1, libmp3lame.so.0) through ctypes, so neither command-line
program is needed. Standard library only.
"""

import array
import ctypes
import ctypes.util
import os
import sys

RATE = 22050
BIT_RATE = 48
SILENCE_LEVEL = 300
MARGIN = int(0.04 * RATE)
PAUSE = int(0.45 * RATE)

# File name (without ".mp3") and the espeak-ng phoneme mnemonics it says.
# Consonants in the order of the chart's rows, then the long, short and gliding vowels.
PHONEMES = [
    ("p", "p"), ("t", "t"), ("k", "k"), ("f", "f"), ("si", "T"), ("s", "s"), ("ss", "S"), ("h", "h"),
    ("tss", "tS"), ("ts", "ts"), ("tr", "tr"),
    ("b", "b"), ("d", "d"), ("g", "g"), ("v", "v"), ("qq", "D"), ("z", "z"), ("n3", "Z"), ("r", "r"),
    ("d3", "dZ"), ("dz", "dz"), ("dr", "dr"),
    ("j", "j"), ("w", "w"), ("m", "m"), ("n", "n"), ("ng", "N"), ("l", "l"),
    ("i-sound2", "i:"), ("er-sound", "3:"), ("a-sound2", "A:"), ("o-sound2", "O:"), ("u-sound2", "u:"),
    ("i-sound", "I"), ("e-sound", "e"), ("an-sound", "a"), ("^-sound", "V"), ("o-sound", "0"),
    ("u-sound", "U"),
    ("ei", "eI"), ("ai", "aI"), ("oi", "OI"), ("eu", "@U"), ("ao", "aU"), ("ir", "i@"), ("er", "e@"),
    ("uer", "U@"),
]

# Consonants that espeak-ng says too faintly on their own get a light schwa after them.
NEEDS_VOWEL = {"p", "t", "k", "b", "d", "g", "tS", "dZ", "ts", "dz", "tr", "dr", "j", "w", "h", "r"}

SYNTH_CALLBACK = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int, ctypes.c_void_p)


class Speaker:
    """espeak-ng in retrieval mode: the samples of a text are handed back, nothing sounds."""

    def __init__(self):
        self.lib = ctypes.CDLL(ctypes.util.find_library("espeak-ng") or "libespeak-ng.so.1")
        rate = self.lib.espeak_Initialize(1, 500, None, 0)   # AUDIO_OUTPUT_RETRIEVAL
        if rate != RATE:
            raise SystemExit("espeak-ng speaks at %d Hz, expected %d" % (rate, RATE))
        self.samples = array.array("h")
        self.callback = SYNTH_CALLBACK(self._take)
        self.lib.espeak_SetSynthCallback(self.callback)
        if self.lib.espeak_SetVoiceByName(b"en") != 0:
            raise SystemExit("espeak-ng has no en voice")
        self.lib.espeak_SetParameter(1, 130, 0)   # espeakRATE, words per minute

    def _take(self, wav, count, _events):
        if wav and count > 0:
            self.samples.extend(wav[:count])
        return 0

    def say(self, mnemonics):
        self.samples = array.array("h")
        text = ("[[%s]]" % mnemonics).encode("utf-8") + b"\0"
        # espeakCHARS_UTF8 | espeakPHONEMES
        self.lib.espeak_Synth(text, len(text), 0, 1, 0, 1 | 0x100, None, None)
        self.lib.espeak_Synchronize()
        return trim(self.samples)


def trim(samples):
    loud = [i for i, s in enumerate(samples) if abs(s) > SILENCE_LEVEL]
    if not loud:
        return array.array("h")
    return samples[max(0, loud[0] - MARGIN):min(len(samples), loud[-1] + MARGIN)]


class Encoder:
    """LAME set up as the sample course was encoded: mono, 22050 Hz, 48 kbps CBR."""

    def __init__(self):
        self.lib = ctypes.CDLL(ctypes.util.find_library("mp3lame") or "libmp3lame.so.0")
        self.lib.lame_init.restype = ctypes.c_void_p

    def encode(self, samples):
        lib = self.lib
        gf = ctypes.c_void_p(lib.lame_init())
        lib.lame_set_num_channels(gf, 1)
        lib.lame_set_in_samplerate(gf, RATE)
        lib.lame_set_out_samplerate(gf, RATE)
        lib.lame_set_brate(gf, BIT_RATE)
        lib.lame_set_mode(gf, 3)                  # MONO
        lib.lame_set_quality(gf, 2)
        if lib.lame_init_params(gf) < 0:
            raise SystemExit("LAME refused the settings")
        n = len(samples)
        pcm = (ctypes.c_short * max(n, 1))(*samples)
        size = int(1.25 * n) + 7200
        out = (ctypes.c_ubyte * size)()
        written = lib.lame_encode_buffer(gf, pcm, pcm, n, out, size)
        if written < 0:
            raise SystemExit("LAME failed: %d" % written)
        data = bytes(out[:written])
        written = lib.lame_encode_flush(gf, out, size)
        data += bytes(out[:max(written, 0)])
        lib.lame_close(gf)
        return data


def sound_of(speaker, mnemonics):
    """The phoneme said twice with a pause between, as a learner hears it on a chart."""
    said = speaker.say(mnemonics + ("@" if mnemonics in NEEDS_VOWEL else ""))
    if not said:
        raise SystemExit("espeak-ng said nothing for [[%s]]" % mnemonics)
    return said + array.array("h", [0]) * PAUSE + said


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data")
    folder = os.path.join(root, "SETTING", "Sound", "pron")
    os.makedirs(folder, exist_ok=True)
    speaker, encoder = Speaker(), Encoder()
    for name, mnemonics in PHONEMES:
        data = encoder.encode(sound_of(speaker, mnemonics))
        path = os.path.join(folder, name + ".mp3")
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)
    print("%d sounds in %s" % (len(PHONEMES), folder))


if __name__ == "__main__":
    main()
