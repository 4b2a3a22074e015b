"""What the local server gives a new player: the starting units (master unit ids, at level 1) and five decks of
them, written as JSON for the server (`server/...`, never downloaded). The units must be master units of the
sample data; the first deck holds three units, so that the tutorial's battle has a full side."""
from __future__ import annotations

import json
from pathlib import Path
from typing import Any

from .index import Index
from .jobs import Job
from .source import Source

DECKS = 5
DECK_SLOTS = 3
FIRST_DECK_UNITS = 3
UNIT_TABLE = "m_unit_main"


def plan(source: Source, index: Index) -> list[Job]:
    doc = source.doc
    out = source.output(doc)
    units = source.require(doc, "units", list)
    known = index.masters.get(UNIT_TABLE, {})
    for unit in units:
        if source.expect(doc, "units", unit, int) not in known:
            raise source.fail(doc, "units", f"names {UNIT_TABLE} row {unit}, which no source gives")
    decks = source.require(doc, "decks", list)
    if len(decks) != DECKS:
        raise source.fail(doc, "decks", f"a new player has {DECKS} decks")
    for number, deck in enumerate(decks, start=1):
        deck = source.expect(doc, "decks", deck, list)
        if not 1 <= len(deck) <= DECK_SLOTS:
            raise source.fail(doc, "decks", f"deck {number} holds 1 to {DECK_SLOTS} units")
        if len(set(deck)) != len(deck):
            raise source.fail(doc, "decks", f"deck {number} names a unit twice")
        for place in deck:
            if not isinstance(place, int) or not 1 <= place <= len(units):
                raise source.fail(doc, "decks", f"deck {number}: {place} is no place in the unit list")
    if len(decks[0]) < FIRST_DECK_UNITS:
        raise source.fail(doc, "decks", f"the first deck holds {FIRST_DECK_UNITS} units")
    payload = {"out": out, "units": units, "decks": decks}
    return [Job("newplayer", source.relative, (out,), payload)]


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    data = {"units": payload["units"], "decks": payload["decks"]}
    return {payload["out"]: (json.dumps(data, indent=1) + "\n").encode("utf-8")}
