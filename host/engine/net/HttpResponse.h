#pragma once
// What came back for a request: the HTTP status (-1 when no answer arrived), the transfer's own result
// (0 done; TRANSFER_NEVER_RAN until the transfer has run), the body bytes, the raw header text with its
// CR LF line ends, and a flag that the caller's signature check sets. Error statuses keep their headers
// and body. The response keeps its request alive.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpRequest.h"

namespace engine::network {

class HttpResponse : public Ref {
public:
    // The transfer code of a response whose transfer never ran (libcurl's last code of this kind).
    static constexpr int TRANSFER_NEVER_RAN = 89;
    static constexpr long NO_ANSWER = -1;

    static HttpResponse* create(HttpRequest* request);
    bool init(HttpRequest* request);

    HttpRequest* getHttpRequest() const { return request_; }
    long getResponseCode() const { return responseCode_; }
    int getTransferCode() const { return transferCode_; }
    // A 2xx status after a completed transfer.
    bool isSucceed() const;
    std::vector<char>* getResponseData() { return &data_; }
    const std::vector<char>& responseData() const { return data_; }
    // Every header line as received, each ended by CR LF, the status line first.
    std::vector<char>* getResponseHeader() { return &header_; }
    std::string getResponseHeaderText() const { return std::string(header_.begin(), header_.end()); }
    const std::string& getErrorBuffer() const { return error_; }

    void setSignatureValid(bool valid) { signatureValid_ = valid; }
    bool isSignatureValid() const { return signatureValid_; }

    // Filled in by the client's transfer.
    void setResponseCode(long code) { responseCode_ = code; }
    void setTransferCode(int code) { transferCode_ = code; }
    void setErrorBuffer(const std::string& error) { error_ = error; }

    HttpResponse();

protected:
    ~HttpResponse() override;

private:
    RefPtr<HttpRequest> request_;
    long responseCode_ = NO_ANSWER;
    int transferCode_ = TRANSFER_NEVER_RAN;
    std::vector<char> data_;
    std::vector<char> header_;
    std::string error_;
    bool signatureValid_ = false;
};

} // namespace engine::network
