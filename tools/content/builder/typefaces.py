"""TrueType fonts that layouts name by file: each is an installed font, found through fontconfig by family and
style, packaged under the name the layouts use. The font's file digest joins the job, so a changed font is
packaged again."""
from __future__ import annotations

import hashlib
import subprocess
from pathlib import Path
from typing import Any

from .jobs import Job
from .source import Source


def locate(family: str, style: str) -> tuple[str, str] | None:
    """The file of the installed font and the family fontconfig gave for it, or None."""
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}\n%{family[0]}", f"{family}:style={style}"],
                               check=True, capture_output=True, text=True).stdout.split("\n")
    except (OSError, subprocess.CalledProcessError):
        return None
    return (found[0], found[1]) if len(found) == 2 and found[0] else None


def plan(source: Source, index: Any) -> list[Job]:
    jobs = []
    for item in source.require(source.doc, "typefaces", list):
        out = source.output(item, "out")
        family = source.require(item, "family", str)
        style = source.require(item, "style", str)
        found = locate(family, style)
        # fontconfig always answers with some font: only the asked family will do.
        if not found or found[1] != family:
            raise source.fail(item, "family", f"no installed font of the family \"{family}\" ({style})")
        digest = hashlib.sha256(Path(found[0]).read_bytes()).hexdigest()
        jobs.append(Job("typefaces", source.relative, (out,), {"out": out, "file": found[0], "digest": digest}))
    return jobs


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: Path(payload["file"]).read_bytes()}
