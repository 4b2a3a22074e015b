#pragma once
// The one implementation of every record form, driven by a table's column list. The generated
// record classes forward to it; nothing else needs to.
#include "lib/orm/BaseOrm.h"

#include <string>
#include <string_view>
#include <vector>

namespace lib::orm::codec {

// The MessagePack row: an array of at least as many elements as the table has columns. Each record
// class reads its columns in wire order through a cursor, one typed call per column, which keeps
// the server's rows fast to ingest. A call throws msgpack::type_error when its element is missing
// or refused; the columns before it keep their new values.
const msgpack::v1::object_array& rowElements(const msgpack::v1::object& row);

class RowCursor {
public:
    explicit RowCursor(const msgpack::v1::object_array& elements);

    void u32(unsigned int& column);
    void s32(int& column);
    void u64(unsigned long long& column);
    void s64(long long& column);
    void time(long long& column);
    void text(std::string& column);
    void flag(bool& column);
    void u32list(std::vector<unsigned int>& column);

private:
    const msgpack::v1::object& next();

    const msgpack::v1::object* next_;
    const msgpack::v1::object* end_;
};

// The JSON object: each column from the key of its name. A missing key or a value of another kind
// leaves the column as it was. Tables without the JSON form read nothing. Always true.
bool readJson(BaseOrm& record, const TableSchema& schema, const std::map<std::string, picojson::value>& object);

// The local record file of row `id` below the writable folder, used only when its ".key" sidecar
// holds the file's digest. False, without a log line, when the file is missing, refused or does not
// convert; it throws nothing.
bool readLocalRecord(BaseOrm& record, const TableSchema& schema, std::string_view table, unsigned long long id);

// The row packed with times as local-zone text and flags as booleans, into a new array owned by
// the caller (delete[]).
void packRow(const BaseOrm& record, const TableSchema& schema, unsigned char** data, unsigned int* size);

// The battle save's array form: times as integers of seconds, flags as booleans. Reading takes as
// many leading columns as the array holds and throws msgpack::type_error on a refused element.
void packSave(const BaseOrm& record, const TableSchema& schema, msgpack::v1::packer<msgpack::v1::sbuffer>& packer);
void unpackSave(BaseOrm& record, const TableSchema& schema, const msgpack::v2::object& object);

} // namespace lib::orm::codec
