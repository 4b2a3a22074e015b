"""Master tables: YAML rows become `master_data/<table>/<id>.dat` (one row in the server's MessagePack row form,
the columns of Classes/lib/orm/Tables.def in order) with a `.key` digest beside each. A column named after
another master table's id must name a row of that table (0 is none); a stage must have a board for every
floor, a beat weight a full set of beat maps and a unit its three piece pictures."""
from __future__ import annotations

import re
import struct
from pathlib import Path
from typing import Any

from .errors import SourceError
from .expand import expand_items
from .index import Index
from .jobs import Job
from .packages import key_of
from .source import Source

TABLES_FILE = Path(__file__).resolve().parents[3] / "Classes" / "lib" / "orm" / "Tables.def"
OUT_DIR = "master_data"
ZERO_TIME = "2000-01-01 00:00:00"
TIME_FORMAT = re.compile(r"\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}")
# A column that names a row of another master table: "<table>_id", perhaps numbered ("_id_2").
REFERENCE = re.compile(r"(m_[a-z0-9_]+?)_id(?:_\d+)?$")
# References that the naming rule does not show.
EXTRA_REFERENCES = {
    ("m_stage_enemy_unit", "enemy_image"): "m_unit_main",
    ("m_unit_evolution_main", "evolved_unit_id"): "m_unit_main",
}
BOMB_EFFECT = 21
RANGES = {"u32": (0, 2**32 - 1), "s32": (-(2**31), 2**31 - 1), "u64": (0, 2**64 - 1), "s64": (-(2**63), 2**63 - 1)}
# Beat maps per beat pattern, and the patterns a beat weight row names.
BEAT_MAPS = 30
BEAT_PATTERNS = 6
QUEST_MAP = "tilemap/quest/data/{area}/{stage}/{floor}/{pattern}.tmx"
BEAT_MAP = "tilemap/crazybeat/data/{pattern}/{number}.tmx"
UNIT_PICTURE = "unit/{unit}/{piece}.png"
UNIT_PIECES = ("piece_element", "piece_player", "piece_enemy")


def read_tables(path: Path = TABLES_FILE) -> dict[str, list[tuple[str, str]]]:
    """Table name -> [(type word, column)], as the record generator reads them."""
    tables: dict[str, list[tuple[str, str]]] = {}
    current: list[tuple[str, str]] | None = None
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            current = None if not line.strip() else current
            continue
        if not line[0].isspace():
            name, *forms = line.split()
            current = []
            if forms[:1] == ["like"] and len(forms) > 1:
                current.extend(tables[forms[1]])
            tables[name] = current
        elif current is not None:
            word, column = line.split()
            current.append((word, column))
    return tables


_TABLES: dict[str, list[tuple[str, str]]] | None = None


def tables() -> dict[str, list[tuple[str, str]]]:
    global _TABLES
    if _TABLES is None:
        _TABLES = read_tables()
    return _TABLES


def columns_of(source: Source) -> tuple[str, list[tuple[str, str]]]:
    table = source.require(source.doc, "table", str)
    if table not in tables():
        raise source.fail(source.doc, "table", f"'{table}' is not a table of Tables.def")
    if not table.startswith("m_"):
        raise source.fail(source.doc, "table", f"'{table}' is no master table")
    return table, tables()[table]


def rows_of(source: Source) -> list[dict[str, Any]]:
    defaults = source.optional(source.doc, "defaults", dict, {})
    rows = []
    for row in expand_items(source.require(source.doc, "rows", list), source, "rows"):
        merged = type(row)({**defaults, **row})
        merged.line = getattr(row, "line", 0)
        rows.append(merged)
    return rows


def add_to_index(source: Source, index: Index) -> None:
    """Notes every row id, so that references between sources can be checked."""
    table, columns = columns_of(source)
    key = columns[0][1]
    known = index.masters.setdefault(table, {})
    for row in rows_of(source):
        row_id = source.require(row, key, int)
        if row_id in known:
            raise source.fail(row, key, f"{table} row {row_id} is given already in {known[row_id]}")
        known[row_id] = source.where(row)
        index.master_rows.setdefault(table, {})[row_id] = dict(row)


def plain_value(source: Source, row: dict[str, Any], word: str, column: str) -> Any:
    if column not in row:
        return {"time": ZERO_TIME, "text": "", "flag": 0, "u32list": []}.get(word, 0)
    value = row[column]
    if word == "text":
        return source.expect(row, column, value, str)
    if word == "time":
        if not isinstance(value, str) or not TIME_FORMAT.fullmatch(value):
            raise source.fail(row, column, "must be a time written YYYY-MM-DD hh:mm:ss")
        return value
    if word == "flag":
        if not isinstance(value, bool):
            raise source.fail(row, column, "must be true or false")
        return int(value)
    if word == "u32list":
        items = source.expect(row, column, value, list)
        for item in items:
            check_range(source, row, column, source.expect(row, column, item, int), "u32")
        return items
    return check_range(source, row, column, source.expect(row, column, value, int), word)


def check_range(source: Source, row: Any, column: str, value: int, word: str) -> int:
    low, high = RANGES[word]
    if not low <= value <= high:
        raise source.fail(row, column, f"{value} does not fit a {word} column")
    return value


def referenced_table(table: str, column: str, first: str) -> str | None:
    if column == first:
        return None
    if (table, column) in EXTRA_REFERENCES:
        return EXTRA_REFERENCES[(table, column)]
    match = REFERENCE.search(column)
    return match.group(1) if match and match.group(1) != table else None


def check_references(source: Source, index: Index, table: str, columns: list[tuple[str, str]], row: Any) -> None:
    first = columns[0][1]
    for word, column in columns:
        target = referenced_table(table, column, first) or row_reference(table, column, row)
        # A table that no source fills is not kept on the device: there is nothing to check against.
        if target is None or target not in index.masters or column not in row:
            continue
        value = row[column]
        ids = value if isinstance(value, list) else [value]
        for named in ids:
            number = int(named) if isinstance(named, str) and named.isdigit() else named
            if number and number not in index.masters[target]:
                raise source.fail(row, column, f"names {target} row {named}, which no source gives")


def row_reference(table: str, column: str, row: dict[str, Any]) -> str | None:
    """References that depend on the row: a bomb effect's value is the master gimmick it places."""
    if table == "m_unit_battle_effect" and column == "value" and row.get("effect_type") == BOMB_EFFECT:
        return "m_gimmick_main"
    return None


def needed_files(table: str, row: dict[str, Any]) -> list[str]:
    """The packaged files a row cannot do without."""
    if table == "m_stage_main":
        return [QUEST_MAP.format(area=row.get("m_area_main_id", 0), stage=row.get("stage_no_of_area", 0), floor=floor,
                                 pattern=1)
                for floor in range(1, row.get("floor_max", 0) + 1)]
    if table == "m_unit_main":
        return [UNIT_PICTURE.format(unit=row.get("m_unit_main_id"), piece=piece) for piece in UNIT_PIECES]
    if table == "m_beat_probability":
        return [BEAT_MAP.format(pattern=pattern, number=number) for pattern in range(1, BEAT_PATTERNS + 1)
                if row.get(f"pattern{pattern}_prob", 0) > 0 for number in range(1, BEAT_MAPS + 1)]
    return []


def plan(source: Source, index: Index) -> list[Job]:
    table, columns = columns_of(source)
    names = {column for _, column in columns}
    plain_rows, needs = [], []
    for row in rows_of(source):
        for key in row:
            if key not in names:
                raise source.fail(row, str(key), f"is not a column of {table}")
        check_references(source, index, table, columns, row)
        values = [plain_value(source, row, word, column) for word, column in columns]
        plain_rows.append({"id": values[0], "values": values})
        needs += [(path, source.where(row)) for path in needed_files(table, row)]
    words = [word for word, _ in columns]
    outputs = [f"{OUT_DIR}/{table}/{row['id']}.dat{suffix}" for row in plain_rows for suffix in ("", ".key")]
    payload = {"table": table, "words": words, "rows": plain_rows, "files": needs}
    return [Job("masters", source.relative, tuple(outputs), payload)]


def check_made(job: Job, made: set[str]) -> None:
    """Every file a row needs is made by some source; the error names the row."""
    for path, where in job.payload["files"]:
        if path not in made:
            raise SourceError(where, f"needs '{path}', which no source makes")


def pack(value: Any) -> bytes:
    """MessagePack of integers, texts and lists, in the smallest form of each."""
    if isinstance(value, int):
        return pack_int(value)
    if isinstance(value, str):
        data = value.encode("utf-8")
        size = len(data)
        if size < 32:
            return bytes([0xA0 | size]) + data
        if size < 2**8:
            return b"\xd9" + struct.pack(">B", size) + data
        if size < 2**16:
            return b"\xda" + struct.pack(">H", size) + data
        return b"\xdb" + struct.pack(">I", size) + data
    if isinstance(value, list):
        size = len(value)
        head = bytes([0x90 | size]) if size < 16 else (b"\xdc" + struct.pack(">H", size) if size < 2**16
                                                         else b"\xdd" + struct.pack(">I", size))
        return head + b"".join(pack(item) for item in value)
    raise TypeError(f"cannot pack {value!r}")


def pack_int(value: int) -> bytes:
    if 0 <= value < 128:
        return bytes([value])
    if -32 <= value < 0:
        return struct.pack(">b", value)
    if value >= 0:
        for code, form, limit in ((0xCC, ">B", 2**8), (0xCD, ">H", 2**16), (0xCE, ">I", 2**32), (0xCF, ">Q", 2**64)):
            if value < limit:
                return bytes([code]) + struct.pack(form, value)
    for code, form, limit in ((0xD0, ">b", 2**7), (0xD1, ">h", 2**15), (0xD2, ">i", 2**31), (0xD3, ">q", 2**63)):
        if value >= -limit:
            return bytes([code]) + struct.pack(form, value)
    raise ValueError(f"{value} is too large to pack")


def row_bytes(words: list[str], values: list[Any]) -> bytes:
    # The server sends unsigned 32-bit values above 2^31 as negative numbers; the reader takes both.
    wire = [value - 2**32 if word == "u32" and value >= 2**31 else value for word, value in zip(words, values)]
    return pack(wire)


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    files = {}
    for row in payload["rows"]:
        data = row_bytes(payload["words"], row["values"])
        path = f"{OUT_DIR}/{payload['table']}/{row['id']}.dat"
        files[path] = data
        files[path + ".key"] = key_of(data)
    return files
