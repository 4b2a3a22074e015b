/*
 * Unpacks a MessagePack body once and serves its top-level values by key. The entries are shallow
 * objects whose strings, arrays and maps lie in the zone, so anything handed out by GetObject or
 * GetArray is valid only while this reader lives.
 */
#include "lib/extension/http/MessagePackUtil.h"

#include "engine/net/HttpResponse.h"
#include "lib/extension/util/UnpackLimit.h"

namespace lib::extension::http {

namespace {
constexpr std::size_t ZONE_CHUNK_SIZE = 8192;
}

MessagePackUtil::MessagePackUtil(engine::network::HttpResponse* response)
    : zone(std::make_unique<msgpack::zone>(ZONE_CHUNK_SIZE)) {
    const std::string body = createResponseBodyStringFromResponse(response);
    std::size_t offset = 0;
    bool referenced = false;
    // With no reference function given, msgpack-c copies strings and binary data into the zone, so
    // the objects survive the local `body`.
    const msgpack::object top = msgpack::unpack(*zone, body.data(), body.size(), offset, referenced, nullptr, nullptr,
                                                util::unpackLimit(body.size()));
    if (top.type != msgpack::type::MAP) throw msgpack::type_error();
    for (const msgpack::object_kv& pair : top.via.map) {
        std::string key;
        pair.key.convert(key);
        // emplace keeps the first value when the body repeats a key.
        entries.emplace(std::move(key), pair.val);
    }
}

std::string MessagePackUtil::createResponseBodyStringFromResponse(engine::network::HttpResponse* response) {
    const std::vector<char>& data = response->responseData();
    return std::string(data.begin(), data.end());
}

std::vector<std::string> MessagePackUtil::GetKeyArray() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) keys.push_back(key);
    return keys;
}

msgpack::object MessagePackUtil::GetObject(const char* key) { return entries[key]; }

msgpack::object_array MessagePackUtil::GetArray(const char* key) {
    const msgpack::object& value = entries[key];
    if (value.type != msgpack::type::ARRAY) return msgpack::object_array{0, nullptr};
    return value.via.array;
}

// A key sent with a nil value counts as absent, just like one that an earlier lookup added.
bool MessagePackUtil::ExistKey(const char* key) { return entries[key].type != msgpack::type::NIL; }

bool MessagePackUtil::IsArray(const char* key) { return entries[key].type == msgpack::type::ARRAY; }

} // namespace lib::extension::http
