"""Bitmap fonts in the BMFont text format (`.fnt` + one `.png` page), drawn from a system font: every
character of `chars` outlined and filled, packed like a sprite sheet."""
from __future__ import annotations

import math
from pathlib import Path, PurePosixPath
from typing import Any

import cairo

from . import colors, draw, packing, text
from .jobs import Job
from .source import Source

DEFAULT_PADDING = 2
# One more pixel around each glyph than its outline, for the antialiased edge.
EDGE = 1
MAX_CHARS = 512
MAX_SIZE = 256
# Room between a plate's edge and its sign (beyond the outline), sideways and above and below, and the plate's
# corner radius as a share of its height.
PLATE_MARGIN_X = 4
PLATE_MARGIN_Y = 1
PLATE_ROUNDING = 0.35


def plan(source: Source, index: Any) -> list[Job]:
    doc = source.doc
    out = source.output(doc, "out")
    chars = source.require(doc, "chars", str)
    if not chars or len(chars) > MAX_CHARS or len(set(chars)) != len(chars):
        raise source.fail(doc, "chars", f"must list 1 to {MAX_CHARS} different characters")
    outline = source.optional(doc, "outline", dict, {})
    size = source.require(doc, "size", int)
    if not 0 < size <= MAX_SIZE:
        raise source.fail(doc, "size", f"must be 1 to {MAX_SIZE} pixels")
    payload = {
        "out": out,
        "font": source.optional(doc, "font", str, draw.DEFAULT_FONT),
        "size": size,
        "chars": chars,
        "fill": colors.paint(source.optional(doc, "fill", (str, list), "#ffffff"), source, doc, "fill"),
        "outline": {"color": colors.color(outline.get("color", "#000000"), source, outline, "outline.color"),
                    "width": source.optional(outline, "width", int, 0)},
        "padding": source.optional(doc, "padding", int, DEFAULT_PADDING),
    }
    # Stand-in glyphs: a character may draw another one ("a" drawn as a "1"), in its own fill. As a list, each
    # entry may be a short sign of several characters ("l" drawn as "Lv").
    draw_as = source.optional(doc, "drawAs", (str, list), "")
    if draw_as and len(draw_as) != len(chars):
        raise source.fail(doc, "drawAs", "must give one character for each of `chars`")
    if isinstance(draw_as, list) and not all(isinstance(sign, str) and sign for sign in draw_as):
        raise source.fail(doc, "drawAs", "must list a non-empty sign for each of `chars`")
    alt_chars = source.optional(doc, "altChars", str, "")
    if any(char not in chars for char in alt_chars):
        raise source.fail(doc, "altChars", "must be characters of `chars`")
    if draw_as:
        payload["drawAs"] = list(draw_as)
    # Signs drawn on opaque plates of one size, for labels that the game lays at one place: the upper plate hides
    # the lower one whole.
    plate = source.optional(doc, "plate", dict, {})
    if plate:
        plate_chars = source.require(plate, "chars", str)
        if not plate_chars or any(char not in chars for char in plate_chars):
            raise source.fail(plate, "chars", "must be characters of `chars`")
        payload["plate"] = {"chars": plate_chars, "color": colors.color(source.require(plate, "color", str), source,
                                                                          plate, "plate.color")}
        plate_pixels = source.optional(plate, "size", int, 0)
        if plate_pixels:
            if not 0 < plate_pixels <= size:
                raise source.fail(plate, "size", f"must be 1 to {size} pixels, the font's size at most")
            payload["plate"]["size"] = plate_pixels
    if alt_chars:
        payload["altChars"] = alt_chars
        payload["altFill"] = colors.paint(source.require(doc, "altFill", (str, list)), source, doc, "altFill")
    return [Job("fonts", source.relative, (out + ".fnt", out + ".png"), payload)]


def sign_of(char: str, payload: dict[str, Any]) -> str:
    return payload["drawAs"][payload["chars"].index(char)] if payload.get("drawAs") else char


def plate_size(payload: dict[str, Any]) -> int:
    """The pixel size of the plated signs: their own, or the font's."""
    return payload["plate"].get("size") or payload["size"]


def plate_box(payload: dict[str, Any]) -> tuple[int, int, int]:
    """Every plate's width and its top and bottom below the line's top: the widest and tallest of their signs,
    with outline and margins, so that each plate is of one size and hugs its sign."""
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    boxes = [
        text.extents(text.make_layout(probe, sign_of(char, payload), payload["font"], plate_size(payload))).ink
        for char in payload["plate"]["chars"]
    ]
    pad = payload["outline"]["width"] + EDGE
    width = math.ceil(max(box[2] for box in boxes)) + 2 * (pad + PLATE_MARGIN_X)
    top = math.floor(min(box[1] for box in boxes)) - pad - PLATE_MARGIN_Y
    bottom = math.ceil(max(box[1] + box[3] for box in boxes)) + pad + PLATE_MARGIN_Y
    return width, top, bottom


def plated_glyph(char: str, payload: dict[str, Any]) -> tuple[cairo.ImageSurface, dict[str, int]]:
    """A sign centred on its plate, which stands at the top of the line: a label centred on a picture's edge
    then covers no more of the picture than the plate's lower part."""
    sign = sign_of(char, payload)
    size = plate_size(payload)
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    box = text.extents(text.make_layout(probe, sign, payload["font"], size))
    width, top, bottom = plate_box(payload)
    height = bottom - top
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    draw.rounded_rect(ctx, 0, 0, width, height, height * PLATE_ROUNDING)
    ctx.set_source_rgba(*payload["plate"]["color"])
    ctx.fill()
    layout = text.make_layout(ctx, sign, payload["font"], size)
    fill = draw.source_of(payload["fill"], box.ink[1] - top, box.ink[1] + box.ink[3] - top)
    text.draw_outlined(ctx, layout, (width - box.ink[2]) / 2 - box.ink[0], -top, fill, payload["outline"])
    surface.flush()
    return surface, {"width": width, "height": height, "xoffset": 0, "yoffset": 0, "xadvance": width}


def glyph(char: str, payload: dict[str, Any]) -> tuple[cairo.ImageSurface, dict[str, int]]:
    """One character drawn on its own surface, with its BMFont metrics (offsets from the line's top-left)."""
    if char in payload.get("plate", {}).get("chars", ""):
        return plated_glyph(char, payload)
    fill_paint = payload["altFill"] if char in payload.get("altChars", "") else payload["fill"]
    char = sign_of(char, payload)
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    layout = text.make_layout(probe, char, payload["font"], payload["size"])
    box = text.extents(layout)
    pad = payload["outline"]["width"] + EDGE
    left, top = math.floor(box.ink[0]) - pad, math.floor(box.ink[1]) - pad
    width = max(1, math.ceil(box.ink[0] + box.ink[2]) + pad - left)
    height = max(1, math.ceil(box.ink[1] + box.ink[3]) + pad - top)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    layout = text.make_layout(ctx, char, payload["font"], payload["size"])
    fill = draw.source_of(fill_paint, box.ink[1] - top, box.ink[1] + box.ink[3] - top)
    text.draw_outlined(ctx, layout, -left, -top, fill, payload["outline"])
    surface.flush()
    advance = round(box.logical[2]) + payload["outline"]["width"]
    return surface, {"width": width, "height": height, "xoffset": left, "yoffset": top, "xadvance": advance}


def line_metrics(payload: dict[str, Any]) -> tuple[int, int]:
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    box = text.extents(text.make_layout(probe, payload["chars"], payload["font"], payload["size"]))
    return math.ceil(box.logical[3]), round(box.baseline)


def describe(payload: dict[str, Any], packed: packing.Packed, metrics: dict[str, dict[str, int]]) -> str:
    line_height, base = line_metrics(payload)
    page = PurePosixPath(payload["out"]).name + ".png"
    family = payload["font"].replace('"', "")
    lines = [
        f'info face="{family}" size={payload["size"]} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 '
        f'aa=1 padding=0,0,0,0 spacing={payload["padding"]},{payload["padding"]} outline={payload["outline"]["width"]}',
        f"common lineHeight={line_height} base={base} scaleW={packed.width} scaleH={packed.height} pages=1 packed=0",
        f'page id=0 file="{page}"',
        f"chars count={len(metrics)}",
    ]
    for char in sorted(metrics, key=ord):
        m, (x, y) = metrics[char], packed.places[char]
        lines.append(
            f"char id={ord(char)} x={x} y={y} width={m['width']} height={m['height']} xoffset={m['xoffset']} "
            f"yoffset={m['yoffset']} xadvance={m['xadvance']} page=0 chnl=15"
        )
    lines.append("kernings count=0")
    return "\n".join(lines) + "\n"


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    drawn = {char: glyph(char, payload) for char in payload["chars"]}
    sizes = {char: (m["width"], m["height"]) for char, (_, m) in drawn.items()}
    packed = packing.pack(sizes, payload["padding"])
    if packed is None:
        raise ValueError(f"the characters do not fit one texture of {packing.MAX_SIDE} pixels")
    sheet = draw.compose(packed.width, packed.height, [(s, *packed.places[c]) for c, (s, _) in drawn.items()])
    metrics = {char: m for char, (_, m) in drawn.items()}
    out = payload["out"]
    return {out + ".fnt": describe(payload, packed, metrics).encode(), out + ".png": draw.png_bytes(sheet)}
