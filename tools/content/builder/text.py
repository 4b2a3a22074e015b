"""Text through Pango on Cairo: outlined bold labels and colour emoji, hinting off so every run draws alike."""
from __future__ import annotations

import functools
import math
from dataclasses import dataclass
from typing import Any

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

EMOJI_FONT = "Noto Color Emoji"


@dataclass(frozen=True)
class Extents:
    """Pixel boxes of a laid-out text: `ink` is what is drawn, `logical` the line box; `baseline` from the top."""

    ink: tuple[float, float, float, float]
    logical: tuple[float, float, float, float]
    baseline: float


@functools.cache
def installed_families() -> frozenset[str]:
    return frozenset(family.get_name() for family in PangoCairo.FontMap.get_default().list_families())


def make_layout(ctx: cairo.Context, text: str, font: str, size: float) -> Pango.Layout:
    """A layout of `text` in `font` ("Family Weight") at `size` pixels. A family that is not installed is an
    error: Pango would quietly draw another font."""
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    layout = PangoCairo.create_layout(ctx)
    PangoCairo.context_set_font_options(layout.get_context(), options)
    description = Pango.FontDescription.from_string(font)
    if description.get_family() not in installed_families():
        raise ValueError(f"font family '{description.get_family()}' is not installed")
    description.set_absolute_size(size * Pango.SCALE)
    layout.set_font_description(description)
    layout.set_text(text, -1)
    return layout


def extents(layout: Pango.Layout) -> Extents:
    ink, logical = layout.get_extents()
    box = lambda r: (r.x / Pango.SCALE, r.y / Pango.SCALE, r.width / Pango.SCALE, r.height / Pango.SCALE)  # noqa: E731
    return Extents(box(ink), box(logical), layout.get_baseline() / Pango.SCALE)


def draw_outlined(
    ctx: cairo.Context, layout: Pango.Layout, x: float, y: float, fill: Any, outline: dict[str, Any] | None
) -> None:
    """Draws `layout` with its top-left at (x, y): first the outline stroke, then the fill (a Cairo source)."""
    ctx.save()
    ctx.move_to(x, y)
    PangoCairo.layout_path(ctx, layout)
    if outline and outline["width"] > 0:
        ctx.set_source_rgba(*outline["color"])
        ctx.set_line_width(outline["width"] * 2)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    ctx.set_source(fill)
    ctx.fill()
    ctx.restore()


def draw_emoji(ctx: cairo.Context, emoji: str, cx: float, cy: float, size: float) -> None:
    """Draws a colour emoji whose drawn box is `size` pixels high, centred on (cx, cy)."""
    layout = make_layout(ctx, emoji, EMOJI_FONT, size)
    box = extents(layout).ink
    scale = size / box[3] if box[3] > 0 else 1.0
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(scale, scale)
    ctx.move_to(-(box[0] + box[2] / 2), -(box[1] + box[3] / 2))
    PangoCairo.show_layout(ctx, layout)
    ctx.restore()


def centred_origin(layout: Pango.Layout, cx: float, cy: float) -> tuple[float, float]:
    """The top-left that centres the drawn part of `layout` on (cx, cy), rounded to whole pixels."""
    box = extents(layout).ink
    return (math.floor(cx - box[0] - box[2] / 2 + 0.5), math.floor(cy - box[1] - box[3] / 2 + 0.5))
