"""What sources may read of each other: the pictures that every pictures file defines, by name, and the
rows of every master table, by id."""
from __future__ import annotations

from dataclasses import dataclass, field
from typing import Any


@dataclass
class Index:
    # Picture name -> (defining source, plain definition with colours resolved).
    pictures: dict[str, tuple[str, dict[str, Any]]] = field(default_factory=dict)
    # Master table -> row id -> where the row stands, and the row itself (defaults filled in).
    masters: dict[str, dict[int, str]] = field(default_factory=dict)
    master_rows: dict[str, dict[int, dict[str, Any]]] = field(default_factory=dict)
