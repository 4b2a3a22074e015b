#pragma once
// Sorts HTTP requests: POST at "/" + category to the API, GET below "/contents/" to the content files.
#include <Poco/Net/HTTPRequestHandlerFactory.h>

#include "server/ApiEndpoint.h"
#include "server/Control.h"
#include "server/content/ContentFolder.h"

namespace server {

class RequestHandlerFactory : public Poco::Net::HTTPRequestHandlerFactory {
public:
    RequestHandlerFactory(ApiEndpoint& api, const content::ContentFolder& content, Control& control)
        : api_(api), content_(content), control_(control) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest& request) override;

private:
    ApiEndpoint& api_;
    const content::ContentFolder& content_;
    Control& control_;
};

} // namespace server
