"""Tile maps (TMX, CSV data) from a compact text grid: one character a cell, a legend saying which tile each
character puts on which layer, and a tile set drawn from named pictures. Every map has its `.key` digest.
With `check: reversi` every map must be a playable battle board: starting discs of both sides and a legal
first move for the player. With `components: true` every folder of maps gets a `tmx_component.plist` that
names, for each map file in it, the textures it needs (so the battle can load them before the board)."""
from __future__ import annotations

import posixpath
from pathlib import Path
from typing import Any
from xml.sax.saxutils import quoteattr

import cairo

from . import boards, draw, pictures, plist
from .expand import expand_items
from .index import Index
from .jobs import Job
from .packages import key_of
from .source import Source

FIRST_GID = 1
EMPTY = 0
BOARD_SIDES = (6, 8)
# The tiles of the "common" layer that the battle board reads as starting discs, by place in the tile set.
START_PLAYER, START_ENEMY = 1, 2
COMMON_LAYER = "common"
COMPONENTS = "tmx_component.plist"
WALL_LAYERS = ("block_fix", "block_var")


def plan(source: Source, index: Index) -> list[Job]:
    doc = source.doc
    tileset = plain_tileset(source.require(doc, "tileset", dict), source, index)
    layers = source.require(doc, "layers", list)
    layer_names = [source.require(layer, "name", str) for layer in layers]
    legend = plain_legend(source.require(doc, "legend", dict), source, tileset, layer_names)
    check = source.optional(doc, "check", str, "")
    if check not in ("", "reversi"):
        raise source.fail(doc, "check", "the only check is 'reversi'")
    items = expand_items(source.require(doc, "maps", list), source, "maps")
    maps = [plain_map(item, source, legend, layers) for item in items]
    if check:
        for item in items:
            check_board(item, source, legend)
    outputs = [tileset["image"]] + [name for m in maps for name in (m["out"], m["out"] + ".key")]
    components = source.optional(doc, "components", bool, False)
    if components:
        outputs += component_lists(maps)
    payload = {"tileset": tileset, "maps": maps, "components": components}
    return [Job("maps", source.relative, tuple(outputs), payload)]


def component_lists(maps: list[dict[str, Any]]) -> list[str]:
    return sorted({posixpath.join(posixpath.dirname(m["out"]), COMPONENTS) for m in maps})


def components_of(maps: list[dict[str, Any]], image: str) -> dict[str, bytes]:
    """Folder list -> {map file name: {image: [the tile set picture, relative to the folder]}}."""
    folders: dict[str, dict[str, Any]] = {}
    for board in maps:
        folder = posixpath.dirname(board["out"])
        relative = posixpath.relpath(image, folder or ".")
        folders.setdefault(folder, {})[posixpath.basename(board["out"])] = {"image": [relative]}
    return {posixpath.join(folder, COMPONENTS): plist.dumps(entries) for folder, entries in folders.items()}


def plain_tileset(tileset: dict[str, Any], source: Source, index: Index) -> dict[str, Any]:
    tile = source.require(tileset, "tile", list)
    names = source.require(tileset, "pictures", list)
    tiles = []
    for name in names:
        if name not in index.pictures:
            raise source.fail(tileset, "pictures", f"no picture named '{name}'")
        picture = index.pictures[name][1]
        if picture["size"] != tile:
            raise source.fail(tileset, "pictures", f"'{name}' is {picture['size']}, not the tile size {tile}")
        tiles.append(picture)
    image = source.output(tileset, "image")
    return {"name": source.require(tileset, "name", str), "image": image, "tile": tile, "names": names, "tiles": tiles}


def plain_legend(legend: dict[str, Any], source: Source, tileset: dict[str, Any], layers: list[str]) -> dict[str, Any]:
    """Character -> {layer: gid}; tiles are named by picture."""
    plain = {}
    for char, placed in legend.items():
        if len(str(char)) != 1:
            raise source.fail(legend, str(char), "legend keys are single characters")
        placed = source.expect(legend, str(char), placed or {}, dict)
        for layer, tile in placed.items():
            if layer not in layers:
                raise source.fail(legend, str(char), f"'{layer}' is not a layer")
            if tile not in tileset["names"]:
                raise source.fail(legend, str(char), f"'{tile}' is not a tile of the tile set")
        plain[str(char)] = {layer: FIRST_GID + tileset["names"].index(tile) for layer, tile in placed.items()}
    return plain


def plain_map(item: dict[str, Any], source: Source, legend: dict[str, Any], layers: list[Any]) -> dict[str, Any]:
    out = source.output(item, "out")
    rows = [row.strip() for row in source.require(item, "grid", str).strip().splitlines()]
    side = len(rows)
    if side not in BOARD_SIDES or any(len(row) != side for row in rows):
        raise source.fail(item, "grid", f"must be a square of {' or '.join(map(str, BOARD_SIDES))} characters")
    for row in rows:
        for char in row:
            if char not in legend:
                raise source.fail(item, "grid", f"'{char}' is not in the legend")
    extra = source.optional(item, "layerProperties", dict, {})
    plain_layers = []
    for layer in layers:
        own = source.optional(layer, "properties", dict, {})
        properties = {**own, **source.expect(extra, layer["name"], extra.get(layer["name"], {}), dict)}
        cells = [[legend[char].get(layer["name"], EMPTY) for char in row] for row in rows]
        plain_layers.append({"name": layer["name"], "properties": properties, "cells": cells})
    return {"out": out, "side": side, "properties": source.optional(item, "properties", dict, {}),
            "layers": plain_layers}


def check_board(item: dict[str, Any], source: Source, legend: dict[str, Any]) -> None:
    """Reads the grid as the battle does, every breaking block standing: player and enemy discs and walls."""
    def cell(char: str) -> str:
        placed = legend[char]
        if any(layer in placed for layer in WALL_LAYERS):
            return boards.WALL
        return {FIRST_GID + START_PLAYER: "P", FIRST_GID + START_ENEMY: "E"}.get(placed.get(COMMON_LAYER), boards.EMPTY)

    rows = [row.strip() for row in item["grid"].strip().splitlines()]
    board = [[cell(char) for char in row] for row in rows]
    found = {c for row in board for c in row}
    if "P" not in found or "E" not in found:
        raise source.fail(item, "grid", f"{item['out']}: both sides need starting discs")
    if not boards.has_move(board, "P", "E"):
        raise source.fail(item, "grid", f"{item['out']}: the player has no legal move")


def property_lines(properties: dict[str, Any], pad: str) -> list[str]:
    if not properties:
        return []
    lines = [f"{pad}<properties>"]
    for name, value in properties.items():
        kind = {bool: "bool", int: "int", float: "float"}.get(type(value))
        shown = str(value).lower() if isinstance(value, bool) else str(value)
        typed = f" type={quoteattr(kind)}" if kind else ""
        lines.append(f"{pad} <property name={quoteattr(str(name))}{typed} value={quoteattr(shown)}/>")
    return lines + [f"{pad}</properties>"]


def tmx(board: dict[str, Any], tileset: dict[str, Any], sheet: tuple[int, int]) -> bytes:
    side, (tw, th) = board["side"], tileset["tile"]
    image = posixpath.relpath(tileset["image"], posixpath.dirname(board["out"]) or ".")
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.10" orientation="orthogonal" renderorder="right-down" width="{side}" height="{side}" '
        f'tilewidth="{tw}" tileheight="{th}" infinite="0" nextlayerid="{len(board["layers"]) + 1}" nextobjectid="1">',
        *property_lines(board["properties"], " "),
        f' <tileset firstgid="{FIRST_GID}" name={quoteattr(tileset["name"])} tilewidth="{tw}" tileheight="{th}" '
        f'tilecount="{len(tileset["tiles"])}" columns="{len(tileset["tiles"])}">',
        f'  <image source={quoteattr(image)} width="{sheet[0]}" height="{sheet[1]}"/>',
        " </tileset>",
    ]
    for number, layer in enumerate(board["layers"], start=1):
        lines.append(f' <layer id="{number}" name={quoteattr(layer["name"])} width="{side}" height="{side}">')
        lines += property_lines(layer["properties"], "  ")
        rows = [",".join(map(str, row)) for row in layer["cells"]]
        lines += ['  <data encoding="csv">', ",\n".join(rows), "</data>", " </layer>"]
    return ("\n".join(lines + ["</map>"]) + "\n").encode("utf-8")


def tile_sheet(tileset: dict[str, Any]) -> cairo.ImageSurface:
    """The tiles side by side in one row, in the order of their ids."""
    tw, th = tileset["tile"]
    placements = [(pictures.render(tile), i * tw, 0) for i, tile in enumerate(tileset["tiles"])]
    return draw.compose(tw * len(tileset["tiles"]), th, placements)


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    tileset = payload["tileset"]
    sheet = tile_sheet(tileset)
    files = {tileset["image"]: draw.png_bytes(sheet)}
    for board in payload["maps"]:
        data = tmx(board, tileset, (sheet.get_width(), sheet.get_height()))
        files[board["out"]] = data
        files[board["out"] + ".key"] = key_of(data)
    if payload.get("components"):
        files.update(components_of(payload["maps"], tileset["image"]))
    return files
