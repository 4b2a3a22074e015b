#pragma once
// One HTTP exchange through libcurl, on plain values only, so that the client's worker thread never
// touches reference-counted objects.
#include <atomic>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine::network {

struct TransferInput {
    std::string url;
    HttpRequest::E_Type type = HttpRequest::E_Type::Unknown;
    std::vector<std::string> headers;
    std::vector<char> body;
    int connectTimeoutSeconds = 0;
    int readTimeoutSeconds = 0;
};

struct TransferResult {
    long responseCode = -1;
    int transferCode = 0;
    std::vector<char> body;
    std::vector<char> header;
    std::string error;
};

// Sets the transfer library up for the process; call once from the main thread before any transfer.
void initTransfers();

// Performs the exchange; `cancel` turning true aborts it early. Only http and https URLs are fetched.
TransferResult performTransfer(const TransferInput& input, const std::atomic<bool>& cancel);

} // namespace engine::network
