#include "engine/net/HttpResponse.h"

namespace engine::network {

namespace {
constexpr long FIRST_SUCCESS = 200;
constexpr long FIRST_REDIRECT = 300;
} // namespace

HttpResponse::HttpResponse() = default;
HttpResponse::~HttpResponse() = default;

HttpResponse* HttpResponse::create(HttpRequest* request) { return makeAutoreleased<HttpResponse>(request); }

bool HttpResponse::init(HttpRequest* request) {
    request_ = request;
    return true;
}

bool HttpResponse::isSucceed() const {
    return transferCode_ == 0 && responseCode_ >= FIRST_SUCCESS && responseCode_ < FIRST_REDIRECT;
}

} // namespace engine::network
