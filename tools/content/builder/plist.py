"""XML property lists written the same way every time: keys in the order given, numbers in a fixed form."""
from __future__ import annotations

from typing import Any
from xml.sax.saxutils import escape

HEADER = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
    '<plist version="1.0">\n'
)
INDENT = "\t"


def dumps(value: Any) -> bytes:
    lines: list[str] = []
    write(value, 0, lines)
    return (HEADER + "\n".join(lines) + "\n</plist>\n").encode("utf-8")


def write(value: Any, depth: int, lines: list[str]) -> None:
    pad = INDENT * depth
    if isinstance(value, bool):
        lines.append(f"{pad}<{'true' if value else 'false'}/>")
    elif isinstance(value, int):
        lines.append(f"{pad}<integer>{value}</integer>")
    elif isinstance(value, float):
        lines.append(f"{pad}<real>{real(value)}</real>")
    elif isinstance(value, str):
        lines.append(f"{pad}<string>{escape(value)}</string>")
    elif isinstance(value, dict):
        lines.append(f"{pad}<dict>")
        for key, member in value.items():
            lines.append(f"{pad}{INDENT}<key>{escape(str(key))}</key>")
            write(member, depth + 1, lines)
        lines.append(f"{pad}</dict>")
    elif isinstance(value, list):
        lines.append(f"{pad}<array>")
        for member in value:
            write(member, depth + 1, lines)
        lines.append(f"{pad}</array>")
    else:
        raise TypeError(f"a property list cannot hold {type(value).__name__}")


def real(value: float) -> str:
    """Shortest round-trip form, always with a decimal point ("1.0", "0.25")."""
    text = repr(float(value))
    return text if any(c in text for c in ".en") else text + ".0"
