"""What the local server answers a stage start from: for each stage its floors (how many board patterns each
has), the enemy decks of every floor in order, and its treasures, floor gimmicks and enemy routines, written as
JSON for the server (`server/...`, never downloaded) in the column order of the tables the client reads.
Everything named must exist: the stage and its floor count, the enemy decks (whose experience, money, animation
and computer player the rows repeat), the gimmicks, the skills of routines and a board for every pattern."""
from __future__ import annotations

import json
from pathlib import Path
from typing import Any

from .errors import SourceError
from .index import Index
from .jobs import Job
from .masters import QUEST_MAP
from .source import Source

DECKS = "m_stage_enemy_deck"
TREASURE_KEYS = ("object_type", "object_id", "object_num", "effect_type", "duplicate_num")
GIMMICK_KEYS = ("max_value", "lot_rate", "lot_value")
ROUTINE_KEYS = ("loop_num", "invocation_condition_type", "invocation_condition_symbol", "invocation_condition_value",
                "limit_num", "matched_next_index", "unmatched_next_index")


def known(source: Source, index: Index, obj: Any, key: str, table: str) -> int:
    value = source.require(obj, key, int)
    if value not in index.masters.get(table, {}):
        raise source.fail(obj, key, f"names {table} row {value}, which no source gives")
    return value


def enemy_rows(source: Source, index: Index, floor: dict[str, Any], number: int) -> list[list[int]]:
    decks = source.require(floor, "enemies", list)
    if not decks:
        raise source.fail(floor, "enemies", f"floor {number} has no enemy")
    rows = []
    for sequence, deck_id in enumerate(decks, start=1):
        if deck_id not in index.masters.get(DECKS, {}):
            raise source.fail(floor, "enemies", f"names {DECKS} row {deck_id}, which no source gives")
        deck = index.master_rows[DECKS][deck_id]
        rows.append([deck_id, number, sequence, deck.get("exp", 0), deck.get("gold", 0), deck.get("animation_type", 0),
                     deck.get("m_enemy_ai_id", 0), 0, 0, 0, 0, 0])
    return rows


def plain_stage(source: Source, index: Index, stage: dict[str, Any]) -> tuple[dict[str, Any], list[tuple[str, str]]]:
    stage_id = known(source, index, stage, "stage", "m_stage_main")
    master = index.master_rows["m_stage_main"][stage_id]
    floors = source.require(stage, "floors", list)
    if len(floors) != master.get("floor_max", 0):
        raise source.fail(stage, "floors", f"stage {stage_id} has {master.get('floor_max', 0)} floors")
    tables: dict[str, list[list[int]]] = {name: [] for name in
                                          ("v_floor", "v_stage_player_enemy", "v_treasure", "v_floor_gimmick",
                                           "v_enemy_routine")}
    needs = []
    for number, floor in enumerate(floors, start=1):
        boards = source.require(floor, "boards", int)
        if boards < 1:
            raise source.fail(floor, "boards", "a floor has one board at least")
        tables["v_floor"].append([number, boards])
        tables["v_stage_player_enemy"] += enemy_rows(source, index, floor, number)
        needs += [(QUEST_MAP.format(area=master.get("m_area_main_id", 0), stage=master.get("stage_no_of_area", 0),
                                    floor=number, pattern=pattern), source.where(floor))
                  for pattern in range(1, boards + 1)]
    for n, treasure in enumerate(source.optional(stage, "treasures", list, []), start=1):
        tables["v_treasure"].append([source.require(treasure, "floor", int), stage_id * 100 + n] +
                                    [source.optional(treasure, key, int, 0) for key in TREASURE_KEYS])
    for n, gimmick in enumerate(source.optional(stage, "gimmicks", list, []), start=1):
        tables["v_floor_gimmick"].append([source.require(gimmick, "floor", int), stage_id * 100 + n,
                                          known(source, index, gimmick, "gimmick", "m_gimmick_main")] +
                                         [source.optional(gimmick, key, int, 1) for key in GIMMICK_KEYS])
    for routine in source.optional(stage, "routines", list, []):
        tables["v_enemy_routine"].append([source.require(routine, "group", int), source.require(routine, "index", int),
                                          known(source, index, routine, "skill", "m_unit_skill")] +
                                         [source.optional(routine, key, int, 0) for key in ROUTINE_KEYS])
    plain = {"id": stage_id, "area": master.get("m_area_main_id", 0), "floorMax": len(floors),
             "advice": source.optional(stage, "advice", str, ""), "lifePoint": master.get("consume_life_point", 0),
             "tables": tables}
    return plain, needs


def plan(source: Source, index: Index) -> list[Job]:
    out = source.output(source.doc)
    stages, needs = [], []
    for stage in source.require(source.doc, "stages", list):
        plain, wanted = plain_stage(source, index, stage)
        stages.append(plain)
        needs += wanted
    return [Job("quests", source.relative, (out,), {"out": out, "stages": stages, "files": needs})]


def check_made(job: Job, made: set[str]) -> None:
    for path, where in job.payload["files"]:
        if path not in made:
            raise SourceError(where, f"needs '{path}', which no source makes")


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: (json.dumps({"stages": payload["stages"]}) + "\n").encode("utf-8")}
