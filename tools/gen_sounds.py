#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops and writes them as Ogg Vorbis under assets/Audio.

    python3 tools/gen_sounds.py [ASSETS_DIR] [--wav]

Every sound is made here from sines, noise and envelopes, with a fixed seed, so the same tool writes the
same sounds. Encoding needs oggenc (Debian's vorbis-tools); --wav writes only the WAV files, for listening
or for checking the synthesis without it. Effects are mono at 22050 Hz; music is mono at a low bit rate
to keep the browser bundle small.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
ASSETS = ARGS[0] if ARGS else os.path.join(HERE, "..", "assets")
WAV_ONLY = "--wav" in sys.argv
OUT = os.path.join(ASSETS, "Audio")
EFFECT_QUALITY = "2"
MUSIC_QUALITY = "-1"  # the lowest Vorbis quality: about 30 kbit/s for mono at this rate


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def envelope(n, attack, decay_rate):
    """Linear attack over `attack` seconds, then an exponential fall of `decay_rate` per second."""
    a = max(1, int(attack * RATE))
    return [(i / a) if i < a else math.exp(-(i - a) / RATE * decay_rate) for i in range(n)]


def tone(hz_from, hz_to, seconds, attack=0.005, decay=8.0, harmonics=(1.0,), vibrato=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        hz = hz_from * (hz_to / hz_from) ** t
        if vibrato:
            hz *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase += 2 * math.pi * hz / RATE
        s = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics))
        out.append(s * env[i])
    fade_out(out, 0.01)
    return out


def noise(seconds, rng, attack=0.002, decay=30.0, smooth=0.5):
    """White noise through a one-pole low pass: `smooth` near 1 gives a duller sound."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, last = [], 0.0
    for i in range(n):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * env[i])
    fade_out(out, 0.005)
    return out


def sweep_noise(seconds, rng, rise=True):
    """A whoosh: noise whose low pass opens (or closes), under a soft hump."""
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        t = i / n
        smooth = 0.97 - 0.6 * (t if rise else 1 - t)
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * math.sin(math.pi * t) * 3)
    return out


def fade_out(samples, seconds):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - 1 - i] *= i / n


def normalise(samples, peak=0.8):
    top = max((abs(s) for s in samples), default=0)
    return [s * peak / top for s in samples] if top > 0 else samples


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


# ---- effects ----

def effects(rng):
    fx = {}
    for i in range(3):
        fx["Step%d" % (i + 1)] = mix(noise(0.09, rng, decay=45, smooth=0.8), tone(90 + 15 * i, 60, 0.07, decay=40), 0, 0.6)
    fx["Swing"] = sweep_noise(0.22, rng, rise=True)
    materials = {
        "Wood": lambda i: mix(tone(180 + 20 * i, 120, 0.18, decay=22, harmonics=(1, 0.5, 0.2)), noise(0.05, rng, smooth=0.6), 0, 0.5),
        "Stone": lambda i: mix(noise(0.16, rng, decay=28, smooth=0.3), tone(420 + 40 * i, 300, 0.1, decay=35), 0, 0.4),
        "Ore": lambda i: mix(tone(660 + 50 * i, 640, 0.35, decay=12, harmonics=(1, 0.6, 0.3, 0.2)), noise(0.05, rng, smooth=0.2), 0, 0.4),
        "Sand": lambda i: noise(0.2, rng, attack=0.01, decay=18, smooth=0.75),
        "Crop": lambda i: mix(noise(0.12, rng, decay=30, smooth=0.1), noise(0.12, rng, decay=25, smooth=0.6), 0.03, 0.5),
        "Gem": lambda i: tone(1320 + 110 * i, 1300, 0.3, decay=14, harmonics=(1, 0, 0.4)),
    }
    for material, make in materials.items():
        for i in range(3):
            fx["Mine%s%d" % (material, i + 1)] = make(i)
    for i in range(3):
        fx["PickUp%d" % (i + 1)] = tone(note(3 + 2 * i), note(10 + 2 * i), 0.09, decay=18, harmonics=(1, 0.3))
    for i in range(2):
        fx["Drop%d" % (i + 1)] = mix(tone(150 - 20 * i, 70, 0.16, decay=24), noise(0.05, rng, smooth=0.85), 0, 0.5)
    fx["Trash"] = mix(sweep_noise(0.2, rng, rise=False), tone(200, 90, 0.15, decay=20), 0.1, 0.5)
    fx["Hit"] = mix(noise(0.1, rng, decay=40, smooth=0.5), tone(220, 110, 0.12, decay=30), 0, 0.8)
    built = []
    for k, semi in enumerate((3, 7, 10, 15)):
        mix(built, tone(note(semi), note(semi), 0.5, decay=5, harmonics=(1, 0.4, 0.1)), 0.07 * k, 0.5)
    fx["Built"] = built
    for i in range(2):
        coin = mix(tone(note(19 + i), note(19 + i), 0.25, decay=14), tone(note(26 + i), note(26 + i), 0.3, decay=12), 0.06, 0.8)
        fx["Coin%d" % (i + 1)] = coin
    fx["Click"] = mix(tone(1800, 1200, 0.03, attack=0.001, decay=120), noise(0.02, rng, decay=150, smooth=0.2), 0, 0.3)
    # A refusal: two short falling buzzes, low and hollow.
    refuse = []
    for k in range(2):
        mix(refuse, tone(300 - 40 * k, 220 - 40 * k, 0.12, decay=14, harmonics=(1, 0, 0.5, 0, 0.3)), 0.14 * k, 0.6)
    fx["Refuse"] = refuse
    fx["PanelOpen"] = sweep_noise(0.25, rng, rise=True)
    fx["PanelClose"] = sweep_noise(0.2, rng, rise=False)
    quest = []
    for k, semi in enumerate((0, 4, 7, 12)):
        mix(quest, tone(note(semi + 3), note(semi + 3), 0.3, decay=7, harmonics=(1, 0.5)), 0.09 * k, 0.6)
    fx["QuestDone"] = quest
    fx["LevelDone"] = fanfare()
    return fx


def fanfare():
    out = []
    for at, semi, length in ((0, 3, 0.15), (0.15, 7, 0.15), (0.3, 10, 0.15), (0.45, 15, 0.7)):
        mix(out, tone(note(semi), note(semi), length + 0.2, decay=3, harmonics=(1, 0.5, 0.3, 0.1), vibrato=0.004), at, 0.5)
    return out


# ---- music: short loops, a bass, a pad and a simple tune over a chord cycle ----

def music(chords, melody, beat, bass_gain, lead_harmonics, intro=None):
    out = list(intro or [])
    start = len(out) / RATE
    bar = beat * 4
    for b, chord in enumerate(chords):
        t0 = start + b * bar
        root = chord[0] - 24
        for k in range(4):
            mix(out, tone(note(root), note(root), beat * 0.9, decay=4, harmonics=(1, 0.3)), t0 + k * beat, bass_gain)
        for semi in chord:
            mix(out, tone(note(semi), note(semi), bar, attack=0.2, decay=0.8, harmonics=(1, 0.2)), t0, 0.12)
    for k, semi in enumerate(melody):
        if semi is not None:
            mix(out, tone(note(semi), note(semi), beat * 0.95, decay=5, harmonics=lead_harmonics), start + k * beat / 2, 0.3)
    total = start + len(chords) * bar
    del out[int(total * RATE):]
    out.extend([0.0] * (int(total * RATE) - len(out)))
    return out


def music_loops():
    c, am, f, g = (3, 7, 10), (0, 3, 7), (-4, 0, 3), (-2, 2, 5)
    menu = music([c, am, f, g], [15, None, 12, 10, 12, None, 7, None, 8, 10, 12, None, 10, None, 7, None,
                                 8, None, 12, 15, 17, None, 15, None, 14, None, 10, 7, 10, None, None, None],
                 beat=0.6, bass_gain=0.25, lead_harmonics=(1, 0.1))
    level = music([c, g, am, f, c, g, f, g], [15, 15, 19, 15, 22, 19, 15, None] * 4 + [17, 17, 20, 17, 22, 20, 17, None] * 4,
                  beat=0.4, bass_gain=0.35, lead_harmonics=(1, 0.4, 0.2))
    finish = music([c, f, g, c], [22, None, 19, 22, 27, None, 22, None, 20, 22, 24, None, 22, None, None, None] * 2,
                   beat=0.45, bass_gain=0.3, lead_harmonics=(1, 0.5, 0.3), intro=fanfare())
    return {"MusicMenu": menu, "MusicLevel": level, "MusicFinish": finish}


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def encode(name, samples, quality, tmp):
    wav = os.path.join(WAV_ONLY and OUT or tmp, name + ".wav")
    write_wav(wav, samples)
    if WAV_ONLY:
        return
    # A fixed stream serial keeps the files the same from run to run.
    subprocess.run(["oggenc", "--quiet", "-q", quality, "--serial", "1", "--discard-comments",
                    "-o", os.path.join(OUT, name + ".ogg"), wav], check=True)


def main():
    if not WAV_ONLY and not shutil.which("oggenc"):
        sys.exit("gen_sounds: oggenc not found (Debian package vorbis-tools); --wav writes WAV files only")
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(19)
    with tempfile.TemporaryDirectory() as tmp:
        for name, samples in sorted(effects(rng).items()):
            encode(name, normalise(samples), EFFECT_QUALITY, tmp)
        for name, samples in sorted(music_loops().items()):
            encode(name, normalise(samples, 0.6), MUSIC_QUALITY, tmp)


if __name__ == "__main__":
    main()
