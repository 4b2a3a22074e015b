#include "engine/net/HttpRequest.h"

namespace engine::network {

HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

HttpRequest* HttpRequest::create() { return makeAutoreleased<HttpRequest>(); }

void HttpRequest::setRequestData(const char* data, std::size_t length) {
    data_.assign(data, data + (data ? length : 0));
    data_.push_back('\0');
}

} // namespace engine::network
