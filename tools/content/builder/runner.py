"""One run of the builder: read every source, plan the jobs, build those that are not current (in parallel),
remove outputs whose source has gone, and keep the manifest."""
from __future__ import annotations

import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import masters, packages, pictures
from .errors import SourceError
from .index import Index
from .jobs import Job, code_hash
from .kinds import kind_of, module
from .manifest import MANIFEST_NAME, Manifest
from .source import load


def run(source_root: Path, out_dir: Path, workers: int) -> int:
    """Builds `source_root` into `out_dir`; returns the process exit status."""
    if not source_root.is_dir():
        print(f"error: {source_root}: is not a folder of sources", file=sys.stderr)
        return 1
    try:
        jobs = plan(source_root)
    except SourceError as error:
        report(source_root, error)
        return 1
    out_dir.mkdir(parents=True, exist_ok=True)
    manifest = Manifest(out_dir)
    code = code_hash(Path(__file__).resolve().parent.parent)
    first = [job for job in jobs if not job.needs]
    later = [job for job in jobs if job.needs]
    built, failures = 0, 0
    for phase in (first, later):
        counts = run_phase(phase, out_dir, manifest, code, workers, source_root)
        built, failures = built + counts[0], failures + counts[1]
    removed = 0 if failures else remove_stale(jobs, out_dir, manifest)
    manifest.save()
    print(f"content: {built} built, {len(jobs) - built - failures} unchanged, {removed} removed, {failures} failed")
    return 1 if failures else 0


def plan(source_root: Path) -> list[Job]:
    sources = [load(source_root, relative) for relative in discover(source_root)]
    index = Index()
    for source in sources:
        if kind_of(source.relative) == "pictures":
            pictures.add_to_index(source, index)
        if kind_of(source.relative) == "masters":
            masters.add_to_index(source, index)
    jobs = [job for source in sources for job in module(kind_of(source.relative)).plan(source, index)]
    made = sorted(output for job in jobs if job.kind != "packages" for output in job.outputs)
    jobs = [packages.resolve(job, made) if job.kind == "packages" else job for job in jobs]
    check_outputs(jobs)
    everything = {output for job in jobs for output in job.outputs}
    for job in jobs:
        check_made = getattr(module(job.kind), "check_made", None)
        if check_made:
            check_made(job, everything)
    return jobs


def discover(source_root: Path) -> list[str]:
    found = (path.relative_to(source_root).as_posix() for path in source_root.rglob("*.yaml") if path.is_file())
    return sorted(relative for relative in found if kind_of(relative))


def check_outputs(jobs: list[Job]) -> None:
    owners: dict[str, str] = {}
    for job in jobs:
        for output in job.outputs:
            if output == MANIFEST_NAME:
                raise SourceError(job.source, f"'{output}' is the builder's own manifest")
            if output in owners:
                raise SourceError(job.source, f"'{output}' is made by {owners[output]} already")
            owners[output] = job.source
    for job in jobs:
        for named in job.needs + job.refs:
            if named not in owners:
                raise SourceError(job.source, f"'{named}' is not made by any source")


def run_phase(
    jobs: list[Job], out_dir: Path, manifest: Manifest, code: str, workers: int, source_root: Path
) -> tuple[int, int]:
    """Builds the jobs that are not current; returns (built, failed)."""
    digests = {job: job.digest(out_dir) for job in jobs}
    stale = [job for job in jobs if not manifest.is_current(job.outputs, digests[job], code)]
    if not stale:
        return 0, 0
    failures = 0
    for job, result in zip(stale, execute(stale, out_dir, workers)):
        if isinstance(result, SourceError):
            report(source_root, result)
            failures += 1
            continue
        write_outputs(out_dir, result)
        manifest.record(job.source, job.outputs, digests[job], code)
    return len(stale) - failures, failures


def execute(jobs: list[Job], out_dir: Path, workers: int) -> list[dict[str, bytes] | SourceError]:
    if workers <= 1 or len(jobs) == 1:
        return [build_job(job, str(out_dir)) for job in jobs]
    with ProcessPoolExecutor(max_workers=workers) as pool:
        return list(pool.map(build_job, jobs, [str(out_dir)] * len(jobs)))


def build_job(job: Job, out_dir: str) -> dict[str, bytes] | SourceError:
    """Runs one job; a fault comes back as a value so that the other jobs go on."""
    try:
        result = module(job.kind).build(job.payload, Path(out_dir))
    except SourceError as error:
        return error
    except Exception as error:  # a tool or library failing on this source's data: name the source
        return SourceError(job.source, f"cannot be built: {error}")
    missing = set(job.outputs) - set(result)
    assert not missing and set(result) <= set(job.outputs), f"{job.source}: outputs differ from the plan"
    return result


def write_outputs(out_dir: Path, files: dict[str, bytes]) -> None:
    for relative, data in files.items():
        path = out_dir / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        temporary = path.with_name(path.name + ".tmp")
        temporary.write_bytes(data)
        os.replace(temporary, path)


def remove_stale(jobs: list[Job], out_dir: Path, manifest: Manifest) -> int:
    """Deletes the outputs the manifest knows of that no source makes any more."""
    planned = {output for job in jobs for output in job.outputs}
    stale = sorted(set(manifest.entries) - planned)
    for output in stale:
        (out_dir / output).unlink(missing_ok=True)
        manifest.forget(output)
    return len(stale)


def report(source_root: Path, error: SourceError) -> None:
    print(f"error: {source_root.as_posix().rstrip('/')}/{error}", file=sys.stderr)
