"""Widget layouts: a tree of widgets written with shared styles, templates and numbered families, packaged as
the plain `.json` that the engine reads."""
from __future__ import annotations

import json
from pathlib import Path
from typing import Any

from . import widgets
from .expand import expand_tree, strip_builder_keys
from .jobs import Job
from .source import Source

DEFAULT_DESIGN_SIZE = [640, 960]
# The folder that a layout's texturesPng entries are relative to.
SHEET_FOLDER = "ui/SYS_UI/"
# Objects and lists whose one-line form is no longer than this stay on one line.
INLINE_WIDTH = 72


def plan(source: Source, index: Any) -> list[Job]:
    doc = source.doc
    out = source.output(doc, "out")
    root = expand_tree(source.require(doc, "root", dict), source, "root", "children")
    widgets.check_tree(root, source, "root", widgets.WIDGET_COMMON, widgets.WIDGET_KEYS)
    textures = source.optional(doc, "texturesPng", list, [])
    sheets = tuple(source.packaged(doc, "texturesPng", SHEET_FOLDER + str(texture)) for texture in textures)
    design = source.optional(doc, "designSize", list, DEFAULT_DESIGN_SIZE)
    if not widgets.is_vector(design, 2):
        raise source.fail(doc, "designSize", "must be [width, height]")
    # The packaged layout names each sheet by its picture, which screens preload; the reader takes the sheet's
    # frames from the property list of the same name.
    pictures = [str(texture).removesuffix(".plist") + ".png" for texture in textures]
    layout = {"texturesPng": pictures, "designSize": design, "root": widgets.tidy(strip_builder_keys(root))}
    return [Job("layouts", source.relative, (out,), {"out": out, "layout": layout}, refs=sheets)]


def dumps(value: Any) -> bytes:
    """JSON as every packaged JSON file is written: UTF-8, keys in source order, one space of indent, and
    short objects and lists on one line."""
    return (pretty(value, 0) + "\n").encode("utf-8")


def pretty(value: Any, depth: int) -> str:
    compact = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if len(compact) <= INLINE_WIDTH and not (isinstance(value, dict) and "children" in value):
        return compact
    if isinstance(value, dict) and value:
        pad = " " * (depth + 1)
        members = [f"{pad}{json.dumps(key, ensure_ascii=False)}: {pretty(v, depth + 1)}" for key, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + " " * depth + "}"
    if isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        pad = " " * (depth + 1)
        return "[\n" + ",\n".join(pad + pretty(v, depth + 1) for v in value) + "\n" + " " * depth + "]"
    return compact


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: dumps(payload["layout"])}
