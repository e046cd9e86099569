#!/usr/bin/env python3
"""Writes resources/media/tune.mid, the waiting-room tune (resource 101).

Our own arrangement of a canon over an eight-chord ground bass in D major
(the well-known public-domain Baroque pattern): harp and cello start alone,
then strings, flute, piano and celesta enter one by one over seven rounds of
the ground, and a slowing final cadence ends on a held D major chord.

Standard MIDI File, format 1, 8 tracks (track 0 carries only tempo and meta
events), 120 ticks per quarter note. Standard library only; deterministic.
"""

import os
import struct
import sys

PPQ = 120
BEATS_PER_ROUND = 16  # eight chords, two beats each
ROUND = BEATS_PER_ROUND * PPQ
ROUNDS = 7
TEMPO_BPM = 64

# Note numbers by name (octave 4 holds middle C = 60).
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def n(name):
    """'F#5' -> 78."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + _STEPS[letter] + shift


# The ground: D A Bm F#m G D G A, one chord per half note.
BASS = ["D3", "A2", "B2", "F#2", "G2", "D2", "G2", "A2"]
CHORDS = [
    ["D4", "F#4", "A4"],
    ["C#4", "E4", "A4"],
    ["D4", "F#4", "B4"],
    ["C#4", "F#4", "A4"],
    ["D4", "G4", "B4"],
    ["D4", "F#4", "A4"],
    ["D4", "G4", "B4"],
    ["C#4", "E4", "A4"],
]

# Melodic variations over one round; (note or None for a rest, beats).
V_HALVES = [(x, 2) for x in ["F#5", "E5", "D5", "C#5", "B4", "A4", "B4", "C#5"]]
V_QUARTERS = [
    (x, 1)
    for x in "D5 F#5 A5 G5 F#5 D5 F#5 E5 D5 B4 D5 A5 G5 B5 A5 G5".split()
]
V_EIGHTHS = [
    (x, 0.5)
    for x in (
        "F#5 E5 D5 E5 C#5 D5 E5 C#5 D5 C#5 B4 C#5 A4 B4 C#5 A4 "
        "B4 A4 G4 A4 F#4 G4 A4 F#4 G4 A4 B4 G4 A4 B4 C#5 E5"
    ).split()
]
V_SONG = [
    ("A5", 1.5), ("F#5", 0.5), ("E5", 1), ("C#5", 1),
    ("D5", 1.5), ("B4", 0.5), ("C#5", 1), ("A4", 1),
    ("B4", 1.5), ("D5", 0.5), ("A4", 1), ("F#4", 1),
    ("G4", 0.5), ("B4", 0.5), ("D5", 1), ("C#5", 1), ("E5", 1),
]
V_SIGH = [
    ("A5", 1), ("F#5", 1), ("E5", 2), ("F#5", 1), ("D5", 1), ("C#5", 2),
    ("D5", 1), ("B4", 1), ("A4", 2), ("B4", 1), ("D5", 1), ("C#5", 1), ("E5", 1),
]

class Track:
    def __init__(self, name):
        self.name = name
        self.events = []  # (tick, order, bytes)

    def add(self, tick, data, order=1):
        self.events.append((int(round(tick)), order, bytes(data)))

    def note(self, ch, tick, key, beats, vel, legato=0.92):
        length = max(1, int(beats * PPQ * legato))
        self.add(tick, [0x90 | ch, key, vel], order=2)
        self.add(tick + length, [0x80 | ch, key, 0], order=0)

    def line(self, ch, tick, phrase, vel, transpose=0, legato=0.92):
        for key, beats in phrase:
            if key is not None:
                self.note(ch, tick, n(key) + transpose, beats, vel, legato)
            tick += beats * PPQ
        return tick


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def meta(kind, payload):
    return bytes([0xFF, kind]) + varlen(len(payload)) + payload


def chunk(track):
    body = bytearray()
    body += varlen(0) + meta(0x03, track.name.encode("ascii"))
    last_tick = 0
    running = None
    for tick, _, data in sorted(track.events, key=lambda e: (e[0], e[1])):
        body += varlen(tick - last_tick)
        last_tick = tick
        status = data[0]
        if status < 0xF0 and status == running:
            body += data[1:]
        else:
            body += data
            running = status if status < 0xF0 else None
    body += varlen(0) + meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def tempo_event(bpm):
    return meta(0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])


def setup(track, ch, program, volume, pan, reverb=60):
    track.add(0, [0xC0 | ch, program], order=0)
    track.add(0, [0xB0 | ch, 7, volume], order=0)
    track.add(0, [0xB0 | ch, 10, pan], order=0)
    track.add(0, [0xB0 | ch, 91, reverb], order=0)


def round_start(r):
    return r * ROUND


def build():
    end_tick = ROUNDS * ROUND  # the final cadence starts here

    conductor = Track("Waiting Room Canon")
    conductor.add(0, meta(0x58, bytes([4, 2, 24, 8])))  # 4/4
    conductor.add(0, meta(0x59, bytes([2, 0])))  # D major
    conductor.add(0, tempo_event(TEMPO_BPM))
    # Broaden the last round and the cadence a little at a time.
    for i, bpm in enumerate([61, 58, 55, 52, 49]):
        conductor.add(end_tick - 2 * PPQ + i * PPQ, tempo_event(bpm))

    cello = Track("Cello")
    setup(cello, 0, 42, 90, 44)
    harp = Track("Harp")
    setup(harp, 1, 46, 96, 80)
    strings = Track("Strings")
    setup(strings, 2, 48, 70, 64, 80)
    violin = Track("Violin")
    setup(violin, 3, 40, 78, 88)
    flute = Track("Flute")
    setup(flute, 4, 73, 92, 56)
    piano = Track("Piano")
    setup(piano, 5, 0, 84, 64)
    celesta = Track("Celesta")
    setup(celesta, 6, 8, 70, 100)

    for r in range(ROUNDS):
        t0 = round_start(r)
        for i in range(8):
            t = t0 + i * 2 * PPQ
            cello.note(0, t, n(BASS[i]), 2, 62 if r else 56, legato=0.97)
            # Harp: a gentle rising broken chord, one note per eighth.
            low = n(BASS[i]) + 12
            if low >= n(CHORDS[i][0]):
                low -= 12
            for k, key in enumerate([low] + [n(x) for x in CHORDS[i]]):
                harp.note(1, t + k * PPQ // 2, key, 0.5, 50 if k == 0 else 44, legato=1.6)
            if r >= 1:
                for key in CHORDS[i]:
                    strings.note(2, t, n(key), 2, 40, legato=0.99)
            if r >= 3:
                # Piano: soft low chord on the beat, echo on the off-beat.
                piano.note(5, t, n(BASS[i]) + 12, 1, 40)
                for key in CHORDS[i][1:]:
                    piano.note(5, t + PPQ, n(key), 1, 34)

    # The canon: each voice enters with a line the previous voice just played.
    violin.line(3, round_start(1), V_HALVES, 58, legato=0.98)
    flute.line(4, round_start(2), V_QUARTERS, 60)
    violin.line(3, round_start(2), V_HALVES, 52, transpose=-12, legato=0.98)
    flute.line(4, round_start(3), V_EIGHTHS, 56)
    violin.line(3, round_start(3), V_QUARTERS, 52, transpose=-12)
    piano.line(5, round_start(4), V_SONG, 60, transpose=12)
    flute.line(4, round_start(4), V_HALVES, 54, legato=0.98)
    violin.line(3, round_start(4), V_EIGHTHS, 48, transpose=-12)
    flute.line(4, round_start(5), V_SONG, 58)
    violin.line(3, round_start(5), V_HALVES, 54, legato=0.98)
    celesta.line(6, round_start(5), V_QUARTERS, 42, transpose=12)
    flute.line(4, round_start(6), V_SIGH, 56)
    violin.line(3, round_start(6), V_SONG, 50, transpose=-12)
    celesta.line(6, round_start(6), V_HALVES, 40, transpose=12, legato=0.98)

    # Cadence: a held D major chord across the whole ensemble.
    hold = 6
    cello.note(0, end_tick, n("D2"), hold, 60, legato=1.0)
    harp.line(1, end_tick, [(x, 0.5) for x in ["D3", "A3", "D4", "F#4", "A4", "D5"]], 46, legato=4)
    for key in ["D4", "F#4", "A4"]:
        strings.note(2, end_tick, n(key), hold, 42, legato=1.0)
    violin.note(3, end_tick, n("F#4"), hold, 46, legato=1.0)
    flute.note(4, end_tick, n("D5"), hold, 50, legato=1.0)
    piano.note(5, end_tick, n("D3"), hold, 44, legato=1.0)
    piano.note(5, end_tick, n("A4"), hold, 38, legato=1.0)
    celesta.note(6, end_tick + 3 * PPQ, n("D6"), 3, 36, legato=1.0)

    tracks = [conductor, cello, harp, strings, violin, flute, piano, celesta]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    return header + b"".join(chunk(t) for t in tracks)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "media", "tune.mid")
    data = build()
    with open(out, "wb") as f:
        f.write(data)
    print(f"{os.path.normpath(out)}: {len(data)} bytes")


if __name__ == "__main__":
    main()
