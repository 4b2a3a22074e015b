"""Reading one source file: YAML that remembers the line of every mapping, shared tables pulled in by `use`,
and the checks that every source shares (required keys, packaged paths that stay inside the output)."""
from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path, PurePosixPath
from typing import Any

import yaml

from .errors import SourceError

# Tables that a source may take from the files it names in `use`; its own entries win.
SHARED_TABLES = ("colors", "styles", "templates")


class LineDict(dict):
    """A mapping that knows the line it starts on in its source."""

    line: int = 0


class _Loader(yaml.SafeLoader):
    """YAML with only true/false as booleans (so `no` or `on` stay text) and no duplicate keys."""


_Loader.yaml_implicit_resolvers = {
    first: [(tag, regex) for tag, regex in resolvers if tag != "tag:yaml.org,2002:bool"]
    for first, resolvers in yaml.SafeLoader.yaml_implicit_resolvers.items()
}
_Loader.add_implicit_resolver("tag:yaml.org,2002:bool", re.compile(r"^(?:true|false)$"), list("tf"))


def _construct_mapping(loader: _Loader, node: yaml.MappingNode) -> LineDict:
    loader.flatten_mapping(node)
    result = LineDict()
    result.line = node.start_mark.line + 1
    for key_node, value_node in node.value:
        key = loader.construct_object(key_node, deep=True)
        if key in result:
            raise SourceError(f"line {key_node.start_mark.line + 1}", f"key '{key}' given twice")
        result[key] = loader.construct_object(value_node, deep=True)
    return result


_Loader.add_constructor(yaml.resolver.BaseResolver.DEFAULT_MAPPING_TAG, _construct_mapping)


@dataclass
class Source:
    """One parsed source: its path relative to the source root, its document and the shared tables."""

    root: Path
    relative: str
    doc: dict[str, Any]
    shared: dict[str, dict[str, Any]] = field(default_factory=dict)

    def where(self, obj: Any = None, key: str | None = None) -> str:
        """The place to name in an error: the file, the line of `obj` if it has one, and the key."""
        text = self.relative
        line = getattr(obj, "line", 0)
        if line:
            text += f":{line}"
        if key:
            text += f": {key}"
        return text

    def fail(self, obj: Any, key: str | None, message: str) -> SourceError:
        return SourceError(self.where(obj, key), message)

    def require(self, obj: dict[str, Any], key: str, kind: type | tuple[type, ...]) -> Any:
        """The value under `key`, which must be present and of `kind`."""
        if key not in obj:
            raise self.fail(obj, key, "is required")
        return self.expect(obj, key, obj[key], kind)

    def optional(self, obj: dict[str, Any], key: str, kind: type | tuple[type, ...], default: Any) -> Any:
        return self.expect(obj, key, obj[key], kind) if key in obj else default

    def expect(self, obj: Any, key: str, value: Any, kind: type | tuple[type, ...]) -> Any:
        if isinstance(value, bool) and kind in (int, float, (int, float)):
            raise self.fail(obj, key, "must be a number")
        if not isinstance(value, kind):
            names = " or ".join(k.__name__ for k in (kind if isinstance(kind, tuple) else (kind,)))
            raise self.fail(obj, key, f"must be {names}")
        return value

    def packaged(self, obj: Any, key: str, path: str) -> str:
        """A packaged path: relative, with `/`, and never leaving the output folder."""
        pure = PurePosixPath(path)
        if not path or pure.is_absolute() or ".." in pure.parts or "\\" in path or path != pure.as_posix():
            raise self.fail(obj, key, f"'{path}' is not a plain relative path inside the output")
        return path

    def output(self, obj: dict[str, Any], key: str = "out") -> str:
        """The packaged path that `obj` names under `key` (required)."""
        return self.packaged(obj, key, self.require(obj, key, str))

    def table(self, name: str) -> dict[str, Any]:
        return self.shared.get(name, {})


def parse_yaml(text: str, relative: str) -> Any:
    try:
        return yaml.load(text, Loader=_Loader)
    except SourceError as error:
        raise SourceError(f"{relative}:{error.where.removeprefix('line ')}", error.message) from None
    except yaml.MarkedYAMLError as error:
        mark = error.problem_mark or error.context_mark
        line = f":{mark.line + 1}" if mark else ""
        raise SourceError(f"{relative}{line}", f"not valid YAML: {error.problem or error}") from None
    except yaml.YAMLError as error:
        raise SourceError(relative, f"not valid YAML: {error}") from None


def read_document(root: Path, relative: str) -> dict[str, Any]:
    try:
        text = (root / relative).read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise SourceError(relative, f"cannot be read: {error}") from None
    doc = parse_yaml(text, relative)
    if not isinstance(doc, dict):
        raise SourceError(relative, "must hold a mapping at the top")
    return doc


def load(root: Path, relative: str) -> Source:
    """Parses a source and merges the shared tables of the files it uses (later files win, the source last)."""
    source = Source(root, relative, read_document(root, relative))
    uses = source.optional(source.doc, "use", list, [])
    for used in uses:
        used_path = source.packaged(source.doc, "use", str(used))
        if not (root / used_path).is_file():
            raise source.fail(source.doc, "use", f"'{used_path}' is not a source file")
        merge_shared(source.shared, Source(root, used_path, read_document(root, used_path)))
    merge_shared(source.shared, source)
    return source


def merge_shared(into: dict[str, dict[str, Any]], source: Source) -> None:
    for name in SHARED_TABLES:
        table = source.optional(source.doc, name, dict, {})
        into.setdefault(name, {}).update(table)
