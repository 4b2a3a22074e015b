// Packing records: the row form (which nothing in the game reads back: it writes flags as booleans
// and times in the device's zone, both of which the row reader refuses or shifts) and the battle
// save's array form, which the save reader takes back unchanged.
#include "lib/orm/ColumnField.h"
#include "lib/orm/RecordCodec.h"

#include <msgpack.hpp>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace lib::orm::codec {

namespace {

constexpr std::size_t PACK_BUFFER_START = 8192;
constexpr std::size_t TIME_TEXT_CAPACITY = 32;

using Packer = msgpack::packer<msgpack::sbuffer>;

// The two forms differ in times and texts.
enum class E_Form { Row, Save };

// The save form keeps texts as raw (fixraw, raw 16, raw 32), as earlier save files were written; the row
// form uses the current string types.
void packText(Packer& packer, const std::string& text, E_Form form) {
    const auto size = static_cast<uint32_t>(text.size());
    if (form == E_Form::Save) {
        packer.pack_v4raw(size);
        packer.pack_v4raw_body(text.data(), size);
    } else {
        packer.pack_str(size);
        packer.pack_str_body(text.data(), size);
    }
}

std::string localTimeText(long long seconds) {
    const std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm fields{};
    char text[TIME_TEXT_CAPACITY] = {};
    if (localtime_r(&instant, &fields) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
    return text;
}

// Everything but times and texts packs alike in both forms.
void packColumn(Packer& packer, const BaseOrm& record, const Column& column, E_Form form) {
    switch (column.type) {
    case ColumnType::U32: packer.pack_uint32(field<unsigned int>(record, column)); return;
    case ColumnType::S32: packer.pack_int32(field<int>(record, column)); return;
    case ColumnType::U64: packer.pack_uint64(field<unsigned long long>(record, column)); return;
    case ColumnType::S64: packer.pack_int64(field<long long>(record, column)); return;
    case ColumnType::Time:
        if (form == E_Form::Row)
            packText(packer, localTimeText(field<long long>(record, column)), form);
        else
            packer.pack_int64(field<long long>(record, column));
        return;
    case ColumnType::Text: packText(packer, field<std::string>(record, column), form); return;
    case ColumnType::Flag:
        if (field<bool>(record, column))
            packer.pack_true();
        else
            packer.pack_false();
        return;
    case ColumnType::U32List: {
        const auto& list = field<std::vector<unsigned int>>(record, column);
        packer.pack_array(static_cast<uint32_t>(list.size()));
        for (unsigned int value : list) packer.pack_uint32(value);
        return;
    }
    }
}

void packColumns(Packer& packer, const BaseOrm& record, const TableSchema& schema, E_Form form) {
    packer.pack_array(static_cast<uint32_t>(schema.columns.size()));
    for (const Column& column : schema.columns) packColumn(packer, record, column, form);
}

} // namespace

void packRow(const BaseOrm& record, const TableSchema& schema, unsigned char** data, unsigned int* size) {
    msgpack::sbuffer buffer(PACK_BUFFER_START);
    Packer packer(buffer);
    packColumns(packer, record, schema, E_Form::Row);
    *size = static_cast<unsigned int>(buffer.size());
    *data = new unsigned char[buffer.size()];
    std::memcpy(*data, buffer.data(), buffer.size());
}

void packSave(const BaseOrm& record, const TableSchema& schema, msgpack::v1::packer<msgpack::v1::sbuffer>& packer) {
    packColumns(packer, record, schema, E_Form::Save);
}

} // namespace lib::orm::codec
