"""The keys that packaged widget and timeline nodes may carry, by type, as the engine's readers take them."""
from __future__ import annotations

from typing import Any

from .source import Source

GEOMETRY = {"name", "tag", "position", "anchor", "size", "scale", "rotation", "z", "visible", "opacity", "color",
            "children"}
WIDGET_COMMON = GEOMETRY | {"type", "touchEnabled", "bright", "enabled"}
SCALE9 = {"scale9", "capInsets"}
FONT = {"fontName", "fontSize"}
WIDGET_KEYS: dict[str, set[str]] = {
    "Layout": {"backgroundColor", "backgroundOpacity", "backgroundImage", "clipping"} | SCALE9,
    "Button": {"normal", "pressed", "disabled", "text", "textColor", "outline"} | SCALE9 | FONT,
    "ImageView": {"image"} | SCALE9,
    "Text": {"text", "hAlign", "vAlign", "areaSize", "outline"} | FONT,
    "TextBMFont": {"fntFile", "text"},
    "LoadingBar": {"image", "percent", "direction"} | SCALE9,
    "Slider": {"bar", "progressBar", "ballNormal", "ballPressed", "ballDisabled", "percent"} | SCALE9,
    "ListView": {"direction", "itemMargin", "gravity", "bounce", "innerSize"},
    "ScrollView": {"direction", "innerSize", "bounce"},
    "PageView": set(),
    "TextField": {"placeholder", "text", "maxLength", "password"} | FONT,
}
NODE_COMMON = GEOMETRY | {"id", "type", "memberName"}
NODE_KEYS: dict[str, set[str]] = {
    "Node": set(),
    "Sprite": {"image", "blend", "flipX", "flipY"},
    "Label": {"text", "hAlign", "areaSize", "outline"} | FONT,
    "LabelBMFont": {"fntFile", "text"},
    "LayerColor": set(),
    "Particle": {"file", "positionType"},
    "Scale9": {"image", "capInsets"},
    "File": {"file"},
}
# Keys whose value is a list of this many numbers.
VECTORS = {"position": 2, "anchor": 2, "size": 2, "scale": 2, "color": 3, "backgroundColor": 3, "textColor": 3,
           "capInsets": 4, "areaSize": 2, "innerSize": 2, "blend": 2}


def check_tree(node: dict[str, Any], source: Source, path: str, common: set[str], by_type: dict[str, set[str]]) -> None:
    """Checks a node and its children: a known type, only that type's keys, vectors of the right length."""
    kind = source.require(node, "type", str)
    if kind not in by_type:
        raise source.fail(node, f"{path}.type", f"'{kind}' is not one of {', '.join(by_type)}")
    allowed = common | by_type[kind]
    for key, value in node.items():
        if key not in allowed:
            raise source.fail(node, f"{path}.{key}", f"is not a key of a {kind}")
        if key in VECTORS and not is_vector(value, VECTORS[key]):
            raise source.fail(node, f"{path}.{key}", f"must be a list of {VECTORS[key]} numbers")
    for index, child in enumerate(node.get("children", [])):
        check_tree(child, source, f"{path}.children[{index}]", common, by_type)


def is_vector(value: Any, length: int) -> bool:
    return (
        isinstance(value, list)
        and len(value) == length
        and all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)
    )


def walk(node: dict[str, Any]):
    """Every node of a tree, parents before children."""
    yield node
    for child in node.get("children", []):
        yield from walk(child)


# Keys that lead a packaged node, so a reader sees what it is first; children come last.
LEADING_KEYS = ("type", "id", "name")


def tidy(node: dict[str, Any]) -> dict[str, Any]:
    """The node with its leading keys first and its children (tidied too) last."""
    ordered = {key: node[key] for key in LEADING_KEYS if key in node}
    ordered.update((key, value) for key, value in node.items() if key not in ordered and key != "children")
    if "children" in node:
        ordered["children"] = [tidy(child) for child in node["children"]]
    return ordered
