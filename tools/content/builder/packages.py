"""Zip packages of packaged files, as the content server hands them out: entries sorted, a fixed date and
mode, and a sibling `.zip.key` with the package's lowercase MD5 hex (no line end)."""
from __future__ import annotations

import fnmatch
import hashlib
import io
import posixpath
import zipfile
from dataclasses import replace
from pathlib import Path
from typing import Any

from .errors import SourceError
from .expand import expand_items
from .jobs import Job
from .source import Source

# The earliest date a zip entry can hold, so that packages do not depend on when they were built.
FIXED_DATE = (1980, 1, 1, 0, 0, 0)
ENTRY_MODE = 0o644
DIRECTORY_MODE = 0o40755
# The MS-DOS attribute of a folder entry.
DOS_DIRECTORY = 0x10
UNIX = 3
LEVEL = 9


def key_of(data: bytes) -> bytes:
    """A `.key` sidecar's text: the MD5 digest as 32 lowercase hex characters, no line end."""
    return hashlib.md5(data).hexdigest().encode("ascii")


def plan(source: Source, index: Any) -> list[Job]:
    jobs = []
    for package in expand_items(source.require(source.doc, "packages", list), source, "packages"):
        out = source.output(package, "out")
        if not out.endswith(".zip"):
            raise source.fail(package, "out", "a package's name ends in .zip")
        root = source.optional(package, "root", str, "")
        if root:
            source.packaged(package, "root", root)
        patterns = [str(p) for p in source.require(package, "files", list)]
        payload = {"out": out, "root": root.rstrip("/"), "patterns": patterns, "entries": []}
        jobs.append(Job("packages", source.relative, (out, out + ".key"), payload))
    return jobs


def resolve(job: Job, outputs: list[str]) -> Job:
    """Fills in the entries: the packaged files below `root` that match a pattern (each must match one)."""
    payload = dict(job.payload)
    prefix = payload["root"] + "/" if payload["root"] else ""
    entries: list[str] = []
    for pattern in payload["patterns"]:
        found = [o for o in outputs if o.startswith(prefix) and fnmatch.fnmatchcase(o[len(prefix):], pattern)]
        if not found:
            raise SourceError(job.source, f"{payload['out']}: no packaged file matches '{pattern}'")
        entries += [o for o in found if o not in entries]
    payload["entries"] = sorted(entries)
    return replace(job, payload=payload, needs=tuple(sorted(entries)))


def directories(names: list[str]) -> list[str]:
    """Every folder the files lie in, parents first, each ending in "/"."""
    folders: set[str] = set()
    for name in names:
        parts = name.split("/")[:-1]
        folders.update("/".join(parts[: depth + 1]) + "/" for depth in range(len(parts)))
    return sorted(folders)


def archive(files: dict[str, bytes]) -> bytes:
    # The game's unpacker makes only the folders that have entries of their own, so each folder is listed
    # before the files inside it.
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as package:
        for name in sorted(directories(list(files)) + list(files)):
            info = zipfile.ZipInfo(name, date_time=FIXED_DATE)
            info.create_system = UNIX
            if name.endswith("/"):
                info.external_attr = (DIRECTORY_MODE << 16) | DOS_DIRECTORY
                package.writestr(info, b"")
                continue
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = ENTRY_MODE << 16
            package.writestr(info, files[name], compresslevel=LEVEL)
    return buffer.getvalue()


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    prefix = payload["root"] + "/" if payload["root"] else ""
    files = {posixpath.normpath(entry[len(prefix):]): (out_dir / entry).read_bytes() for entry in payload["entries"]}
    data = archive(files)
    return {payload["out"]: data, payload["out"] + ".key": key_of(data)}
