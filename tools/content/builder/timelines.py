"""Timelines: a node tree and its named sequences, packaged as `.ccbi` JSON. Sources name nodes instead of
numbering them (ids are given in tree order), write keys as [t, value, ease], callbacks as
[t, target, selector] and sounds as [t, file], and may leave out a duration (the last key's time). A source
with a `family` makes one timeline per member."""
from __future__ import annotations

from pathlib import Path
from typing import Any

from . import widgets
from .expand import expand_family, expand_items, expand_tree, strip_builder_keys
from .jobs import Job
from .layouts import dumps
from .source import Source

EASES = {"linear", "instant", "in", "out", "inOut", "backIn", "backOut", "bounceOut", "expoOut"}
# Property -> the length of its value as a list (0: one number, None: a boolean, "text": a frame name).
PROPERTIES: dict[str, Any] = {"position": 2, "scale": 2, "rotation": 0, "opacity": 0, "color": 3,
                              "visible": None, "image": "text"}
TARGETS = {"owner", "root"}


def plan(source: Source, index: Any) -> list[Job]:
    return [plan_one(source, member) for member in expand_family(source.doc, source, "family")]


def plan_one(source: Source, doc: dict[str, Any]) -> Job:
    # One timeline may be packaged under several names: `out` is then a list of them.
    if isinstance(doc.get("out"), list):
        outs = tuple(source.packaged(doc, "out", str(name)) for name in doc["out"])
    else:
        outs = (source.output(doc, "out"),)
    root = strip_builder_keys(expand_tree(source.require(doc, "root", dict), source, "root", "children"))
    widgets.check_tree(root, source, "root", widgets.NODE_COMMON, widgets.NODE_KEYS)
    ids = number_nodes(root, source, doc)
    raw = expand_items(source.require(doc, "sequences", list), source, "sequences")
    sequences = [plain_sequence(seq, source, ids) for seq in raw]
    check_sequences(sequences, source, doc)
    timeline = {"root": widgets.tidy(root), "sequences": sequences}
    return Job("timelines", source.relative, outs, {"outs": list(outs), "timeline": timeline})


def number_nodes(root: dict[str, Any], source: Source, doc: Any) -> dict[str, int]:
    """Gives every node without an `id` the next free one in tree order; returns the ids by name."""
    taken = [node["id"] for node in widgets.walk(root) if "id" in node]
    if len(taken) != len(set(taken)) or not all(isinstance(i, int) and not isinstance(i, bool) for i in taken):
        raise source.fail(doc, "root", "node ids must be different whole numbers")
    used, next_id, names = set(taken), 0, {}
    for node in widgets.walk(root):
        if "id" not in node:
            while next_id in used:
                next_id += 1
            node["id"], next_id = next_id, next_id + 1
            used.add(node["id"])
        if "name" in node:
            names.setdefault(node["name"], []).append(node["id"])
    return {name: found[0] for name, found in names.items() if len(found) == 1}


def plain_sequence(seq: dict[str, Any], source: Source, ids: dict[str, int]) -> dict[str, Any]:
    name = source.require(seq, "name", str)
    tracks = [
        plain_track(track, source, ids, f"{name}.tracks[{i}]")
        for i, track in enumerate(expand_items(source.optional(seq, "tracks", list, []), source, f"{name}.tracks"))
    ]
    callbacks, sounds = plain_events(seq, source, name)
    times = [key["t"] for track in tracks for key in track["keys"]] + [e["t"] for e in callbacks + sounds]
    duration = source.optional(seq, "duration", (int, float), max(times, default=0))
    if any(t > duration for t in times):
        raise source.fail(seq, f"{name}.duration", f"{duration} ends before the last key at {max(times)}")
    plain = {"name": name, "duration": duration}
    if "chainedTo" in seq:
        plain["chainedTo"] = source.require(seq, "chainedTo", str)
    autoplay = source.optional(seq, "autoplay", bool, False)
    plain.update(autoplay=autoplay, tracks=tracks, callbacks=callbacks, sounds=sounds)
    return plain


def plain_events(seq: dict[str, Any], source: Source, name: str) -> tuple[list[Any], list[Any]]:
    """The sequence's callbacks ([t, target, selector]) and sounds ([t, file]) as objects."""
    callbacks = [
        timed(entry, ("target", "selector"), source, seq, f"{name}.callbacks")
        for entry in source.optional(seq, "callbacks", list, [])
    ]
    for callback in callbacks:
        if callback["target"] not in TARGETS:
            raise source.fail(seq, f"{name}.callbacks", f"target must be {' or '.join(sorted(TARGETS))}")
    entries = source.optional(seq, "sounds", list, [])
    sounds = [timed(entry, ("file",), source, seq, f"{name}.sounds") for entry in entries]
    return callbacks, sounds


def plain_track(track: dict[str, Any], source: Source, ids: dict[str, int], path: str) -> dict[str, Any]:
    node = source.require(track, "node", (str, int))
    if isinstance(node, str):
        if node not in ids:
            raise source.fail(track, f"{path}.node", f"no single node is named '{node}'")
        node = ids[node]
    prop = source.require(track, "property", str)
    if prop not in PROPERTIES:
        raise source.fail(track, f"{path}.property", f"'{prop}' is not one of {', '.join(PROPERTIES)}")
    keys = [plain_key(key, prop, source, track, f"{path}.keys[{i}]") for i, key in
            enumerate(source.require(track, "keys", list))]
    if [k["t"] for k in keys] != sorted(k["t"] for k in keys):
        raise source.fail(track, f"{path}.keys", "must be in order of time")
    return {"node": node, "property": prop, "keys": keys}


def plain_key(key: Any, prop: str, source: Source, track: Any, path: str) -> dict[str, Any]:
    if isinstance(key, dict):
        key = [key.get("t"), key.get("v"), key.get("ease", "linear")]
    if not isinstance(key, list) or len(key) not in (2, 3):
        raise source.fail(track, path, "must be [t, value] or [t, value, ease]")
    t, value, ease = key[0], key[1], key[2] if len(key) == 3 else "linear"
    source.expect(track, path, t, (int, float))
    if ease not in EASES:
        raise source.fail(track, path, f"ease '{ease}' is not one of {', '.join(sorted(EASES))}")
    check_value(prop, value, source, track, path)
    plain = {"t": t, "v": value}
    if ease != "linear":
        plain["ease"] = ease
    return plain


def check_value(prop: str, value: Any, source: Source, track: Any, path: str) -> None:
    shape = PROPERTIES[prop]
    fine = {None: isinstance(value, bool), "text": isinstance(value, str),
            0: isinstance(value, (int, float)) and not isinstance(value, bool)}.get(shape)
    if fine is None:
        fine = widgets.is_vector(value, shape)
    if not fine:
        raise source.fail(track, path, f"is not a value for {prop}")


def timed(entry: Any, names: tuple[str, ...], source: Source, obj: Any, path: str) -> dict[str, Any]:
    if not isinstance(entry, list) or len(entry) != 1 + len(names):
        raise source.fail(obj, path, f"entries are [t, {', '.join(names)}]")
    source.expect(obj, path, entry[0], (int, float))
    return {"t": entry[0], **{name: source.expect(obj, path, v, str) for name, v in zip(names, entry[1:])}}


def check_sequences(sequences: list[dict[str, Any]], source: Source, doc: Any) -> None:
    names = [seq["name"] for seq in sequences]
    if len(names) != len(set(names)):
        raise source.fail(doc, "sequences", "names must be different")
    for seq in sequences:
        if "chainedTo" in seq and seq["chainedTo"] not in names:
            raise source.fail(doc, "sequences", f"'{seq['name']}' chains to unknown '{seq['chainedTo']}'")
    if sum(seq["autoplay"] for seq in sequences) > 1:
        raise source.fail(doc, "sequences", "at most one sequence plays on loading")


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    data = dumps(payload["timeline"])
    return {out: data for out in payload["outs"]}
