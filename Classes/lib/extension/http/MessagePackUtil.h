#pragma once
// The top-level keys of a MessagePack response body. Construction throws msgpack-c's errors for a body
// that is cut short ("insufficient bytes"), malformed ("parse error") or not a map. Looking a key up adds
// it with a nil value, as the game's screens expect of this reader.
#include <msgpack.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::network {
class HttpResponse;
}

namespace lib::extension::http {

class MessagePackUtil {
public:
    explicit MessagePackUtil(engine::network::HttpResponse* response);

    static std::string createResponseBodyStringFromResponse(engine::network::HttpResponse* response);
    std::vector<std::string> GetKeyArray() const;
    int GetKey() const { return 0; }
    msgpack::object GetObject(const char* key);
    // The array under the key; empty for a missing key or one that holds no array.
    msgpack::object_array GetArray(const char* key);
    bool ExistKey(const char* key);
    bool IsArray(const char* key);

private:
    // The unpacked data the objects point into, kept as long as the reader.
    std::unique_ptr<msgpack::zone> zone;
    std::map<std::string, msgpack::object> entries;
};

} // namespace lib::extension::http
