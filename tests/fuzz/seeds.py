#!/usr/bin/python3
"""Writes the starting inputs of the fuzzers whose formats have no files among the test data.

    seeds.py OUT ASSETS

OUT/<fuzzer>/ receives small files of the fuzzer's format: answers and save slots packed from the record
columns of Classes/lib/orm/Tables.def, socket messages and server calls as the game sends them. The record,
zip, stage and font fuzzers start from the packaged sample assets in ASSETS (their records, download
packages, layouts, component lists and bitmap fonts).
"""
import json
import pathlib
import shutil
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLES = ROOT / "Classes" / "lib" / "orm" / "Tables.def"
SAMPLE_TIME = "2015-06-01 12:00:00"
SAMPLE_SECONDS = 1433127600


def pack(value):
    """MessagePack of None, bool, int, str, bytes, list and dict (keys in the order given)."""
    if value is None:
        return b"\xc0"
    if value is True:
        return b"\xc3"
    if value is False:
        return b"\xc2"
    if isinstance(value, int):
        if 0 <= value < 128:
            return bytes([value])
        if -32 <= value < 0:
            return struct.pack("b", value)
        return b"\xd3" + struct.pack(">q", value) if value < 0 else b"\xcf" + struct.pack(">Q", value)
    if isinstance(value, str):
        data = value.encode()
        return (bytes([0xA0 | len(data)]) if len(data) < 32 else b"\xda" + struct.pack(">H", len(data))) + data
    if isinstance(value, bytes):
        return b"\xc4" + bytes([len(value)]) + value
    if isinstance(value, list):
        head = bytes([0x90 | len(value)]) if len(value) < 16 else b"\xdc" + struct.pack(">H", len(value))
        return head + b"".join(pack(each) for each in value)
    if isinstance(value, dict):
        head = bytes([0x80 | len(value)]) if len(value) < 16 else b"\xde" + struct.pack(">H", len(value))
        return head + b"".join(pack(k) + pack(v) for k, v in value.items())
    raise TypeError(value)


def read_tables():
    """Column types of every table, in wire order; "like" tables take their model's columns."""
    tables, current = {}, None
    for line in TABLES.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        words = line.split()
        if not line.startswith(" "):
            current = words[0]
            tables[current] = list(tables[words[words.index("like") + 1]]) if "like" in words else []
        else:
            tables[current].append(words[0])
    return tables


def row(columns, save_form, number=1):
    """A row of plausible values: times as text (answers) or seconds (saves), flags as booleans."""
    cells = []
    for kind in columns:
        if kind == "text":
            cells.append("name")
        elif kind == "time":
            cells.append(SAMPLE_SECONDS if save_form else SAMPLE_TIME)
        elif kind == "flag":
            cells.append(True)
        elif kind == "u32list":
            cells.append([1, 2])
        else:
            cells.append(number)
    return cells


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def answers(out, tables):
    error = row(tables["v_exception_info"], False, 0)
    for name in ("v_player_main", "t_player_session", "m_service_setting", "v_player_unit", "t_player_deck",
                 "v_treasure", "v_floor"):
        if name in tables:
            write(out, name, pack({"v_exception_info": [error], name: [row(tables[name], False, n) for n in (1, 2)]}))
    write(out, "error", pack({"v_exception_info": [[101, "message"] + error[2:]]}))
    write(out, "json", json.dumps({"v_exception_info": [{"error_code": 0}], "m_const_main": [{"const_key": "a"}]}))
    write(out, "headers", "HTTP/1.1 200 OK\r\nsignature: 0123abcd\r\nContent-Type: application/x-msgpack\r\n\r\n")


def saves(out, tables):
    # The first byte picks the file, in the save fuzzer's order.
    list_file, prepare, decks, units, multi_units, normal_mode, result = range(7)
    base = "cache/data/1/1/"
    slots = {slot: [base, "p_%04d.dat" % slot, "a"] for slot in range(1, 18)}
    write(out, "list", bytes([list_file]) + pack(["3", slots]))
    write(out, "prepare", bytes([prepare]) + pack([1, 2, [1, 1, True], 3, "room"]))
    write(out, "decks", bytes([decks]) + pack([row(tables["t_player_deck"], True, n) for n in (1, 2)]))
    write(out, "units", bytes([units]) + pack([row(tables["v_player_unit"], True, n) for n in (1, 2, 3)]))
    write(out, "multi-units", bytes([multi_units]) + pack([row(tables["v_player_multiplay_unit"], True, n)
                                                           for n in (1, 2, 3, 4)]))
    treasures = [row(tables["v_treasure"], True, 2)]
    write(out, "normal-mode", bytes([normal_mode]) + pack([[2, 1, True], treasures, 2, 3, [2, 1], 1]))
    write(out, "result", bytes([result]) + pack([[1, 2, 3], [1, 100, 2], "", 1, True]))


def sockets(out):
    messages = {
        "room": {"status": 1, "method": 1002, "room_id": "r1", "players": [{"id": 7, "name": "a", "unit": [1],
                                                                              "level": [1]}]},
        "turn": {"status": 1, "method": 3001, "task_id": 29, "turn_player_id": 7, "number_of_group": 1},
        "put": {"status": 1, "method": 4000, "t_player_main_id": 7, "select_x": 3, "select_y": 4, "send_turn": 2},
        "beat": {"status": 1, "method": 8002, "chain": [[7, 3], [8, 1]], "target_number_of_group": 2},
        "synchro": {"status": 1, "method": 7001, "connection": [[7, True], [8, False]]},
        "refused": {"status": 0, "error_code": 12},
    }
    for name, message in messages.items():
        write(out, name, json.dumps(message))


def server_calls(out):
    # The first byte picks the road, in the server fuzzer's order.
    pre_session, session, unsigned, socket, socket_as_player, form, http = range(7)
    calls = [line.split('"')[1] for path in (ROOT / "host" / "server" / "api").glob("*.cpp")
             for line in path.read_text().splitlines() if 'router.add("' in line]
    for category in sorted(set(calls)):
        name = category.replace("/", "-")
        write(out, "session-" + name, bytes([session]) + (category + "\ndeck_id=1&t_player_unit_id=1&").encode())
    for category in ("service/initialize", "service/start"):
        write(out, "pre-" + category.replace("/", "-"), bytes([pre_session]) + (category + "\nuiid=0&").encode())
    write(out, "unsigned", bytes([unsigned]) + b"player/main/rename\nuiid=0&nick_name=a%26b&")
    write(out, "form", bytes([form]) + b"uiid=1&a=%25%2B&b=&")
    body = b"uiid=0&token_uuid=&thankyou=1&"
    write(out, "http-post", bytes([http]) + b"POST /service/start HTTP/1.1\r\nHost: a\r\ncrypt: 00\r\n"
          b"Content-Length: %d\r\n\r\n" % len(body) + body)
    write(out, "http-content", bytes([http]) + b"GET /contents/download/quest_1.zip HTTP/1.1\r\nHost: a\r\n\r\n")
    write(out, "http-socket", bytes([http]) + b"GET /ws HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\n"
          b"Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"
          b"\x81\x85\x00\x00\x00\x00hello")
    room = "\n".join(json.dumps(message) for message in (
        {"method": 1001, "stage_id": 1, "multi_play_type": 1, "deck_id": 1, "nick_name": "a"},
        {"method": 1007, "room_id": "r1"},
        {"method": 4000, "select_x": 3, "select_y": 4, "send_turn": 1},
        {"method": 3000, "task_id": 29},
    ))
    write(out, "socket-room", bytes([socket_as_player]) + room.encode())
    write(out, "socket-stranger", bytes([socket]) + json.dumps({"method": 1001, "uiid": "x",
                                                                 "t_player_main_id": 9}).encode())


def copy_assets(out, assets):
    """Real files of the packaged assets: a few records of each table, the packages, layouts and lists."""
    for table in sorted((assets / "master_data").glob("*")):
        for record in sorted(table.glob("*.dat"))[:3]:
            shutil.copy(record, (out / "record").joinpath(table.name + "-" + record.name))
    for package in sorted((assets / "download").glob("*.zip")):
        shutil.copy(package, out / "zip" / package.name)
    stage_files = sorted(assets.glob("tilemap/**/*.tmx"))[:40] + sorted(assets.glob("tilemap/**/tmx_component.plist"))
    for number, path in enumerate(stage_files):
        shutil.copy(path, out / "stage" / ("%03d-%s" % (number, path.name)))
    for number, path in enumerate(sorted(assets.glob("**/*.fnt"))):
        shutil.copy(path, out / "fnt" / ("%03d-%s" % (number, path.name)))


def main():
    out, assets = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for name in ("answer", "save", "socket", "server", "record", "zip", "stage", "fnt"):
        shutil.rmtree(out / name, ignore_errors=True)
        (out / name).mkdir(parents=True)
    tables = read_tables()
    answers(out / "answer", tables)
    saves(out / "save", tables)
    sockets(out / "socket")
    server_calls(out / "server")
    copy_assets(out, assets)


if __name__ == "__main__":
    main()
