"""Sprite sheets: named pictures packed into one texture, with an XML property list of their frames
(format 2; frames are named after their picture with ".png"; nothing is rotated or trimmed). A source makes
one sheet from `out` and `pictures`, or several from a list `sheets` of such objects (families allowed)."""
from __future__ import annotations

import fnmatch
from pathlib import Path, PurePosixPath
from typing import Any

import cairo

from . import draw, expand, packing, pictures, plist
from .index import Index
from .jobs import Job
from .source import Source

DEFAULT_PADDING = 2
PLIST_FORMAT = 2


def plan(source: Source, index: Index) -> list[Job]:
    if "sheets" not in source.doc:
        return [plan_sheet(source, index, source.doc)]
    sheets = source.require(source.doc, "sheets", list)
    return [plan_sheet(source, index, sheet) for sheet in expand.expand_items(sheets, source, "sheets")]


def plan_sheet(source: Source, index: Index, doc: dict[str, Any]) -> Job:
    out = source.output(doc, "out")
    names = select(source, index, source.require(doc, "pictures", list), doc)
    padding = source.optional(doc, "padding", int, DEFAULT_PADDING)
    members = {name: index.pictures[name][1] for name in names}
    sizes = {name: tuple(picture["size"]) for name, picture in members.items()}
    if packing.pack(sizes, padding) is None:
        raise source.fail(doc, "pictures", f"do not fit one texture of {packing.MAX_SIDE} pixels")
    payload = {"out": out, "padding": padding, "pictures": members}
    return Job("atlases", source.relative, (out + ".plist", out + ".png"), payload)


def select(source: Source, index: Index, patterns: list[Any], doc: dict[str, Any]) -> list[str]:
    """Picture names matching the patterns (`*` and `?` allowed), each pattern matching at least one."""
    names: list[str] = []
    for pattern in patterns:
        found = sorted(name for name in index.pictures if fnmatch.fnmatchcase(name, str(pattern)))
        if not found:
            raise source.fail(doc, "pictures", f"no picture matches '{pattern}'")
        names += [name for name in found if name not in names]
    return names


def frame_entry(x: int, y: int, w: int, h: int) -> dict[str, Any]:
    return {
        "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
        "offset": "{0,0}",
        "rotated": False,
        "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
        "sourceSize": f"{{{w},{h}}}",
    }


def compose(members: dict[str, dict[str, Any]], padding: int) -> tuple[cairo.ImageSurface, packing.Packed]:
    """Draws every picture at its packed place on one texture."""
    packed = packing.pack({name: tuple(p["size"]) for name, p in members.items()}, padding)
    assert packed is not None, "the plan checked that the pictures fit"
    placements = [(pictures.render(picture), *packed.places[name]) for name, picture in sorted(members.items())]
    return draw.compose(packed.width, packed.height, placements), packed


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    out = payload["out"]
    sheet, packed = compose(payload["pictures"], payload["padding"])
    frames = {}
    for name in sorted(payload["pictures"]):
        x, y = packed.places[name]
        w, h = payload["pictures"][name]["size"]
        frames[name + ".png"] = frame_entry(x, y, w, h)
    texture = PurePosixPath(out).name + ".png"
    metadata = {"format": PLIST_FORMAT, "textureFileName": texture, "size": f"{{{packed.width},{packed.height}}}"}
    return {out + ".plist": plist.dumps({"frames": frames, "metadata": metadata}), out + ".png": draw.png_bytes(sheet)}
