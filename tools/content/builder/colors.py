"""Colours in sources: `#rrggbb`, `#rrggbbaa` or a name from the shared `colors` table; a paint is one colour
or a list of two for a top-to-bottom gradient."""
from __future__ import annotations

import re
from typing import Any

from .source import Source

HEX = re.compile(r"#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?")
Rgba = tuple[float, float, float, float]
# A name may stand for another name; a longer chain is taken for a loop.
MAX_ALIASES = 8


def color(value: Any, source: Source, obj: Any, key: str, depth: int = 0) -> Rgba:
    if isinstance(value, str):
        match = HEX.fullmatch(value)
        if match:
            digits = match.group(1) + (match.group(2) or "ff")
            r, g, b, a = (int(digits[i : i + 2], 16) / 255 for i in range(0, 8, 2))
            return (r, g, b, a)
        palette = source.table("colors")
        if value in palette and depth < MAX_ALIASES:
            return color(palette[value], source, obj, key, depth + 1)
    raise source.fail(obj, key, f"'{value}' is not a colour (#rrggbb, #rrggbbaa or a name in colors)")


def paint(value: Any, source: Source, obj: Any, key: str) -> list[Rgba]:
    """One colour, or the two ends of a vertical gradient."""
    if isinstance(value, list):
        if len(value) != 2:
            raise source.fail(obj, key, "a gradient has two colours, top then bottom")
        return [color(v, source, obj, key) for v in value]
    return [color(value, source, obj, key)]


def to_bytes(rgba: Rgba) -> list[int]:
    return [round(channel * 255) for channel in rgba]
