#pragma once
// The top-level keys of a JSON response body. A body that does not parse keeps what the parser built
// before the error; a missing key throws std::out_of_range from the getters.
#include <picojson.h>

#include <string>
#include <vector>

namespace engine::network {
class HttpResponse;
}

namespace lib::extension::http {

class JsonUtil {
public:
    explicit JsonUtil(engine::network::HttpResponse* response);

    static std::string createResponseBodyStringFromResponse(engine::network::HttpResponse* response);
    bool existKey(const char* key, ...) const;
    // Ascending byte order.
    std::vector<std::string> getKeyArray() const;
    // The key after the first one in ascending order; "" when there is none.
    std::string getKey() const;
    picojson::object getObject(const char* key) const;
    picojson::array getArray(const char* key) const;
    bool isArray(const char* key) const;

private:
    const picojson::object& top() const;

    picojson::value document;
    std::string body;
};

} // namespace lib::extension::http
