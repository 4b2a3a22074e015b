"""Expansion of the shorthand that sources share, so packaged files come out plain:

- `style: name` (or a list) takes the keys of shared styles as defaults; a style may name its own `style`;
- `template: name` with `with: {param: value}` starts from a copy of a shared template, `{param}` filled in;
  the object's own keys win and its `children` follow the template's;
- `family: {count, start, step, vars}` repeats an object `count` times, numbered from `start` (default 1)
  as `{n}`, taking the i-th entry of every list in `vars`, and adding `step` times i to numeric keys.
"""
from __future__ import annotations

import copy
import re
from typing import Any

from .source import LineDict, Source

BUILDER_KEYS = ("style", "template", "with", "family")
PLACEHOLDER = re.compile(r"\{(\w+)(?::(\d+))?\}")
# A chain of styles or templates longer than this is taken for a loop.
MAX_DEPTH = 16


def substitute(value: Any, params: dict[str, Any]) -> Any:
    """Fills `{name}` and `{name:width}` (zero-padded) placeholders in every text inside `value`.
    A text that is one placeholder alone takes the parameter's own type."""
    if isinstance(value, str):
        whole = PLACEHOLDER.fullmatch(value)
        if whole and whole.group(1) in params and whole.group(2) is None:
            return params[whole.group(1)]
        return PLACEHOLDER.sub(lambda m: _fill(m, params), value)
    if isinstance(value, list):
        return [substitute(item, params) for item in value]
    if isinstance(value, dict):
        result = LineDict({key: substitute(item, params) for key, item in value.items()})
        result.line = getattr(value, "line", 0)
        return result
    return value


def _fill(match: re.Match[str], params: dict[str, Any]) -> str:
    name, width = match.group(1), match.group(2)
    if name not in params:
        return match.group(0)
    value = params[name]
    return str(value).zfill(int(width)) if width else str(value)


def expand_items(items: list[Any], source: Source, key: str, child_key: str | None = None) -> list[dict[str, Any]]:
    """Expands a list of objects: families first, then templates, then styles, then (recursively) children."""
    result: list[dict[str, Any]] = []
    for index, item in enumerate(items):
        if not isinstance(item, dict):
            raise source.fail(items, f"{key}[{index}]", "must be a mapping")
        for member in expand_family(item, source, f"{key}[{index}]"):
            result.append(expand_one(member, source, f"{key}[{index}]", child_key))
    return result


def expand_tree(root: dict[str, Any], source: Source, key: str, child_key: str) -> dict[str, Any]:
    """Expands the root of a tree (one object, so not a family) and everything below it."""
    if "family" in root:
        raise source.fail(root, f"{key}.family", "the root is one object, not a family")
    return expand_one(root, source, key, child_key)


def expand_one(item: dict[str, Any], source: Source, key: str, child_key: str | None) -> dict[str, Any]:
    item = apply_template(item, source, key)
    item = apply_style(item, source, key)
    if child_key and child_key in item:
        children = source.expect(item, child_key, item[child_key], list)
        item[child_key] = expand_items(children, source, f"{key}.{child_key}", child_key)
    return item


def expand_family(item: dict[str, Any], source: Source, key: str) -> list[dict[str, Any]]:
    if "family" not in item:
        return [item]
    family = source.expect(item, "family", item["family"], dict)
    count = source.require(family, "count", int)
    start = source.optional(family, "start", int, 1)
    step = source.optional(family, "step", dict, {})
    variables = source.optional(family, "vars", dict, {})
    for name, values in variables.items():
        if not isinstance(values, list) or len(values) != count:
            raise source.fail(family, f"vars.{name}", f"must list {count} values, one per member")
    body = {k: v for k, v in item.items() if k != "family"}
    members = []
    for i in range(count):
        params = {"n": start + i, **{name: values[i] for name, values in variables.items()}}
        member = substitute(body, params)
        for step_key, delta in step.items():
            member[step_key] = offset(member.get(step_key, 0), delta, i, source, family, f"step.{step_key}")
        members.append(member)
    return members


def offset(value: Any, delta: Any, times: int, source: Source, obj: Any, key: str) -> Any:
    """`value` + `times` * `delta`, for numbers and lists of numbers alike."""
    if isinstance(delta, list):
        base = value if isinstance(value, list) else [0] * len(delta)
        if len(base) != len(delta):
            raise source.fail(obj, key, "must have as many numbers as the value it moves")
        return [offset(b, d, times, source, obj, key) for b, d in zip(base, delta)]
    if not isinstance(delta, (int, float)) or not isinstance(value, (int, float)):
        raise source.fail(obj, key, "steps only numbers and lists of numbers")
    return value + times * delta


def apply_template(item: dict[str, Any], source: Source, key: str, depth: int = 0) -> dict[str, Any]:
    if "template" not in item:
        return item
    name = item["template"]
    templates = source.table("templates")
    if name not in templates:
        raise source.fail(item, f"{key}.template", f"no template named '{name}'")
    if depth > MAX_DEPTH:
        raise source.fail(item, f"{key}.template", "templates name each other in a loop")
    params = source.optional(item, "with", dict, {})
    base = apply_template(substitute(copy.deepcopy(templates[name]), params), source, key, depth + 1)
    merged = LineDict({**base, **{k: v for k, v in item.items() if k not in ("template", "with")}})
    merged.line = getattr(item, "line", 0)
    if "children" in base and "children" in item:
        merged["children"] = list(base["children"]) + list(item["children"])
    return merged


def apply_style(item: dict[str, Any], source: Source, key: str) -> dict[str, Any]:
    if "style" not in item:
        return item
    defaults = style_keys(item["style"], source, item, f"{key}.style", 0)
    merged = LineDict({**defaults, **{k: v for k, v in item.items() if k != "style"}})
    merged.line = getattr(item, "line", 0)
    return merged


def style_keys(names: Any, source: Source, obj: Any, key: str, depth: int) -> dict[str, Any]:
    """The keys of the named styles, later names winning, each style over the styles it names."""
    styles = source.table("styles")
    keys: dict[str, Any] = {}
    for name in names if isinstance(names, list) else [names]:
        if name not in styles:
            raise source.fail(obj, key, f"no style named '{name}'")
        if depth > MAX_DEPTH:
            raise source.fail(obj, key, "styles name each other in a loop")
        style = styles[name]
        if "style" in style:
            keys.update(style_keys(style["style"], source, style, key, depth + 1))
        keys.update({k: v for k, v in style.items() if k != "style"})
    return keys


def strip_builder_keys(item: Any) -> Any:
    """A plain copy without the keys that only the builder reads (expansion is done by then)."""
    if isinstance(item, dict):
        return {k: strip_builder_keys(v) for k, v in item.items() if k not in BUILDER_KEYS}
    if isinstance(item, list):
        return [strip_builder_keys(v) for v in item]
    return item
