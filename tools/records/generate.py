#!/usr/bin/env python3
"""Writes the record classes of the server's tables from their declarations.

    generate.py TABLES.def OUTDIR        writes OUTDIR/lib/orm/<Class>.h and .cpp and the table list
    generate.py TABLES.def --list        prints the .cpp files it would write, one a line

Each class holds its columns as typed members with inline accessors. A server row is read by one typed
cursor call per column, in wire order (rows are many, so no loop over a column list); the other forms
and the record file go through the shared codec, which walks the class's column list.
"""
import re
import sys
from pathlib import Path

# type word -> (C++ type, column type of the codec, default initialiser)
TYPES = {
    "u32": ("unsigned int", "U32", "0"),
    "s32": ("int", "S32", "0"),
    "u64": ("unsigned long long", "U64", "0"),
    "s64": ("long long", "S64", "0"),
    "time": ("long long", "Time", "0"),
    "text": ("std::string", "Text", ""),
    "flag": ("bool", "Flag", "false"),
    "u32list": ("std::vector<unsigned int>", "U32List", ""),
}
BY_VALUE = {"text", "u32list"}
FORMS = {"json", "save"}


class Table:
    def __init__(self, name, forms, like):
        self.name, self.forms, self.like, self.columns = name, forms, like, []

    @property
    def cls(self):
        return upper_camel(self.name)


def upper_camel(name):
    return "".join(part[:1].upper() + part[1:] for part in name.split("_"))


def lower_camel(name):
    text = upper_camel(name)
    return text[:1].lower() + text[1:]


def getter(column, word):
    if word != "flag":
        return "get" + upper_camel(column)
    if column.startswith("is_"):
        return "is" + upper_camel(column[3:])
    return lower_camel(column)


def parse(path):
    tables, current = [], None
    for number, raw in enumerate(Path(path).read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        words = line.split()
        if not raw[0].isspace():
            like = None
            if "like" in words:
                at = words.index("like")
                like, words = words[at + 1], words[:at] + words[at + 2 :]
            forms = set(words[1:])
            if not forms <= FORMS:
                sys.exit(f"{path}:{number}: unknown form in {sorted(forms - FORMS)}")
            current = Table(words[0], forms, like)
            tables.append(current)
        elif current is None or len(words) != 2 or words[0] not in TYPES:
            sys.exit(f"{path}:{number}: expected 'type column' inside a table")
        else:
            current.columns.append((words[0], words[1]))
    named = {table.name: table for table in tables}
    for table in tables:
        if table.like:
            table.columns = list(named[table.like].columns)
        if not table.columns or len({c for _, c in table.columns}) != len(table.columns):
            sys.exit(f"{path}: table {table.name} has no columns or a repeated one")
    return tables


def member(column):
    return lower_camel(column) + "_"


def header(table):
    out = [
        "#pragma once",
        f"// The record of the table {table.name}. Generated from Classes/lib/orm/Tables.def: edit that file.",
        '#include "lib/orm/BaseOrm.h"',
        "",
        "#include <string>",
        "#include <string_view>",
        "#include <vector>",
        "",
        "namespace lib::orm {",
        "",
        f"class {table.cls} : public BaseOrm {{",
        "public:",
        f'    static constexpr std::string_view TABLE_NAME = "{table.name}";',
        "",
        f"    {table.cls}();",
        "    // Loads the local record file of the row; a missing or refused file leaves the defaults.",
        f"    explicit {table.cls}(const unsigned long long& id);",
        f"    {table.cls}(const {table.cls}&) = default;",
        f"    {table.cls}& operator=(const {table.cls}&) = default;",
        f"    ~{table.cls}() override;",
        "",
        "    // Sets the table name and every column to its default.",
        "    void init();",
        "    bool changeDataMessagePack(const msgpack::v1::object& row) override;",
        "    bool changeDataMessagePackArray(const msgpack::v1::object_array& elements);",
        "    bool changeDataJson(std::map<std::string, picojson::value> object) override;",
        "    bool changeDataFromLocalData(const unsigned long long& id);",
        "    void createMessagePack(unsigned char** data, unsigned int* size) const override;",
    ]
    if "save" in table.forms:
        out += [
            "    // The battle save's array form.",
            "    void msgpack_pack(msgpack::v1::packer<msgpack::v1::sbuffer>& packer) const;",
            "    void msgpack_unpack(const msgpack::v2::object& object);",
        ]
    out += [
        "    static const TableSchema& schema();",
        "",
    ]
    for word, column in table.columns:
        cpp = TYPES[word][0]
        arg = f"const {cpp}&" if word in BY_VALUE else cpp
        out.append(f"    {cpp} {getter(column, word)}() const {{ return {member(column)}; }}")
        out.append(f"    void set{upper_camel(column)}({arg} value) {{ {member(column)} = value; }}")
    out += ["", "private:", "    std::string_view tableName_;"]
    for word, column in table.columns:
        cpp, _, default = TYPES[word]
        out.append(f"    {cpp} {member(column)}" + (f" = {default};" if default else ";"))
    out += ["};", "", "} // namespace lib::orm", ""]
    return "\n".join(out)


def source(table):
    c = table.cls
    columns = ",\n".join(
        f'        {{"{column}", ColumnType::{TYPES[word][1]}, '
        f"[](BaseOrm& r) -> void* {{ return &static_cast<{c}&>(r).{member(column)}; }}}}"
        for word, column in table.columns
    )
    resets = "\n".join(
        f"    {member(column)} = {TYPES[word][2] or '{}'};" for word, column in table.columns
    )
    reads = "\n".join(f"    row.{word}({member(column)});" for word, column in table.columns)
    json = "true" if "json" in table.forms else "false"
    save = "true" if "save" in table.forms else "false"
    out = f"""// Generated from Classes/lib/orm/Tables.def: edit that file.
#include "lib/orm/{c}.h"

#include "lib/orm/RecordCodec.h"

namespace lib::orm {{

{c}::{c}() {{ init(); }}

{c}::{c}(const unsigned long long& id) {{
    init();
    changeDataFromLocalData(id);
}}

{c}::~{c}() = default;

void {c}::init() {{
    tableName_ = TABLE_NAME;
{resets}
}}

const TableSchema& {c}::schema() {{
    static constexpr Column COLUMNS[] = {{
{columns},
    }};
    static constexpr TableSchema SCHEMA{{TABLE_NAME, COLUMNS, {json}, {save}}};
    return SCHEMA;
}}

bool {c}::changeDataMessagePack(const msgpack::v1::object& row) {{
    return changeDataMessagePackArray(codec::rowElements(row));
}}

bool {c}::changeDataMessagePackArray(const msgpack::v1::object_array& elements) {{
    codec::RowCursor row(elements);
{reads}
    return true;
}}

bool {c}::changeDataJson(std::map<std::string, picojson::value> object) {{
    return codec::readJson(*this, schema(), object);
}}

bool {c}::changeDataFromLocalData(const unsigned long long& id) {{
    return codec::readLocalRecord(*this, schema(), tableName_, id);
}}

void {c}::createMessagePack(unsigned char** data, unsigned int* size) const {{
    codec::packRow(*this, schema(), data, size);
}}
"""
    if "save" in table.forms:
        out += f"""
void {c}::msgpack_pack(msgpack::v1::packer<msgpack::v1::sbuffer>& packer) const {{ codec::packSave(*this, schema(), packer); }}

void {c}::msgpack_unpack(const msgpack::v2::object& object) {{ codec::unpackSave(*this, schema(), object); }}
"""
    out += "\n} // namespace lib::orm\n"
    return out


def table_list(tables):
    includes = "\n".join(f'#include "lib/orm/{t.cls}.h"' for t in tables)
    entries = "\n".join(f"        {{&{t.cls}::schema, &make<{t.cls}>}}," for t in tables)
    return f"""// Generated from Classes/lib/orm/Tables.def: edit that file.
#include "lib/orm/RecordTables.h"

{includes}

namespace lib::orm {{

namespace {{
template <class Record>
std::unique_ptr<BaseOrm> make() {{
    return std::make_unique<Record>();
}}
}} // namespace

std::span<const RecordTable> recordTables() {{
    static const RecordTable TABLES[] = {{
{entries}
    }};
    return TABLES;
}}

}} // namespace lib::orm
"""


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    tables = parse(argv[1])
    if argv[2] == "--list":
        print("\n".join(f"lib/orm/{t.cls}.cpp" for t in tables))
        print("lib/orm/RecordTables.cpp")
        return
    out = Path(argv[2]) / "lib" / "orm"
    for table in tables:
        write_if_changed(out / f"{table.cls}.h", header(table))
        write_if_changed(out / f"{table.cls}.cpp", source(table))
    write_if_changed(out / "RecordTables.cpp", table_list(tables))


if __name__ == "__main__":
    main(sys.argv)
