"""Deterministic packing of rectangles into one power-of-two texture: shelves, tallest first, ties by name,
trying every width and keeping the smallest texture (then the squarest)."""
from __future__ import annotations

from dataclasses import dataclass

MIN_SIDE = 16
MAX_SIDE = 4096


@dataclass(frozen=True)
class Packed:
    width: int
    height: int
    places: dict[str, tuple[int, int]]


def next_power_of_two(value: int) -> int:
    side = MIN_SIDE
    while side < value:
        side *= 2
    return side


def shelves(order: list[tuple[str, int, int]], width: int, padding: int) -> tuple[int, dict[str, tuple[int, int]]]:
    """Places the rectangles left to right in rows; returns the height used and the top-left of each."""
    places: dict[str, tuple[int, int]] = {}
    x, y, row = padding, padding, 0
    for name, w, h in order:
        if x + w + padding > width and x > padding:
            x, y, row = padding, y + row + padding, 0
        places[name] = (x, y)
        x, row = x + w + padding, max(row, h)
    return y + row + padding, places


def squarer(width: int, height: int, best: Packed) -> bool:
    """Smaller area first; between equal areas, the squarer texture."""
    return (width * height, max(width, height)) < (best.width * best.height, max(best.width, best.height))


def pack(sizes: dict[str, tuple[int, int]], padding: int) -> Packed | None:
    """The smallest packing of `sizes` (name -> (w, h)), or None when they cannot fit the largest texture."""
    order = sorted(((name, w, h) for name, (w, h) in sizes.items()), key=lambda r: (-r[2], -r[1], r[0]))
    widest = max((w for _, w, _ in order), default=0) + 2 * padding
    best: Packed | None = None
    width = next_power_of_two(widest)
    while width <= MAX_SIDE:
        used, places = shelves(order, width, padding)
        height = next_power_of_two(used)
        if height <= MAX_SIDE and (best is None or squarer(width, height, best)):
            best = Packed(width, height, places)
        width *= 2
    return best
