"""The opening book: lines of moves from the standard start, each checked to be legal, written one a line."""
from __future__ import annotations

from pathlib import Path
from typing import Any

from .boards import play_line
from .jobs import Job
from .source import Source

# Every line starts with this move: the game turns the board so that the first move is always f5.
FIRST_MOVE = "f5"


def plan(source: Source, index: Any) -> list[Job]:
    out = source.output(source.doc)
    lines = source.require(source.doc, "lines", list)
    plain = []
    for number, line in enumerate(lines, start=1):
        line = source.expect(source.doc, "lines", line, str).strip().lower()
        if not line.startswith(FIRST_MOVE):
            raise source.fail(source.doc, "lines", f"line {number} does not open with {FIRST_MOVE}")
        fault = play_line(line)
        if fault:
            raise source.fail(source.doc, "lines", f"line {number} ({line}): {fault}")
        plain.append(line)
    return [Job("books", source.relative, (out,), {"out": out, "lines": plain})]


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: ("\n".join(payload["lines"]) + "\n").encode("ascii")}
