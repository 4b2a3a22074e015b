"""The beat mode's boards, made rather than written: for each beat pattern a numbered set of 8 x 8 maps with
the four centre discs and a few fixed blocks outside the centre, placed by a seeded draw so that every run
gives the same maps. The tile set, legend and layers are those of a map source (P, E, "#" and "." are used);
every map is checked as a battle board."""
from __future__ import annotations

import random
from pathlib import Path
from typing import Any

from . import maps
from .index import Index
from .jobs import Job
from .source import LineDict, Source

SIDE = 8
CENTRE = range(2, 6)
START_ROWS = {3: "...PE...", 4: "...EP..."}
OUT = "tilemap/crazybeat/data/{pattern}/{number}.tmx"


def grid(rng: random.Random, blocks: int) -> str:
    rows = [list(START_ROWS.get(y, "." * SIDE)) for y in range(SIDE)]
    # Blocks stay off the centre square of 4 x 4, where every opening move lies.
    free = [(x, y) for y in range(SIDE) for x in range(SIDE) if not (x in CENTRE and y in CENTRE)]
    for x, y in rng.sample(free, blocks):
        rows[y][x] = "#"
    return "\n".join("".join(row) for row in rows)


def plan(source: Source, index: Index) -> list[Job]:
    doc = source.doc
    tileset = maps.plain_tileset(source.require(doc, "tileset", dict), source, index)
    layers = source.require(doc, "layers", list)
    legend = maps.plain_legend(source.require(doc, "legend", dict), source,
                               tileset, [source.require(layer, "name", str) for layer in layers])
    for char in "PE#.":
        if char not in legend:
            raise source.fail(doc, "legend", f"'{char}' must be in the legend")
    count = source.require(doc, "count", int)
    seed = source.require(doc, "seed", int)
    patterns = source.require(doc, "patterns", dict)
    boards = []
    for pattern, span in patterns.items():
        low, high = source.expect(patterns, str(pattern), span, list)
        for number in range(1, count + 1):
            rng = random.Random(f"{seed}/{pattern}/{number}")
            item = LineDict({"out": OUT.format(pattern=pattern, number=number),
                             "grid": grid(rng, rng.randint(low, high))})
            item.line = getattr(patterns, "line", 0)
            maps.check_board(item, source, legend)
            boards.append(maps.plain_map(item, source, legend, layers))
    outputs = [tileset["image"]] + [name for m in boards for name in (m["out"], m["out"] + ".key")]
    return [Job("maps", source.relative, tuple(outputs), {"tileset": tileset, "maps": boards})]


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return maps.build(payload, out_dir)
