"""The drawing primitives that pictures are made of. Each takes the Cairo context, the canvas size and a plain
layer whose colours are resolved already; PARAMS says what keys each accepts and their defaults."""
from __future__ import annotations

import io
import math
from typing import Any, Callable

import cairo

from . import text

Layer = dict[str, Any]
# Share of a panel's height that its top shine covers.
SHINE_HEIGHT = 0.45
# Points of a sparkle star, and how far its waist pulls in towards the centre.
STAR_POINTS = 4
STAR_WAIST = 0.18
DEFAULT_FONT = "M PLUS 1 ExtraBold"
# The ring and drop shadow under a medallion's figure, as shares of the medallion's radius.
HALO_RING = 0.04
HALO_STEPS = 8
HALO_ALPHA = 0.12
SHADOW_DROP = 0.06
SHADOW_ALPHA = 0.3

# Parameter kinds: paint (one colour or a gradient), color, number, text, box [x,y,w,h], point [x,y],
# outline {color, width}, offset [dx,dy]. A default of None means "derived from the canvas" or "none".
FACE = {
    "box": ("box", None),
    "inset": ("number", 0),
    "radius": ("number", 12),
    "fill": ("paint", None),
    "edge": ("paint", None),
    "edgeWidth": ("number", 3),
    "shine": ("number", 0.18),
}
LABEL = {
    "label": ("text", ""),
    "font": ("text", DEFAULT_FONT),
    "fontSize": ("number", 28),
    "textColor": ("paint", "#ffffff"),
    "outline": ("outline", None),
    "labelOffset": ("offset", [0, 0]),
}
ROUND = {"center": ("point", None), "radius": ("number", None)}
PARAMS: dict[str, dict[str, tuple[str, Any]]] = {
    "ground": {"fill": ("paint", None), "glow": ("color", None)},
    "panel": FACE,
    "button": {**FACE, **LABEL},
    "medallion": {**ROUND, "fill": ("paint", None), "edge": ("paint", None), "edgeWidth": ("number", 4),
                  "emoji": ("text", ""), "emojiScale": ("number", 0.62)},
    "disc": {**ROUND, "fill": ("paint", None), "edge": ("paint", None), "edgeWidth": ("number", 0),
             "soft": ("number", 0)},
    "star": {**ROUND, "fill": ("paint", None), "soft": ("number", 0)},
    "icon": {"center": ("point", None), "size": ("number", None), "emoji": ("text", "")},
    "text": {"center": ("point", None), "text": ("text", ""), "font": ("text", DEFAULT_FONT),
             "fontSize": ("number", 28), "color": ("paint", "#ffffff"), "outline": ("outline", None)},
}
REQUIRED = {"ground": ["fill"], "panel": ["fill"], "button": ["fill"], "medallion": ["fill", "emoji"],
            "disc": ["fill"], "star": ["fill"], "icon": ["emoji"], "text": ["text"]}


def source_of(stops: list[tuple[float, ...]], top: float, bottom: float) -> cairo.Pattern:
    """A Cairo source: one colour, or a vertical gradient from `top` to `bottom`."""
    if len(stops) == 1:
        return cairo.SolidPattern(*stops[0])
    gradient = cairo.LinearGradient(0, top, 0, bottom)
    gradient.add_color_stop_rgba(0, *stops[0])
    gradient.add_color_stop_rgba(1, *stops[1])
    return gradient


def rounded_rect(ctx: cairo.Context, x: float, y: float, w: float, h: float, r: float) -> None:
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def face_box(layer: Layer, size: tuple[int, int]) -> tuple[float, float, float, float]:
    x, y, w, h = layer["box"] or (0, 0, size[0], size[1])
    inset = layer["inset"] + layer["edgeWidth"] / 2
    return (x + inset, y + inset, w - 2 * inset, h - 2 * inset)


def centre_and_radius(layer: Layer, size: tuple[int, int], margin: float) -> tuple[float, float, float]:
    cx, cy = layer["center"] or (size[0] / 2, size[1] / 2)
    radius = layer["radius"] if layer["radius"] is not None else min(size) / 2 - margin
    return cx, cy, radius


def draw_ground(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    ctx.rectangle(0, 0, *size)
    ctx.set_source(source_of(layer["fill"], 0, size[1]))
    ctx.fill()
    if layer["glow"]:
        glow = cairo.RadialGradient(size[0] / 2, 0, 0, size[0] / 2, 0, max(size) * 0.8)
        glow.add_color_stop_rgba(0, *layer["glow"])
        glow.add_color_stop_rgba(1, *layer["glow"][:3], 0)
        ctx.rectangle(0, 0, *size)
        ctx.set_source(glow)
        ctx.fill()


def draw_panel(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    """A rounded panel: body, a soft shine over its top part, then the edge stroked on top."""
    x, y, w, h = face_box(layer, size)
    rounded_rect(ctx, x, y, w, h, layer["radius"])
    ctx.set_source(source_of(layer["fill"], y, y + h))
    ctx.fill_preserve()
    if layer["shine"] > 0:
        shine = cairo.LinearGradient(0, y, 0, y + h * SHINE_HEIGHT)
        shine.add_color_stop_rgba(0, 1, 1, 1, layer["shine"])
        shine.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(shine)
        ctx.fill_preserve()
    if layer["edge"] and layer["edgeWidth"] > 0:
        ctx.set_source(source_of(layer["edge"], y, y + h))
        ctx.set_line_width(layer["edgeWidth"])
        ctx.stroke()
    ctx.new_path()


def draw_button(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    draw_panel(ctx, size, layer)
    if not layer["label"]:
        return
    x, y, w, h = face_box(layer, size)
    layout = text.make_layout(ctx, layer["label"], layer["font"], layer["fontSize"])
    dx, dy = layer["labelOffset"]
    ox, oy = text.centred_origin(layout, x + w / 2 + dx, y + h / 2 + dy)
    ink = text.extents(layout).ink
    fill = source_of(layer["textColor"], oy + ink[1], oy + ink[1] + ink[3])
    text.draw_outlined(ctx, layout, ox, oy, fill, layer["outline"])


def draw_disc(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    cx, cy, radius = centre_and_radius(layer, size, layer["edgeWidth"])
    ctx.arc(cx, cy, radius, 0, 2 * math.pi)
    ctx.set_source(soft_source(layer, cx, cy, radius))
    ctx.fill_preserve()
    if layer["edge"] and layer["edgeWidth"] > 0:
        ctx.set_source(source_of(layer["edge"], cy - radius, cy + radius))
        ctx.set_line_width(layer["edgeWidth"])
        ctx.stroke()
    ctx.new_path()


def soft_source(layer: Layer, cx: float, cy: float, radius: float) -> cairo.Pattern:
    """The fill, fading to clear towards the rim over the `soft` share of the radius."""
    if layer["soft"] <= 0:
        return source_of(layer["fill"], cy - radius, cy + radius)
    colour = layer["fill"][0]
    fade = cairo.RadialGradient(cx, cy, 0, cx, cy, radius)
    fade.add_color_stop_rgba(0, *colour)
    fade.add_color_stop_rgba(max(0.0, 1 - layer["soft"]), *colour)
    fade.add_color_stop_rgba(1, *colour[:3], 0)
    return fade


def draw_medallion(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    """An element disc with a gold rim, a light from the upper left and the emoji in the middle."""
    cx, cy, radius = centre_and_radius(layer, size, layer["edgeWidth"])
    ctx.arc(cx, cy, radius, 0, 2 * math.pi)
    ctx.set_source(source_of(layer["fill"], cy - radius, cy + radius))
    ctx.fill_preserve()
    light = cairo.RadialGradient(cx - radius / 3, cy - radius / 3, 0, cx, cy, radius)
    light.add_color_stop_rgba(0, 1, 1, 1, 0.35)
    light.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(light)
    ctx.fill_preserve()
    if layer["edge"]:
        ctx.set_source(source_of(layer["edge"], cy - radius, cy + radius))
        ctx.set_line_width(layer["edgeWidth"])
        ctx.stroke()
    ctx.new_path()
    ctx.push_group()
    text.draw_emoji(ctx, layer["emoji"], cx, cy, radius * 2 * layer["emojiScale"])
    emoji = ctx.pop_group()
    draw_halo(ctx, emoji, radius)
    ctx.set_source(emoji)
    ctx.paint()


def draw_halo(ctx: cairo.Context, figure: cairo.Pattern, radius: float) -> None:
    """A dark ring and a drop shadow under a figure, so it stands out on a disc of its own colour."""
    ring = max(1.0, radius * HALO_RING)
    for i in range(HALO_STEPS):
        angle = 2 * math.pi * i / HALO_STEPS
        ctx.save()
        ctx.translate(ring * math.cos(angle), ring * math.sin(angle))
        ctx.set_source_rgba(0, 0, 0, HALO_ALPHA)
        ctx.mask(figure)
        ctx.restore()
    ctx.save()
    ctx.translate(0, radius * SHADOW_DROP)
    ctx.set_source_rgba(0, 0, 0, SHADOW_ALPHA)
    ctx.mask(figure)
    ctx.restore()


def draw_star(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    cx, cy, radius = centre_and_radius(layer, size, 0)
    for i in range(STAR_POINTS * 2):
        angle = -math.pi / 2 + i * math.pi / STAR_POINTS
        reach = radius if i % 2 == 0 else radius * STAR_WAIST
        ctx.line_to(cx + reach * math.cos(angle), cy + reach * math.sin(angle))
    ctx.close_path()
    ctx.set_source(soft_source(layer, cx, cy, radius))
    ctx.fill()


def draw_icon(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    cx, cy = layer["center"] or (size[0] / 2, size[1] / 2)
    text.draw_emoji(ctx, layer["emoji"], cx, cy, layer["size"] or min(size) * 0.8)


def draw_text(ctx: cairo.Context, size: tuple[int, int], layer: Layer) -> None:
    cx, cy = layer["center"] or (size[0] / 2, size[1] / 2)
    layout = text.make_layout(ctx, layer["text"], layer["font"], layer["fontSize"])
    ox, oy = text.centred_origin(layout, cx, cy)
    ink = text.extents(layout).ink
    fill = source_of(layer["color"], oy + ink[1], oy + ink[1] + ink[3])
    text.draw_outlined(ctx, layout, ox, oy, fill, layer["outline"])


DRAW: dict[str, Callable[[cairo.Context, tuple[int, int], Layer], None]] = {
    "ground": draw_ground,
    "panel": draw_panel,
    "button": draw_button,
    "medallion": draw_medallion,
    "disc": draw_disc,
    "star": draw_star,
    "icon": draw_icon,
    "text": draw_text,
}


def render(size: tuple[int, int], layers: list[Layer]) -> cairo.ImageSurface:
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    ctx = cairo.Context(surface)
    for layer in layers:
        DRAW[layer["shape"]](ctx, size, layer)
    surface.flush()
    return surface


def compose(width: int, height: int, placements: list[tuple[cairo.ImageSurface, float, float]]) -> cairo.ImageSurface:
    """One texture with each surface drawn at its top-left (x, y)."""
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(sheet)
    for surface, x, y in placements:
        ctx.set_source_surface(surface, x, y)
        ctx.paint()
    sheet.flush()
    return sheet


def png_bytes(surface: cairo.ImageSurface) -> bytes:
    """PNG data; Cairo writes no time or other varying chunk, so equal pixels give equal bytes."""
    buffer = io.BytesIO()
    surface.write_to_png(buffer)
    return buffer.getvalue()
