/*
 * Runs one blocking HTTP request through a libcurl easy handle and gathers status, headers, body
 * and error text as plain values. performTransfer builds a fresh handle per call, has setMethod
 * and headerList translate the input, and gives libcurl two callbacks: one stores received bytes,
 * the other polls the cancel flag. The handle holds pointers into the input and the local result,
 * so both must stay in place until curl_easy_perform returns.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/net/HttpResponse.h"

namespace engine::network {

namespace {

constexpr long MILLISECONDS_PER_SECOND = 1000;
// Requests go to the game's servers; nothing here should read local files or speak other protocols.
constexpr const char* ALLOWED_PROTOCOLS = "http,https";

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One response arrives over many calls, so bytes are appended. libcurl takes a return value other
// than the size it passed as a failed write and aborts the transfer.
std::size_t appendBytes(char* data, std::size_t size, std::size_t count, void* target) {
    auto* bytes = static_cast<std::vector<char>*>(target);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

// A non-zero return makes curl_easy_perform stop with CURLE_ABORTED_BY_CALLBACK.
int checkCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// The method and body; false for a type that cannot be sent.
bool setMethod(CURL* curl, const TransferInput& input) {
    switch (input.type) {
    case HttpRequest::E_Type::Get: curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L); return true;
    case HttpRequest::E_Type::Post: curl_easy_setopt(curl, CURLOPT_POST, 1L); break;
    case HttpRequest::E_Type::Put: curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT"); break;
    case HttpRequest::E_Type::Delete: curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    case HttpRequest::E_Type::Unknown: return false;
    }
    // CURLOPT_POSTFIELDS makes the request a POST and keeps the pointer without copying the bytes.
    // For Put and Delete the custom word set above replaces only the method name. Get has already
    // returned, so its body is ignored.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, input.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(input.body.size()));
    return true;
}

curl_slist* headerList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    bool expectGiven = false;
    for (const std::string& line : headers) {
        list = curl_slist_append(list, line.c_str());
        expectGiven = expectGiven || line.rfind("Expect:", 0) == 0;
    }
    // Without this, larger bodies wait for a "100 Continue" that simple servers never send.
    if (!expectGiven) list = curl_slist_append(list, "Expect:");
    return list;
}

} // namespace

void initTransfers() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TransferResult performTransfer(const TransferInput& input, const std::atomic<bool>& cancel) {
    TransferResult result;
    result.transferCode = HttpResponse::TRANSFER_NEVER_RAN;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "the transfer library could not start";
        return result;
    }
    if (!setMethod(curl.get(), input)) {
        result.error = "a request without a method";
        return result;
    }
    char error[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, ListDeleter> headers(headerList(input.headers));
    curl_easy_setopt(curl.get(), CURLOPT_URL, input.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendBytes);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, appendBytes);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &result.header);
    // libcurl calls the progress callback only with NOPROGRESS off, so cancelling depends on this
    // line.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
    // Seconds become milliseconds: 5 gives 5000. The second limit covers the whole exchange,
    // connecting included, and 0 there means no limit.
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, input.connectTimeoutSeconds * MILLISECONDS_PER_SECOND);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, input.readTimeoutSeconds * MILLISECONDS_PER_SECOND);
    result.transferCode = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Without a response the status stays 0 and becomes NO_ANSWER. A 404 is still a completed
    // transfer: transferCode is CURLE_OK and responseCode is 404.
    result.responseCode = status > 0 ? status : HttpResponse::NO_ANSWER;
    result.error = error;
    return result;
}

} // namespace engine::network
