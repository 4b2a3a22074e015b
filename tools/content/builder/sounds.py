"""Sounds synthesised with sox and packaged as Ogg Vorbis. A sound is a few voices; a voice is a wave and its
notes, given as [start, length, pitch] entries or as a step pattern ("C5 . E5 -": a pitch starts a note,
"." holds it one more step, "-" rests). Pitches are names like "A4" or "C#5", or numbers in Hz."""
from __future__ import annotations

import re
import subprocess
import tempfile
from pathlib import Path
from typing import Any

from .expand import expand_items
from .jobs import Job
from .source import Source

WAVES = {"sine", "triangle", "square", "sawtooth", "trapezium", "pluck"}
NOTE = re.compile(r"([A-G])([#b]?)(-?\d)")
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
A4_HZ = 440.0
RATE = 44100
# Vorbis quality (0 to 10): small files that still sound clean.
QUALITY = 4
DEFAULT_ATTACK = 0.005
DEFAULT_RELEASE = 0.08
DEFAULT_PEAK_DB = -3.0
HOLD, REST = ".", "-"


def frequency(pitch: Any, source: Source, obj: Any, key: str) -> float:
    if isinstance(pitch, (int, float)) and not isinstance(pitch, bool) and pitch > 0:
        return float(pitch)
    match = NOTE.fullmatch(str(pitch))
    if not match:
        raise source.fail(obj, key, f"'{pitch}' is not a pitch (like A4, C#5, Bb3, or Hz)")
    letter, accidental, octave = match.groups()
    semitone = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) - 4)
    return round(A4_HZ * 2 ** (semitone / 12), 3)


def pattern_notes(pattern: str, step: float, source: Source, obj: Any) -> list[list[float]]:
    """[start, length, Hz] for each note of a step pattern."""
    notes: list[list[float]] = []
    for i, token in enumerate(pattern.split()):
        if token == HOLD:
            if not notes or notes[-1][0] + notes[-1][1] < i * step - 1e-9:
                raise source.fail(obj, "pattern", f"step {i + 1} holds no note")
            notes[-1][1] += step
        elif token != REST:
            notes.append([i * step, step, frequency(token, source, obj, "pattern")])
    return notes


def plain_voice(voice: dict[str, Any], source: Source) -> dict[str, Any]:
    wave = source.optional(voice, "wave", str, "sine")
    if wave not in WAVES:
        raise source.fail(voice, "wave", f"must be one of {', '.join(sorted(WAVES))}")
    if "pattern" in voice:
        notes = pattern_notes(source.require(voice, "pattern", str), source.require(voice, "step", (int, float)),
                              source, voice)
    else:
        notes = [plain_note(note, source, voice) for note in source.require(voice, "notes", list)]
    return {"wave": wave, "notes": notes, "gain": source.optional(voice, "gain", (int, float), 0),
            "attack": source.optional(voice, "attack", (int, float), DEFAULT_ATTACK),
            "release": source.optional(voice, "release", (int, float), DEFAULT_RELEASE)}


def plain_note(note: Any, source: Source, voice: Any) -> list[float]:
    if not isinstance(note, list) or len(note) != 3:
        raise source.fail(voice, "notes", "each note is [start, length, pitch]")
    start, length = (source.expect(voice, "notes", v, (int, float)) for v in note[:2])
    if start < 0 or length <= 0:
        raise source.fail(voice, "notes", "a note starts at 0 or later and lasts a while")
    return [float(start), float(length), frequency(note[2], source, voice, "notes")]


def plan(source: Source, index: Any) -> list[Job]:
    jobs = []
    for sound in expand_items(source.require(source.doc, "sounds", list), source, "sounds"):
        out = source.output(sound, "out") + ".ogg"
        voices = [plain_voice(voice, source) for voice in source.require(sound, "voices", list)]
        if not any(voice["notes"] for voice in voices):
            raise source.fail(sound, "voices", "hold no note")
        end = max(n[0] + n[1] + v["release"] for v in voices for n in v["notes"])
        payload = {"out": out, "voices": voices, "length": source.optional(sound, "length", (int, float), end),
                   "peak": source.optional(sound, "peak", (int, float), DEFAULT_PEAK_DB),
                   "reverb": source.optional(sound, "reverb", (int, float), 0)}
        jobs.append(Job("sounds", source.relative, (out,), payload))
    return jobs


def sox(*args: str) -> None:
    """Runs sox in repeatable mode (-R), so equal sources give equal files."""
    subprocess.run(["sox", "-R", *args], check=True, capture_output=True)


def note_file(folder: Path, number: int, voice: dict[str, Any], note: list[float]) -> str:
    start, length, hz = note
    path = str(folder / f"note{number}.wav")
    fade_out = min(voice["release"], length)
    sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", path, "synth", f"{length + voice['release']:.4f}",
        voice["wave"], f"{hz}", "fade", "q", f"{voice['attack']}", f"{length + voice['release']:.4f}",
        f"{fade_out:.4f}", "gain", f"{voice['gain'] - 6}", "pad", f"{start:.4f}")
    return path


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    with tempfile.TemporaryDirectory() as folder:
        notes = [note_file(Path(folder), i, voice, note) for i, (voice, note) in
                 enumerate((v, n) for v in payload["voices"] for n in v["notes"])]
        mixed = str(Path(folder) / "out.ogg")
        inputs = ["-m", *notes] if len(notes) > 1 else notes
        effects = ["reverb", str(payload["reverb"])] if payload["reverb"] else []
        length = f"{payload['length']:.4f}"
        sox(*inputs, "-C", str(QUALITY), mixed, *effects, "channels", "1", "pad", "0", length, "trim", "0", length,
            "gain", "-n", str(payload["peak"]))
        return {payload["out"]: Path(mixed).read_bytes()}
