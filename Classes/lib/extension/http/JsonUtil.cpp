/*
 * Parses a JSON body once, in the constructor, and answers each later question from the parsed
 * document. The key methods go through top(), so a body that is not an object behaves like an
 * object without keys.
 */
#include "lib/extension/http/JsonUtil.h"

#include "engine/net/HttpResponse.h"

#include <stdexcept>

namespace lib::extension::http {

namespace {
// top() returns a reference, so its fallback has to outlive the call.
const picojson::object EMPTY;
}

JsonUtil::JsonUtil(engine::network::HttpResponse* response) : body(createResponseBodyStringFromResponse(response)) {
    // A syntax error is not reported: the document keeps what was built before it. A number beyond the range
    // of a double, which the library throws for, leaves nothing.
    std::string error;
    try {
        picojson::parse(document, body.begin(), body.end(), &error);
    } catch (const std::overflow_error&) {
        document = picojson::value();
    }
}

std::string JsonUtil::createResponseBodyStringFromResponse(engine::network::HttpResponse* response) {
    const std::vector<char>& data = response->responseData();
    return std::string(data.begin(), data.end());
}

const picojson::object& JsonUtil::top() const {
    return document.is<picojson::object>() ? document.get<picojson::object>() : EMPTY;
}

bool JsonUtil::existKey(const char* key, ...) const { return top().count(key) != 0; }

std::vector<std::string> JsonUtil::getKeyArray() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : top()) keys.push_back(key);
    return keys;
}

std::string JsonUtil::getKey() const {
    const picojson::object& object = top();
    // Keys are in byte order, not body order: {"status":1,"data":2} is held as data, status and
    // gives "status".
    if (object.size() < 2) return "";
    return std::next(object.begin())->first;
}

// Returns a copy. A key that holds another type makes picojson throw std::runtime_error.
picojson::object JsonUtil::getObject(const char* key) const { return top().at(key).get<picojson::object>(); }

picojson::array JsonUtil::getArray(const char* key) const { return top().at(key).get<picojson::array>(); }

bool JsonUtil::isArray(const char* key) const { return top().at(key).is<picojson::array>(); }

} // namespace lib::extension::http
