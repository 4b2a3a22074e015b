#!/usr/bin/env python3
"""Checks that includes point one way.

    scene -> battle -> data services and console -> lib and platform -> engine

The game (Classes/) never includes the device side, the servers or the program (host/device, host/server,
host/app) nor SDL or GL; the engine never includes the game. The few upward calls that the game needs are
listed in ALLOWED_UPWARD, each in a .cpp file.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
PLATFORM_HEADERS = re.compile(r"^(SDL2?/|SDL[_.]|GLES|EGL/|GL/)")

# Rank of each layer inside Classes/: a file may include its own rank or lower ranks.
def game_rank(path):
    parts = path.parts
    if parts[0] == "lib" or parts[0] == "platform":
        return 1
    if parts[0] == "reversi":
        if len(parts) > 1 and parts[1] == "scene":
            return 4
        if len(parts) > 1 and parts[1] == "battle":
            return 3
        return 2
    return 0

# (including file, included file) pairs of upward calls that the design allows, by prefix.
ALLOWED_UPWARD = [
    # The request pipeline tells the data services of new records, and shows its error dialogs.
    ("lib/orm/GameDataManager.cpp", "reversi/"),
    ("lib/NetworkError.cpp", "reversi/scene/"),
    ("lib/NetworkError.cpp", "reversi/background/"),
    # The content download client shows its error dialog.
    ("reversi/cdn/CdnError.cpp", "reversi/scene/"),
    # Start-up runs the first scene.
    ("AppDelegate.cpp", ""),
]


def check(root):
    problems = []
    classes = root / "Classes"
    host = root / "host"
    for source in sorted(list(classes.rglob("*.h")) + list(classes.rglob("*.cpp"))):
        relative = source.relative_to(classes)
        for included in INCLUDE.findall(source.read_text(errors="replace")):
            where = f"Classes/{relative}: {included}"
            if PLATFORM_HEADERS.match(included):
                problems.append(f"{where}: SDL and GL belong below host/")
            elif included.split("/")[0] in ("device", "server", "app"):
                problems.append(f"{where}: the game never includes host/{included.split('/')[0]}")
            elif (classes / included).exists():
                target = Path(included)
                if game_rank(target) > game_rank(relative) and not allowed(relative, target):
                    problems.append(f"{where}: includes point down, never up")
    for source in sorted(list((host / "engine").rglob("*.h")) + list((host / "engine").rglob("*.cpp"))):
        relative = source.relative_to(host)
        for included in INCLUDE.findall(source.read_text(errors="replace")):
            top = included.split("/")[0]
            if top in ("device", "server", "app") or (classes / included).exists() and top != "engine":
                problems.append(f"host/{relative}: {included}: the engine knows nothing of the game or the hosts")
    return problems


def allowed(source, target):
    return source.suffix == ".cpp" and any(
        str(source).startswith(a) and str(target).startswith(b) for a, b in ALLOWED_UPWARD)


if __name__ == "__main__":
    found = check(Path(sys.argv[1] if len(sys.argv) > 1 else "."))
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
