"""What sources may read of each other: the pictures that every pictures file defines, by name."""
from __future__ import annotations

from dataclasses import dataclass, field
from typing import Any


@dataclass
class Index:
    # Picture name -> (defining source, plain definition with colours resolved).
    pictures: dict[str, tuple[str, dict[str, Any]]] = field(default_factory=dict)
