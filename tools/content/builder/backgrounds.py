"""Background animations, packaged as `.ssba` JSON: parts posed by keys at frames. Sources write a key as
[frame, {x, y, sx, sy, r, a}] (fields left out keep the previous key's values) and may use families and
styles for parts."""
from __future__ import annotations

from pathlib import Path
from typing import Any

from . import widgets
from .expand import expand_items
from .jobs import Job
from .layouts import dumps
from .source import Source

POSE_FIELDS = ("x", "y", "sx", "sy", "r", "a")
MAX_FPS = 240
DEFAULT_FPS = 30


def plan(source: Source, index: Any) -> list[Job]:
    doc = source.doc
    out = source.output(doc)
    fps = source.optional(doc, "fps", (int, float), DEFAULT_FPS)
    if not 0 < fps <= MAX_FPS:
        raise source.fail(doc, "fps", f"must lie above 0 and up to {MAX_FPS}")
    frames = source.require(doc, "frames", int)
    if frames <= 0:
        raise source.fail(doc, "frames", "must be a positive whole number")
    size = source.require(doc, "size", list)
    if not widgets.is_vector(size, 2):
        raise source.fail(doc, "size", "must be [width, height]")
    items = expand_items(source.require(doc, "parts", list), source, "parts")
    parts = [plain_part(part, source, frames) for part in items]
    animation = {"fps": fps, "frames": frames, "size": size, "loop": source.optional(doc, "loop", bool, True),
                 "parts": parts}
    return [Job("backgrounds", source.relative, (out,), {"out": out, "animation": animation})]


def plain_part(part: dict[str, Any], source: Source, frames: int) -> dict[str, Any]:
    name = source.require(part, "name", str)
    keys = [plain_key(key, source, part, f"{name}.keys[{i}]", frames) for i, key in
            enumerate(source.require(part, "keys", list))]
    if not keys:
        raise source.fail(part, f"{name}.keys", "a part needs at least one key")
    if any(a["f"] >= b["f"] for a, b in zip(keys, keys[1:])):
        raise source.fail(part, f"{name}.keys", "frames must rise from key to key")
    return {"name": name, "image": source.require(part, "image", str), "z": source.optional(part, "z", int, 0),
            "keys": keys}


def plain_key(key: Any, source: Source, part: Any, path: str, frames: int) -> dict[str, Any]:
    if not (isinstance(key, list) and len(key) == 2 and isinstance(key[1], dict)):
        raise source.fail(part, path, "must be [frame, {x, y, sx, sy, r, a}]")
    frame, pose = key
    if not isinstance(frame, int) or isinstance(frame, bool) or not 0 <= frame <= frames:
        raise source.fail(part, path, f"frame must be a whole number from 0 to {frames}")
    unknown = sorted(set(pose) - set(POSE_FIELDS))
    if unknown:
        raise source.fail(part, path, f"'{unknown[0]}' is not one of {', '.join(POSE_FIELDS)}")
    for field in pose:
        source.expect(part, f"{path}.{field}", pose[field], (int, float))
    return {"f": frame, **{field: pose[field] for field in POSE_FIELDS if field in pose}}


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: dumps(payload["animation"])}
