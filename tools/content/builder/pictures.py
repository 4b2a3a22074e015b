"""Pictures drawn from primitives. A pictures source lists named pictures; each has a `size`, its `layers`
(drawn in order, see draw.PARAMS) and, when it is packaged on its own, a `file`. Atlases and tile sets take
pictures by name."""
from __future__ import annotations

from pathlib import Path
from typing import Any

from . import colors, draw
from .expand import expand_items
from .index import Index
from .jobs import Job
from .source import Source

# Largest side of one picture, far beyond any screen of the game.
MAX_SIDE = 4096


def add_to_index(source: Source, index: Index) -> None:
    """Adds the source's pictures, expanded and with colours resolved, to the index."""
    items = source.require(source.doc, "pictures", list)
    for picture in expand_items(items, source, "pictures", "layers"):
        name = source.require(picture, "name", str)
        if name in index.pictures:
            raise source.fail(picture, "name", f"picture '{name}' is defined in {index.pictures[name][0]} already")
        index.pictures[name] = (source.relative, resolve_picture(picture, source))


def resolve_picture(picture: dict[str, Any], source: Source) -> dict[str, Any]:
    size = source.require(picture, "size", list)
    if len(size) != 2 or not all(isinstance(v, int) and 0 < v <= MAX_SIDE for v in size):
        raise source.fail(picture, "size", f"must be [width, height] in whole pixels up to {MAX_SIDE}")
    layers = [resolve_layer(layer, source) for layer in source.require(picture, "layers", list)]
    plain: dict[str, Any] = {"size": size, "layers": layers}
    if "file" in picture:
        plain["file"] = source.output(picture, "file")
    return plain


def resolve_layer(layer: dict[str, Any], source: Source) -> dict[str, Any]:
    shape = source.require(layer, "shape", str)
    if shape not in draw.PARAMS:
        raise source.fail(layer, "shape", f"'{shape}' is not one of {', '.join(draw.PARAMS)}")
    params = draw.PARAMS[shape]
    unknown = sorted(set(layer) - set(params) - {"shape"})
    if unknown:
        raise source.fail(layer, unknown[0], f"is not a key of a {shape} (keys: {', '.join(params)})")
    for key in draw.REQUIRED[shape]:
        source.require(layer, key, object)
    plain: dict[str, Any] = {"shape": shape}
    for key, (kind, default) in params.items():
        plain[key] = convert(kind, layer.get(key, default), source, layer, key)
    return plain


def convert(kind: str, value: Any, source: Source, layer: Any, key: str) -> Any:
    if value is None:
        return None
    if kind == "paint":
        return colors.paint(value, source, layer, key)
    if kind == "color":
        return colors.color(value, source, layer, key)
    if kind == "number":
        return float(source.expect(layer, key, value, (int, float)))
    if kind == "text":
        return source.expect(layer, key, value, str)
    if kind == "outline":
        outline = source.expect(layer, key, value, dict)
        return {"color": colors.color(outline.get("color", "#000000"), source, layer, key),
                "width": float(source.expect(layer, key, outline.get("width", 2), (int, float)))}
    return numbers(value, {"box": 4, "point": 2, "offset": 2}[kind], source, layer, key)


def numbers(value: Any, count: int, source: Source, obj: Any, key: str) -> list[float]:
    if not isinstance(value, list) or len(value) != count or not all(is_number(v) for v in value):
        raise source.fail(obj, key, f"must be a list of {count} numbers")
    return [float(v) for v in value]


def is_number(value: Any) -> bool:
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def plan(source: Source, index: Index) -> list[Job]:
    return [
        Job("pictures", source.relative, (picture["file"],), picture)
        for name, (owner, picture) in sorted(index.pictures.items())
        if owner == source.relative and "file" in picture
    ]


def render(picture: dict[str, Any]):
    return draw.render(tuple(picture["size"]), picture["layers"])


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["file"]: draw.png_bytes(render(payload))}
