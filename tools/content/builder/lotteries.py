"""The local server's lottery draws: each with its price, its currency (3 gold, 4 jewels, 5 partner points), the
units it hands out per draw and the pool it draws from (master unit ids with weights), written as JSON for the
server (`server/...`, never downloaded). Every pool unit must be a master unit of the sample data."""
from __future__ import annotations

import json
import re
from pathlib import Path
from typing import Any

from .index import Index
from .jobs import Job
from .source import Source

UNIT_TABLE = "m_unit_main"
CURRENCIES = (3, 4, 5)
TIME_FORMAT = re.compile(r"\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}")
NUMBERS = ("id", "animation_type", "category", "lottery_type", "view_priority", "currency_type", "currency_num",
           "quantity", "version")
TEXTS = ("name", "description", "image_path", "opened_at", "closed_at")


def check_lottery(source: Source, row: dict[str, Any], known: dict[int, Any]) -> dict[str, Any]:
    for key in row:
        if key not in NUMBERS + TEXTS + ("pool",):
            raise source.fail(row, str(key), "is not a field of a lottery")
    if source.require(row, "currency_type", int) not in CURRENCIES:
        raise source.fail(row, "currency_type", f"must be one of {CURRENCIES}")
    for time in ("opened_at", "closed_at"):
        if not TIME_FORMAT.fullmatch(source.require(row, time, str)):
            raise source.fail(row, time, "must be a time written YYYY-MM-DD hh:mm:ss")
    pool = source.require(row, "pool", list)
    if not pool:
        raise source.fail(row, "pool", "a lottery draws from at least one unit")
    for entry in pool:
        entry = source.expect(row, "pool", entry, dict)
        if source.require(entry, "unit", int) not in known:
            raise source.fail(entry, "unit", f"names {UNIT_TABLE} row {entry['unit']}, which no source gives")
        if source.require(entry, "weight", int) <= 0:
            raise source.fail(entry, "weight", "must be above 0")
    lottery = {key: source.require(row, key, int) for key in NUMBERS if key in row or key == "id"}
    lottery.update({key: row[key] for key in TEXTS if key in row})
    lottery["pool"] = [{"unit": entry["unit"], "weight": entry["weight"]} for entry in pool]
    return lottery


def plan(source: Source, index: Index) -> list[Job]:
    doc = source.doc
    out = source.output(doc)
    known = index.masters.get(UNIT_TABLE, {})
    lotteries = [check_lottery(source, source.expect(doc, "lotteries", row, dict), known)
                 for row in source.require(doc, "lotteries", list)]
    ids = [lottery["id"] for lottery in lotteries]
    if len(set(ids)) != len(ids):
        raise source.fail(doc, "lotteries", "two lotteries share an id")
    return [Job("lotteries", source.relative, (out,), {"out": out, "lotteries": lotteries})]


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: (json.dumps(payload["lotteries"], indent=1, ensure_ascii=False) + "\n").encode("utf-8")}
