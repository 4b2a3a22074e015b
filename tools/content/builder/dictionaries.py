"""Plain property-list dictionaries (settings files such as a background's "file.plist"): text, whole numbers,
reals, booleans, lists and nested dictionaries, written in the order given."""
from __future__ import annotations

from pathlib import Path
from typing import Any

from . import plist
from .expand import expand_items, strip_builder_keys
from .index import Index
from .jobs import Job
from .source import Source


def plan(source: Source, index: Index) -> list[Job]:
    jobs = []
    for item in expand_items(source.require(source.doc, "dictionaries", list), source, "dictionaries"):
        out = source.output(item, "out")
        values = source.require(item, "values", dict)
        check(values, source, item)
        jobs.append(Job("dictionaries", source.relative, (out,), {"out": out, "values": strip_builder_keys(values)}))
    return jobs


def check(value: Any, source: Source, obj: Any, key: str = "values") -> None:
    if isinstance(value, dict):
        for member_key, member in value.items():
            check(member, source, value, member_key)
    elif isinstance(value, list):
        for member in value:
            check(member, source, obj, key)
    elif value is None or not isinstance(value, (str, int, float, bool)):
        raise source.fail(obj, key, "must be text, a number, a boolean, a list or a dictionary")


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: plist.dumps(payload["values"])}
