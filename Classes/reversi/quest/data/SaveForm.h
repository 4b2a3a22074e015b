#pragma once
// The battle save's packing of the quest values: records as the arrays of their columns, lists as arrays,
// maps with unsigned keys. Texts are packed in the old raw forms (fixraw, raw 16, raw 32), so a saved set
// reads back on every version of the game; both raw and str forms are read.
#include <msgpack.hpp>

#include <map>
#include <string>
#include <vector>

namespace reversi::quest::data::saveform {

using Packer = msgpack::v1::packer<msgpack::v1::sbuffer>;

inline void packText(Packer& packer, const std::string& text) {
    packer.pack_v4raw(static_cast<uint32_t>(text.size()));
    packer.pack_v4raw_body(text.data(), static_cast<uint32_t>(text.size()));
}

// The elements of an array; throws msgpack::type_error for anything else or fewer than `least` elements.
inline const msgpack::object_array& arrayOf(const msgpack::object& object, uint32_t least = 0) {
    if (object.type != msgpack::type::ARRAY || object.via.array.size < least) throw msgpack::type_error();
    return object.via.array;
}

inline std::string textOf(const msgpack::object& object) {
    if (object.type != msgpack::type::STR && object.type != msgpack::type::BIN) throw msgpack::type_error();
    return object.as<std::string>();
}

template <class Record>
void packList(Packer& packer, const std::vector<Record>& list) {
    packer.pack_array(static_cast<uint32_t>(list.size()));
    for (const Record& record : list) record.msgpack_pack(packer);
}

template <class Record>
std::vector<Record> unpackList(const msgpack::object& object) {
    const msgpack::object_array& array = arrayOf(object);
    std::vector<Record> list(array.size);
    for (uint32_t i = 0; i < array.size; ++i) list[i].msgpack_unpack(array.ptr[i]);
    return list;
}

template <class Value, class PackValue>
void packMap(Packer& packer, const std::map<unsigned, Value>& map, PackValue packValue) {
    packer.pack_map(static_cast<uint32_t>(map.size()));
    for (const auto& [key, value] : map) {
        packer.pack_uint32(key);
        packValue(packer, value);
    }
}

template <class Value, class UnpackValue>
std::map<unsigned, Value> unpackMap(const msgpack::object& object, UnpackValue unpackValue) {
    if (object.type != msgpack::type::MAP) throw msgpack::type_error();
    std::map<unsigned, Value> map;
    for (uint32_t i = 0; i < object.via.map.size; ++i) {
        const msgpack::object_kv& entry = object.via.map.ptr[i];
        map[entry.key.as<unsigned>()] = unpackValue(entry.val);
    }
    return map;
}

} // namespace reversi::quest::data::saveform
