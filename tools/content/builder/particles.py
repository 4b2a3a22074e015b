"""Particle effects as XML property lists with the usual emitter keys. Every key of KEYS is written, from the
source or its default; a few short forms in the source stand for groups of keys (see SHORT_FORMS)."""
from __future__ import annotations

import posixpath
from pathlib import Path
from typing import Any

from . import colors, plist
from .expand import expand_items, strip_builder_keys
from .index import Index
from .jobs import Job
from .source import Source

GL_ONE = 1
GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771
EMITTER_TYPES = {"gravity": 0, "radial": 1}
BLENDS = {"additive": [GL_SRC_ALPHA, GL_ONE], "alpha": [GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA]}
CHANNELS = ("Red", "Green", "Blue", "Alpha")
INTEGER_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"}
# Every key written, in this order, with its default. A duration of -1 runs for ever.
KEYS: dict[str, Any] = {
    "maxParticles": 50, "duration": -1.0, "emitterType": 0, "emissionRate": None,
    "angle": 90.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "startParticleSize": 16.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 16.0, "finishParticleSizeVariance": 0.0,
    **{f"startColor{c}": 1.0 for c in CHANNELS}, **{f"startColorVariance{c}": 0.0 for c in CHANNELS},
    **{f"finishColor{c}": 1.0 if c != "Alpha" else 0.0 for c in CHANNELS},
    **{f"finishColorVariance{c}": 0.0 for c in CHANNELS},
    "sourcePositionx": 0.0, "sourcePositiony": 0.0, "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "gravityx": 0.0, "gravityy": 0.0, "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE,
    "textureFileName": None,
}
COLOR_FORMS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
VECTOR_FORMS = {"sourcePosition": ("sourcePositionx", "sourcePositiony"),
                "sourcePositionVariance": ("sourcePositionVariancex", "sourcePositionVariancey"),
                "gravity": ("gravityx", "gravityy")}
SHORT_FORMS = set(COLOR_FORMS) | set(VECTOR_FORMS) | {"blend"}


def plan(source: Source, index: Index) -> list[Job]:
    files = {picture["file"] for _, picture in index.pictures.values() if "file" in picture}
    jobs = []
    for effect in expand_items(source.require(source.doc, "particles", list), source, "particles"):
        out = source.output(effect, "out")
        keys = plain_keys(strip_builder_keys(effect), source, effect)
        texture = posixpath.normpath(posixpath.join(posixpath.dirname(out), keys["textureFileName"]))
        if texture not in files:
            raise source.fail(effect, "textureFileName", f"'{texture}' is not a packaged picture")
        jobs.append(Job("particles", source.relative, (out,), {"out": out, "keys": keys}))
    return jobs


def plain_keys(effect: dict[str, Any], source: Source, obj: Any) -> dict[str, Any]:
    given = {key: value for key, value in effect.items() if key != "out"}
    unknown = sorted(set(given) - set(KEYS) - SHORT_FORMS)
    if unknown:
        raise source.fail(obj, unknown[0], "is not a particle key")
    keys = dict(KEYS)
    for key, value in given.items():
        keys.update(expand_key(key, value, source, obj))
    if keys["textureFileName"] is None:
        raise source.fail(obj, "textureFileName", "is required")
    if keys["emissionRate"] is None:
        keys["emissionRate"] = keys["maxParticles"] / max(keys["particleLifespan"], 1e-3)
    return {key: typed(key, value, source, obj) for key, value in keys.items()}


def expand_key(key: str, value: Any, source: Source, obj: Any) -> dict[str, Any]:
    if key in COLOR_FORMS:
        rgba = value if isinstance(value, list) else colors.color(value, source, obj, key)
        if len(rgba) != len(CHANNELS):
            raise source.fail(obj, key, "must be [r, g, b, a] from 0 to 1, or a colour")
        return {f"{key}{c}": v for c, v in zip(CHANNELS, rgba)}
    if key in VECTOR_FORMS:
        if not isinstance(value, list) or len(value) != 2:
            raise source.fail(obj, key, "must be [x, y]")
        return dict(zip(VECTOR_FORMS[key], value))
    if key == "blend":
        pair = BLENDS.get(value, value)
        if not isinstance(pair, list) or len(pair) != 2:
            raise source.fail(obj, key, f"must be {' or '.join(BLENDS)} or [source, destination] GL factors")
        return {"blendFuncSource": pair[0], "blendFuncDestination": pair[1]}
    if key == "emitterType" and isinstance(value, str):
        if value not in EMITTER_TYPES:
            raise source.fail(obj, key, f"must be {' or '.join(EMITTER_TYPES)}")
        return {key: EMITTER_TYPES[value]}
    return {key: value}


def typed(key: str, value: Any, source: Source, obj: Any) -> Any:
    if key == "textureFileName":
        return source.expect(obj, key, value, str)
    number = source.expect(obj, key, value, (int, float))
    if key in INTEGER_KEYS:
        if int(number) != number:
            raise source.fail(obj, key, "must be a whole number")
        return int(number)
    return float(number)


def build(payload: dict[str, Any], out_dir: Path) -> dict[str, bytes]:
    return {payload["out"]: plist.dumps(payload["keys"])}
