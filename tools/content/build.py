#!/usr/bin/python3
"""Builds the game's packaged content from the short sources in content/.

    build.py --source DIR --out DIR [--jobs N]

Only outputs whose sources or builder code changed are built again; outputs whose source is gone are removed.
Errors name the source file (and line and key where known) and make the exit status non-zero.
"""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from builder.runner import run  # noqa: E402

# Workers used when --jobs is not given: the build machine is shared.
DEFAULT_JOBS = 2


def main() -> int:
    parser = argparse.ArgumentParser(description="Builds the packaged content from its sources.")
    parser.add_argument("--source", required=True, type=Path, help="folder of sources")
    parser.add_argument("--out", required=True, type=Path, help="folder of packaged assets")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS, help="parallel workers")
    args = parser.parse_args()
    return run(args.source, args.out, max(1, args.jobs))


if __name__ == "__main__":
    sys.exit(main())
