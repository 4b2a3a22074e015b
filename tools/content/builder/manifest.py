"""The manifest beside the packaged files: for each output, the source that made it, the digest of its inputs,
the builder's code hash and the output's own hash. An output whose entry still matches is not built again."""
from __future__ import annotations

import json
from pathlib import Path
from typing import Any

from .jobs import file_hash

MANIFEST_NAME = ".content-manifest.json"
VERSION = 1


class Manifest:
    def __init__(self, out_dir: Path) -> None:
        self.path = out_dir / MANIFEST_NAME
        self.out_dir = out_dir
        self.entries: dict[str, dict[str, Any]] = self._read()

    def _read(self) -> dict[str, dict[str, Any]]:
        try:
            data = json.loads(self.path.read_text(encoding="utf-8"))
        except (OSError, ValueError):
            return {}
        if not isinstance(data, dict) or data.get("version") != VERSION or not isinstance(data.get("outputs"), dict):
            return {}
        return data["outputs"]

    def is_current(self, outputs: tuple[str, ...], inputs: str, code: str) -> bool:
        """True when every output is on disk as last built, from the same inputs and the same builder."""
        for output in outputs:
            entry = self.entries.get(output)
            if not entry or entry.get("inputs") != inputs or entry.get("code") != code:
                return False
            if entry.get("sha256") != file_hash(self.out_dir / output):
                return False
        return True

    def record(self, source: str, outputs: tuple[str, ...], inputs: str, code: str) -> None:
        for output in outputs:
            self.entries[output] = {
                "source": source,
                "inputs": inputs,
                "code": code,
                "sha256": file_hash(self.out_dir / output),
            }

    def forget(self, output: str) -> None:
        self.entries.pop(output, None)

    def save(self) -> None:
        """Writes the manifest when it changed, so that a run with nothing to do writes nothing."""
        data = {"version": VERSION, "outputs": dict(sorted(self.entries.items()))}
        text = json.dumps(data, indent=1, sort_keys=True) + "\n"
        if self.path.is_file() and self.path.read_text(encoding="utf-8") == text:
            return
        temporary = self.path.with_suffix(".tmp")
        temporary.write_text(text, encoding="utf-8")
        temporary.replace(self.path)
