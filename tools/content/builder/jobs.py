"""A job makes one or more packaged files from plain data; its digest says when it must run again."""
from __future__ import annotations

import hashlib
import json
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any


@dataclass(frozen=True, eq=False)
class Job:
    """`kind` names the module that builds it; `needs` lists packaged files that it reads (built before it);
    `refs` lists packaged files that its outputs name, which some source must make."""

    kind: str
    source: str
    outputs: tuple[str, ...]
    payload: Any
    needs: tuple[str, ...] = field(default=())
    refs: tuple[str, ...] = field(default=())

    def digest(self, out_dir: Path) -> str:
        """A hash of everything the job reads: its kind, its payload and the files it needs."""
        hasher = hashlib.sha256(json.dumps([self.kind, self.payload], sort_keys=True, ensure_ascii=False).encode())
        for need in self.needs:
            hasher.update(need.encode() + b"\0" + file_hash(out_dir / need).encode())
        return hasher.hexdigest()


def file_hash(path: Path) -> str:
    try:
        return hashlib.sha256(path.read_bytes()).hexdigest()
    except OSError:
        return ""


def code_hash(folder: Path) -> str:
    """A hash of the builder's own code, so that a change to it rebuilds what it makes."""
    hasher = hashlib.sha256()
    for path in sorted(folder.rglob("*.py")):
        hasher.update(path.relative_to(folder).as_posix().encode() + b"\0" + path.read_bytes())
    return hasher.hexdigest()
