#include "server/RequestHandler.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/URI.h>

#include <fstream>
#include <iterator>
#include <chrono>
#include <thread>

#include "server/web/WebPages.h"

namespace server {

namespace {

using Poco::Net::HTTPRequest;
using Poco::Net::HTTPResponse;
using Poco::Net::HTTPServerRequest;
using Poco::Net::HTTPServerResponse;

constexpr std::string_view CONTENT_PREFIX = "/contents/";
constexpr std::string_view SOCKET_PATH = "/ws";
// Far above any form the client sends; a larger body is refused.
constexpr std::streamsize MAX_BODY_BYTES = 64 * 1024;
// An oversized body up to this size is read and dropped, so that the sender still gets its answer
// instead of a reset connection; beyond it the connection is simply cut.
constexpr std::streamsize DRAIN_BYTES = 1024 * 1024;
constexpr const char* SIGNATURE_HEADER = "signature";
constexpr const char* CRYPT_HEADER = "crypt";
constexpr const char* MESSAGEPACK_TYPE = "application/x-msgpack";

void sendText(HTTPServerResponse& response, HTTPResponse::HTTPStatus status, const std::string& text) {
    response.setStatusAndReason(status);
    response.setContentType("text/plain");
    response.sendBuffer(text.data(), text.size());
}

// Reads at most one byte more than allowed, so that an oversized body is seen without keeping it.
std::optional<std::string> readBody(HTTPServerRequest& request) {
    std::string body(static_cast<std::size_t>(MAX_BODY_BYTES + 1), '\0');
    if (!request.hasContentLength() || request.getContentLength64() <= MAX_BODY_BYTES) {
        request.stream().read(body.data(), MAX_BODY_BYTES + 1);
        body.resize(static_cast<std::size_t>(request.stream().gcount()));
        if (static_cast<std::streamsize>(body.size()) <= MAX_BODY_BYTES) return body;
    }
    request.stream().ignore(DRAIN_BYTES);
    return std::nullopt;
}

class ApiHandler : public Poco::Net::HTTPRequestHandler {
public:
    ApiHandler(ApiEndpoint& api, Control& control) : api_(api), control_(control) {}

    void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override {
        const std::string category = Poco::URI(request.getURI()).getPath().substr(1);
        const AnswerFault fault = control_.takeAnswerFault();
        if (fault.unreachable) {
            response.setKeepAlive(false);
            static_cast<Poco::Net::HTTPServerRequestImpl&>(request).socket().shutdown();
            return;
        }
        const std::optional<std::string> body = readBody(request);
        if (fault.serverError) return sendText(response, HTTPResponse::HTTP_INTERNAL_SERVER_ERROR, "server error\n");
        ApiReply reply =
            body ? api_.handle(category, *body, request.get(CRYPT_HEADER, "")) : api_.refuse(E_ErrorCode::BodyTooLarge);
        // What is left of an oversized body is never read: the connection ends with this answer.
        if (!body) response.setKeepAlive(false);
        if (fault.delay.count() > 0) std::this_thread::sleep_for(fault.delay);
        if (fault.drop) {
            // The call has been carried out; its answer is lost on the way, as on a broken connection.
            response.setKeepAlive(false);
            static_cast<Poco::Net::HTTPServerRequestImpl&>(request).socket().shutdown();
            return;
        }
        if (fault.corrupt && !reply.body.empty()) reply.body.back() = static_cast<char>(~reply.body.back());
        response.setStatusAndReason(HTTPResponse::HTTP_OK);
        response.setContentType(MESSAGEPACK_TYPE);
        response.set(SIGNATURE_HEADER, reply.signature);
        if (!body) response.setKeepAlive(false); // the unread rest of the body would be taken for a request
        response.sendBuffer(reply.body.data(), reply.body.size());
    }

private:
    ApiEndpoint& api_;
    Control& control_;
};

class ContentHandler : public Poco::Net::HTTPRequestHandler {
public:
    ContentHandler(const content::ContentFolder& content, Control& control) : content_(content), control_(control) {}

    void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override {
        if (const std::chrono::milliseconds delay = control_.contentDelay(); delay.count() > 0)
            std::this_thread::sleep_for(delay);
        const std::string path = Poco::URI(request.getURI()).getPath();
        const auto file = content_.resolve(std::string_view(path).substr(CONTENT_PREFIX.size()));
        if (!file) return sendText(response, HTTPResponse::HTTP_NOT_FOUND, "no such content file\n");
        std::ifstream stream(*file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        if (control_.takeContentFault() && !bytes.empty()) bytes.back() = static_cast<char>(~bytes.back());
        response.setStatusAndReason(HTTPResponse::HTTP_OK);
        response.setContentType("application/octet-stream");
        response.sendBuffer(bytes.data(), bytes.size());
    }

private:
    const content::ContentFolder& content_;
    Control& control_;
};

// The web view's pages; the view posts the player's identifiers with them, which no page needs.
class WebPageHandler : public Poco::Net::HTTPRequestHandler {
public:
    void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override {
        request.stream().ignore(MAX_BODY_BYTES);
        const std::optional<std::string> page = web::pageAt(Poco::URI(request.getURI()).getPath());
        if (!page) return sendText(response, HTTPResponse::HTTP_NOT_FOUND, "no such page\n");
        response.setStatusAndReason(HTTPResponse::HTTP_OK);
        response.setContentType("text/html; charset=utf-8");
        response.sendBuffer(page->data(), page->size());
    }
};

class NotFoundHandler : public Poco::Net::HTTPRequestHandler {
public:
    void handleRequest(HTTPServerRequest&, HTTPServerResponse& response) override {
        sendText(response, HTTPResponse::HTTP_NOT_FOUND, "nothing is served here\n");
    }
};

} // namespace

Poco::Net::HTTPRequestHandler* RequestHandlerFactory::createRequestHandler(const HTTPServerRequest& request) {
    std::string path;
    try {
        path = Poco::URI(request.getURI()).getPath();
    } catch (const Poco::SyntaxException&) {
        return new NotFoundHandler;
    }
    if (request.getMethod() == HTTPRequest::HTTP_GET && path.starts_with(CONTENT_PREFIX))
        return new ContentHandler(content_, control_);
    if (path.starts_with(web::PAGE_PREFIX)) return new WebPageHandler;
    if (request.getMethod() == HTTPRequest::HTTP_POST && path.size() > 1) return new ApiHandler(api_, control_);
    if (request.getMethod() == HTTPRequest::HTTP_GET && path == SOCKET_PATH) return socket_.createHandler();
    return new NotFoundHandler;
}

} // namespace server
