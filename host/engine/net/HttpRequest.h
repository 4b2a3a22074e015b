#pragma once
// One HTTP request as the game builds it: URL, method, header lines, body, a tag and user data, and the
// callback that receives the response on the main thread.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class E_Type { Get = 0, Post = 1, Put = 2, Delete = 3, Unknown = 4 };
    using ResponseCallback = Callback<void(HttpClient*, HttpResponse*)>;

    static HttpRequest* create();
    bool init() { return true; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(E_Type type) { type_ = type; }
    E_Type getRequestType() const { return type_; }
    // Whole header lines, "Name:value" or "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // The body: `length` bytes, any values. The stored copy is followed by a NUL byte that the length does
    // not count, so that a text body can be read as a C string.
    void setRequestData(const char* data, std::size_t length);
    const char* getRequestData() const { return data_.data(); }
    std::size_t getRequestDataSize() const { return data_.size() - 1; }

    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return callback_; }

    HttpRequest();

protected:
    ~HttpRequest() override;

private:
    std::string url_;
    E_Type type_ = E_Type::Unknown;
    std::vector<std::string> headers_;
    std::vector<char> data_{'\0'};
    std::string tag_;
    void* userData_ = nullptr;
    ResponseCallback callback_;
};

} // namespace engine::network
