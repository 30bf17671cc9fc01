#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesises the game's sound effects as 8-bit mono PCM wave files.

Usage: make_sounds.py [output folder]   (default: assets/sounds next to this tool)

Everything is made here from oscillators and noise with a fixed seed, so the
files come out byte for byte the same on every run.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 11025
CLICK_RATE = 11000

# number: (sample rate, data bytes). One byte per sample, so the byte count is
# also the length in samples.
SOUNDS = {
    101: (RATE, 7764), 102: (RATE, 23016), 103: (RATE, 10000), 104: (RATE, 28800),
    105: (RATE, 12944), 106: (RATE, 7640), 107: (RATE, 7648), 108: (RATE, 4936),
    109: (RATE, 7120), 110: (RATE, 8472), 111: (RATE, 1964), 112: (CLICK_RATE, 770),
    120: (RATE, 31292), 121: (RATE, 308872), 122: (RATE, 75912),
}


# ---------------------------------------------------------------- building blocks

def silence(count):
    return [0.0] * count


def mix_into(target, source, start, gain=1.0):
    """Adds source into target from sample start on, growing target if needed."""
    end = start + len(source)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, value in enumerate(source):
        target[start + i] += value * gain


def envelope(count, attack, release, rate=RATE):
    """Linear attack, flat body and exponential-looking release, in seconds."""
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    out = []
    for i in range(count):
        level = min(1.0, i / a)
        left = count - i
        if left < r:
            level *= (left / r) ** 2
        out.append(level)
    return out


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def tone(freq, seconds, shape, rate=RATE, vibrato=0.0):
    """One note of an oscillator. shape maps a phase 0..1 to -1..1."""
    count = int(seconds * rate)
    phase = 0.0
    out = []
    for i in range(count):
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 5.5 * i / rate))
        phase = (phase + f / rate) % 1.0
        out.append(shape(phase))
    return out


def square(phase, duty=0.5):
    return 0.6 if phase < duty else -0.6


def pulse25(phase):
    return square(phase, 0.25)


def sine(phase):
    return math.sin(2 * math.pi * phase)


def triangle(phase):
    return 4 * abs(phase - 0.5) - 1


def soft_saw(phase):
    # A band-limited-ish sawtooth: the first five harmonics are enough at 11 kHz.
    return sum(math.sin(2 * math.pi * k * phase) / k for k in range(1, 6)) * 0.55


def shaped(samples, env):
    return [s * e for s, e in zip(samples, env)]


def note(freq, seconds, shape, attack=0.01, release=0.08, vibrato=0.0, rate=RATE):
    samples = tone(freq, seconds, shape, rate, vibrato)
    return shaped(samples, envelope(len(samples), attack, release, rate))


def noise_burst(rng, seconds, decay, rate=RATE, smooth=0.0):
    """White noise with an exponential decay; smooth > 0 darkens it."""
    out = []
    last = 0.0
    for i in range(int(seconds * rate)):
        value = rng.uniform(-1, 1)
        last = last * smooth + value * (1 - smooth)
        out.append(last * math.exp(-i / (decay * rate)))
    return out


def fit(samples, count):
    """Cuts or pads to exactly count samples, fading the last few milliseconds."""
    out = (samples + silence(count))[:count]
    fade = min(count, 60)
    for i in range(fade):
        out[count - 1 - i] *= i / fade
    return out


def normalise(samples, peak=0.9):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


# Every sound plays at one loudness, so that no effect jumps out over another,
# and no peak goes above -6 dBFS: a clean level with room to spare on a loud
# sound card. Loudness is the mean power of the 20 ms blocks that sound; a
# block more than 30 dB below the loudest one is a pause and does not count.
LOUDNESS_DBFS = -15.5
PEAK_DBFS = -6.0
LOUDNESS_BLOCK = 0.02
PAUSE_BELOW_DB = 30.0


def loudness_dbfs(samples, rate):
    size = max(1, int(LOUDNESS_BLOCK * rate))
    powers = [sum(s * s for s in samples[i:i + size]) / size for i in range(0, len(samples) - size + 1, size)]
    loudest = max(powers, default=0.0)
    if loudest <= 0.0:
        return -math.inf
    sounding = [p for p in powers if p >= loudest * 10 ** (-PAUSE_BELOW_DB / 10)]
    return 10 * math.log10(sum(sounding) / len(sounding))


def level(samples, rate):
    """Scales a sound to the common loudness, held down where its peaks would pass the ceiling."""
    top = max(1e-9, max(abs(s) for s in samples))
    gain = min(10 ** ((LOUDNESS_DBFS - loudness_dbfs(samples, rate)) / 20), 10 ** (PEAK_DBFS / 20) / top)
    return [s * gain for s in samples]


def write_wave(path, samples, rate):
    # Full scale is 128 steps either side of the silence at 128.
    data = bytes(max(0, min(255, int(round(128 + s * 128)))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(data)


# ---------------------------------------------------------------- chicken voices

# Formants (centre Hz, bandwidth Hz, gain) of the open "aw" of a squawk and the
# closed "uh" of a cluck; a syllable slides from one to the other.
OPEN_VOWEL = ((850, 180, 1.0), (1350, 220, 0.7), (2600, 400, 0.35))
CLOSED_VOWEL = ((450, 150, 1.0), (1000, 200, 0.4), (2400, 400, 0.2))


def formant_gain(freq, formants):
    return sum(g / (1 + ((freq - c) / bw) ** 2) for c, bw, g in formants)


def blend(a, b, t):
    return tuple((ca + (cb - ca) * t, wa + (wb - wa) * t, ga + (gb - ga) * t) for (ca, wa, ga), (cb, wb, gb) in zip(a, b))


def syllable(rng, seconds, pitch_from, pitch_to, openness, rasp=0.15):
    """One cluck or bawk: a gliding voice shaped by moving formants, with a
    breathy onset and a little roughness so it sounds like a throat, not a flute."""
    count = int(seconds * RATE)
    env = envelope(count, 0.008, seconds * 0.45)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / count
        f0 = pitch_from * (pitch_to / pitch_from) ** t
        f0 *= 1 + rasp * 0.04 * rng.uniform(-1, 1)
        phase = (phase + f0 / RATE) % 1.0
        formants = blend(OPEN_VOWEL, CLOSED_VOWEL, (1 - openness) + openness * t * t)
        value = 0.0
        harmonic = 1
        while harmonic * f0 < RATE / 2 - 200:
            value += math.sin(2 * math.pi * harmonic * phase) * formant_gain(harmonic * f0, formants) / harmonic ** 0.3
            harmonic += 1
        out.append(value * env[i])
    onset = noise_burst(rng, 0.02, 0.006, smooth=0.3)
    mix_into(out, onset, 0, 0.8)
    return normalise(out, 1.0)


def chicken_voice(rng, count, base_pitch, pattern):
    """pattern: list of (start s, length s, glide factor, openness, loudness)."""
    out = []
    for start, length, glide, openness, loud in pattern:
        pitch = base_pitch * rng.uniform(0.95, 1.05)
        mix_into(out, syllable(rng, length, pitch, pitch * glide, openness), int(start * RATE), loud)
    return fit(out, count)


def cluck_pattern(rng, seconds, clucks, finale):
    """A run of short clucks, optionally ending in a long rising-falling bawk."""
    pattern = []
    t = 0.02
    for _ in range(clucks):
        length = rng.uniform(0.07, 0.11)
        pattern.append((t, length, rng.uniform(0.8, 0.95), 0.3, rng.uniform(0.55, 0.8)))
        t += length + rng.uniform(0.04, 0.09)
    if finale:
        left = max(0.2, seconds - t - 0.05)
        length = min(0.55, left)
        pattern.append((t, length, rng.uniform(1.25, 1.45), 1.0, 1.0))
        t += length + 0.08
        if seconds - t > 0.3:
            # A big voice trails off in a few soft clucks.
            while t + 0.12 < seconds:
                pattern.append((t, 0.09, 0.85, 0.2, 0.45))
                t += rng.uniform(0.16, 0.24)
    return pattern


def make_voice(number, count):
    rng = random.Random(number)
    seconds = count / RATE
    clucks = max(1, int(seconds * rng.uniform(2.0, 3.2)))
    if seconds > 1.5:
        clucks = rng.randint(3, 5)
    finale = number % 3 != 1 or seconds > 1.0
    base = rng.uniform(430, 640)
    return chicken_voice(rng, count, base, cluck_pattern(rng, seconds, clucks, finale))


def make_joker(count):
    """A quick jester's squeak: a rising chirp wobbling like a party horn."""
    rng = random.Random(111)
    out = []
    for start, lo, hi in ((0.0, 700, 1500), (0.08, 900, 2100)):
        mix_into(out, syllable(rng, 0.09, lo, hi, 1.0, rasp=0.5), int(start * RATE))
    return fit(out, count)


def make_click(count):
    rng = random.Random(112)
    out = noise_burst(rng, 0.012, 0.003, CLICK_RATE)
    mix_into(out, note(1900, 0.05, sine, 0.001, 0.045, rate=CLICK_RATE), 0, 0.8)
    return fit(out, count)


# ---------------------------------------------------------------- music

def brass(freq, seconds):
    return note(freq, seconds, soft_saw, attack=0.03, release=0.12, vibrato=0.004)


def render_melody(notes, beat, voice, start=0.0, gain=1.0, out=None):
    """notes: list of (midi note or None for a rest, beats). Returns the mix."""
    out = [] if out is None else out
    t = start
    for pitch, beats in notes:
        if pitch is not None:
            mix_into(out, voice(midi_hz(pitch), beats * beat * 0.95), int(t * RATE), gain)
        t += beats * beat
    return out


def make_fanfare(count):
    beat = 0.16
    out = render_melody([(60, 1), (64, 1), (67, 1), (72, 2), (67, 1), (72, 8)], beat, brass)
    render_melody([(48, 3), (55, 3), (48, 8)], beat, lambda f, s: note(f, s, triangle, release=0.2), gain=0.8, out=out)
    for pitch in (64, 67):
        mix_into(out, brass(midi_hz(pitch), 8 * beat * 0.95), int(6 * beat * RATE), 0.5)
    rng = random.Random(120)
    for hit in (0, 3, 6):
        mix_into(out, noise_burst(rng, 0.25, 0.08, smooth=0.2), int(hit * beat * RATE), 0.25)
    return fit(out, count)


# The start tune: a bouncy farmyard tune in C major, 14 bars of 4/4 at 120 beats
# a minute, melody over a walking bass and a light hi-hat.
TUNE_CHORDS = ["C", "G", "Am", "F", "C", "G", "F-G", "C",
               "F", "C", "Dm-G", "C", "F-G", "C"]
CHORD_ROOTS = {"C": 48, "G": 43, "Am": 45, "F": 41, "Dm": 50}
TUNE_MELODY = [
    # A
    [(72, 1), (72, 0.5), (74, 0.5), (76, 1), (72, 1)],
    [(71, 1), (74, 1), (79, 2)],
    [(76, 1), (76, 0.5), (77, 0.5), (79, 1), (76, 1)],
    [(77, 1.5), (76, 0.5), (74, 2)],
    # A'
    [(72, 1), (72, 0.5), (74, 0.5), (76, 1), (79, 1)],
    [(79, 0.5), (77, 0.5), (76, 0.5), (74, 0.5), (71, 2)],
    [(69, 1), (72, 1), (74, 1), (71, 1)],
    [(72, 3), (None, 1)],
    # B
    [(77, 1), (81, 1), (84, 1), (81, 1)],
    [(79, 1), (76, 1), (72, 2)],
    [(74, 0.5), (76, 0.5), (77, 1), (79, 0.5), (77, 0.5), (74, 1)],
    [(76, 1), (79, 1), (84, 2)],
    # ending
    [(81, 1), (77, 1), (79, 1), (74, 1)],
    [(72, 1), (67, 0.5), (71, 0.5), (72, 2)],
]


def lead(freq, seconds):
    return note(freq, seconds, pulse25, attack=0.005, release=seconds * 0.5, vibrato=0.003)


def bass(freq, seconds):
    return note(freq, seconds, triangle, attack=0.005, release=seconds * 0.6)


def bass_line(chord_name, bar_beats):
    """Root-fifth walking bass over one bar; two chords share a bar half and half."""
    chords = chord_name.split("-")
    notes = []
    for name in chords:
        root = CHORD_ROOTS[name]
        beats = bar_beats // len(chords)
        for b in range(beats):
            notes.append((root + (7 if b % 2 else 0), 1))
    return notes


def make_start_tune(count):
    beat = 0.5
    rng = random.Random(121)
    out = []
    for bar, (melody, chord) in enumerate(zip(TUNE_MELODY, TUNE_CHORDS)):
        start = bar * 4 * beat
        render_melody(melody, beat, lead, start, 0.55, out)
        render_melody(bass_line(chord, 4), beat, bass, start, 0.75, out)
        for eighth in range(8):
            hat = noise_burst(rng, 0.05, 0.012 if eighth % 2 else 0.025)
            mix_into(out, hat, int((start + eighth * beat / 2) * RATE), 0.12 if eighth % 2 else 0.2)
    return fit(out, count)


def make_clean_jingle(count):
    """Busy rising arpeggios over a ticking clock: hurry, sweep the yard!"""
    beat = 0.125
    rng = random.Random(122)
    out = []
    arpeggios = [60, 64, 67, 72], [62, 65, 69, 74], [64, 67, 71, 76], [65, 69, 72, 77]
    t = 0.0
    for round_ in range(3):
        for chord in arpeggios:
            for pitch in chord + chord[::-1][1:3]:
                mix_into(out, lead(midi_hz(pitch + 12 * (round_ == 2)), beat * 0.9), int(t * RATE), 0.5)
                t += beat
            mix_into(out, bass(midi_hz(chord[0] - 24), 6 * beat), int((t - 6 * beat) * RATE), 0.7)
    render_melody([(84, 2), (79, 1), (84, 4)], beat, brass, t, 0.6, out)
    render_melody([(48, 7)], beat, bass, t, 0.7, out)
    tick = 0.0
    while tick < count / RATE:
        mix_into(out, noise_burst(rng, 0.03, 0.006, smooth=0.1), int(tick * RATE), 0.35)
        tick += 0.5
    return fit(out, count)


# ---------------------------------------------------------------- main

def synthesise(number, count):
    if 101 <= number <= 110:
        return make_voice(number, count)
    makers = {111: make_joker, 112: make_click, 120: make_fanfare, 121: make_start_tune, 122: make_clean_jingle}
    return makers[number](count)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for number, (rate, count) in SOUNDS.items():
        write_wave(os.path.join(folder, f"{number}.wav"), level(synthesise(number, count), rate), rate)


if __name__ == "__main__":
    main()
