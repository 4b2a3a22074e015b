"""Which module builds which source, by the file's double suffix; other `.yaml` files only hold shared tables."""
from __future__ import annotations

import importlib
from types import ModuleType

KINDS = {
    ".pictures.yaml": "pictures",
    ".atlas.yaml": "atlases",
    ".font.yaml": "fonts",
    ".particles.yaml": "particles",
    ".layout.yaml": "layouts",
    ".timeline.yaml": "timelines",
    ".ssba.yaml": "backgrounds",
    ".map.yaml": "maps",
    ".sounds.yaml": "sounds",
    ".zip.yaml": "packages",
    ".dict.yaml": "dictionaries",
    ".typefaces.yaml": "typefaces",
    ".masters.yaml": "masters",
    ".beatmaps.yaml": "beatmaps",
    ".book.yaml": "books",
    ".newplayer.yaml": "newplayer",
    ".quests.yaml": "quests",
    ".lotteries.yaml": "lotteries",
}


def kind_of(name: str) -> str | None:
    for suffix, kind in KINDS.items():
        if name.endswith(suffix):
            return kind
    return None


def module(kind: str) -> ModuleType:
    return importlib.import_module(f"{__package__}.{kind}")
