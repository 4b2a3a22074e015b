#pragma once
// Sorts HTTP requests: POST at "/" + category to the API, GET below "/contents/" to the content files, GET
// "/ws" to the multiplayer socket.
#include <Poco/Net/HTTPRequestHandlerFactory.h>

#include "server/ApiEndpoint.h"
#include "server/Control.h"
#include "server/content/ContentFolder.h"
#include "server/rooms/SocketEndpoint.h"

namespace server {

class RequestHandlerFactory : public Poco::Net::HTTPRequestHandlerFactory {
public:
    RequestHandlerFactory(ApiEndpoint& api, const content::ContentFolder& content, Control& control,
                          rooms::SocketEndpoint& socket)
        : api_(api), content_(content), control_(control), socket_(socket) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest& request) override;

private:
    ApiEndpoint& api_;
    const content::ContentFolder& content_;
    Control& control_;
    rooms::SocketEndpoint& socket_;
};

} // namespace server
