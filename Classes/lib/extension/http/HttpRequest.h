#pragma once
// One signed call of the game's server API: a POST to the API base + a category path, with a form body
// "uiid=U&key=value&..." and two header lines, the user agent and "crypt", the digest of the body under
// the request key. The answer's "signature" header is checked under the response key before the caller
// hears of it; the result travels in the response's signature-valid flag.
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace lib::extension::http {

class HttpRequest : public engine::network::HttpRequest {
public:
    // What the caller hears: (client, response) on the main thread, after the signature check.
    using Handler = engine::network::HttpRequest::ResponseCallback;

    // One form parameter.
    struct RequestData {
        std::string key;
        std::string value;
        bool operator==(const RequestData&) const = default;
    };

    // The engine's callback target: checks the signature, then calls the caller. It lives as long as
    // its request, which holds it; it knows its request only by a plain pointer.
    class ResponseCallback : public engine::Ref {
    public:
        static ResponseCallback* create(HttpRequest* owner, Handler caller);
        bool init(HttpRequest* owner, Handler caller);
        void commonProcess(engine::network::HttpClient* client, engine::network::HttpResponse* response);
        bool commonProcessPreCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
        bool commonProcessPostCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    private:
        HttpRequest* owner_ = nullptr;
        Handler caller_;
    };

    static constexpr int TIMEOUT_SECONDS = 10;
    static constexpr const char* INITIALIZE_CATEGORY = "service/initialize";
    // The preference that holds the player's id once the server has given one.
    static constexpr const char* KEY_UIID = "service_uiid";
    static constexpr const char* NO_UIID = "0";

    // A request for `path` signed with `requestKey`, its answer checked with `responseKey`.
    static HttpRequest* create(const std::string& path, const std::string& requestKey, const std::string& responseKey);
    bool init(const std::string& path, const std::string& requestKey, const std::string& responseKey);

    // Starts over: URL = API base + path, both keys, POST, body = the uiid pair ("0" for the first call).
    void setRequestParameter(const std::string& path, const std::string& requestKey, const std::string& responseKey);
    static std::string getApiHost();
    // Empties the URL and both keys.
    void clear();

    // Appends "key=value&". Only "%", "&" and "+" of the value are escaped (%25, %26, %2B), so that a
    // value cannot cut the form or turn into a blank; every other byte goes as it is.
    void appendRequestData(const std::string& key, const std::string& value);
    void appendRequestData(const RequestData& data) { appendRequestData(data.key, data.value); }
    std::string body() const { return std::string(getRequestData(), getRequestDataSize()); }

    void setResponseCallback(Handler caller);
    // Sets the callback, appends `params` in order, signs the body, sets the client's time-outs and sends.
    void easyPost(Handler caller, const std::vector<RequestData>& params);
    void easyPost(Handler caller, const RequestData& param) { easyPost(std::move(caller), std::vector{param}); }

    // "User-Agent:<text>" and "crypt:<digest>", in that order, with no blank after the colons.
    std::vector<std::string> generateHeaders() const;
    // The digest of the body as it stands under the request key.
    std::string getEncryptedData() const;
    const std::string& requestKey() const { return requestKey_; }
    const std::string& responseKey() const { return responseKey_; }

    // AES-128-ECB of `length` bytes (a multiple of 16) under the first 16 bytes of `key`.
    static void encodeAes(const char* key, const unsigned char* input, int length, unsigned char* output);
    // `length` bytes of `text` followed by zeros up to `padded` bytes.
    static void convertCharToUint8(const char* text, const unsigned& length, const int& padded, unsigned char* output);
    // The digest that signs `length` bytes: MD5 hex of base64 of AES of the zero-padded bytes.
    static std::string digest(const char* bytes, std::size_t length, const std::string& key);
    // True when the answer's "signature" header is the digest of its body under `responseKey`, or when
    // the local constant that switches the check off says so.
    static bool checkServerSignature(engine::network::HttpResponse* response, const std::string& responseKey);

    HttpRequest() = default;

protected:
    ~HttpRequest() override = default;

private:
    std::string requestKey_;
    std::string responseKey_;
    engine::RefPtr<ResponseCallback> responseCallback_;
};

} // namespace lib::extension::http
