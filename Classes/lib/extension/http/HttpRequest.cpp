/*
 * Builds, signs and sends one POST to the game's API and judges the answer. easyPost is the whole
 * path: it installs the callback, adds the parameters to the form body, digests the finished body
 * into the crypt header and hands the request to the shared client. When the answer comes,
 * ResponseCallback digests its body under the response key, stores the verdict in the response and
 * calls the caller. Both directions share digest, so its padding, cipher and encoding can only
 * change together with the server.
 */
#include "lib/extension/http/HttpRequest.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "GameConstants.h"
#include "engine/files/UserDefault.h"
#include "lib/extension/Aes.h"
#include "lib/extension/Base64.h"
#include "lib/extension/MD5.h"
#include "lib/extension/http/HeaderParser.h"
#include "lib/extension/util/UserAgent.h"
#include "lib/orm/MConstMain.h"

namespace lib::extension::http {

namespace {

constexpr int AES_BLOCK_BYTES = 16;
constexpr int AES_KEY_BITS = 128;
// HeaderParser compares names byte for byte, so an answer that spells it "Signature" counts as
// unsigned.
constexpr const char* SIGNATURE_HEADER = "signature";
// The local constant whose value 0 switches the answer check off.
constexpr unsigned long long SIGNATURE_SWITCH_ROW = 44;
constexpr int SIGNATURE_OFF = 0;

// The value as the form carries it: the three bytes the server decodes are escaped, nothing else.
std::string escapeValue(const std::string& value) {
    std::string escaped;
    escaped.reserve(value.size());
    // Each input byte is looked at once, so the "%" of an escape is not escaped again: "50%+a&b"
    // becomes "50%25%2Ba%26b".
    for (const char c : value) {
        switch (c) {
        case '%': escaped += "%25"; break;
        case '&': escaped += "%26"; break;
        case '+': escaped += "%2B"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// When the row cannot be loaded the result is false, so the check stays on.
bool signatureCheckSwitchedOff() {
    lib::orm::MConstMain row;
    return row.changeDataFromLocalData(SIGNATURE_SWITCH_ROW) && row.getConstIntValue() == SIGNATURE_OFF;
}

} // namespace

HttpRequest* HttpRequest::create(const std::string& path, const std::string& requestKey,
                                 const std::string& responseKey) {
    return engine::makeAutoreleased<HttpRequest>(path, requestKey, responseKey);
}

bool HttpRequest::init(const std::string& path, const std::string& requestKey, const std::string& responseKey) {
    setRequestParameter(path, requestKey, responseKey);
    return true;
}

void HttpRequest::setRequestParameter(const std::string& path, const std::string& requestKey,
                                      const std::string& responseKey) {
    clear();
    setUrl(getApiHost() + path);
    requestKey_ = requestKey;
    responseKey_ = responseKey;
    setRequestType(E_Type::Post);
    // The first call has no player yet, whatever an earlier install left in the preferences.
    const std::string uiid =
        path == INITIALIZE_CATEGORY ? NO_UIID : engine::UserDefault::getInstance().getStringForKey(KEY_UIID, NO_UIID);
    // The closing "&" lets appendRequestData add a pair without looking at what precedes it:
    // "uiid=0&" plus name and "a&b" gives "uiid=0&name=a%26b&". The last "&" stays in the body and
    // is signed with it.
    const std::string start = "uiid=" + uiid + "&";
    setRequestData(start.data(), start.size());
}

std::string HttpRequest::getApiHost() { return API_HOSTS[PRODUCTION]; }

// The body, the request type and the callback are left alone; setRequestParameter replaces the
// body itself.
void HttpRequest::clear() {
    setUrl("");
    requestKey_.clear();
    responseKey_.clear();
}

void HttpRequest::appendRequestData(const std::string& key, const std::string& value) {
    const std::string grown = body() + key + "=" + escapeValue(value) + "&";
    setRequestData(grown.data(), grown.size());
}

void HttpRequest::setResponseCallback(Handler caller) {
    responseCallback_ = ResponseCallback::create(this, std::move(caller));
    // The base method has to be named in full, because this class hides it and a plain call would
    // recurse.
    engine::network::HttpRequest::setResponseCallback(
        Handler(responseCallback_.get(), &ResponseCallback::commonProcess));
}

// Parameters are added to whatever body is already there, so a request used a second time needs
// setRequestParameter first.
void HttpRequest::easyPost(Handler caller, const std::vector<RequestData>& params) {
    setResponseCallback(std::move(caller));
    for (const RequestData& param : params) appendRequestData(param);
    // Signing comes after the last parameter; a pair appended later would leave the crypt header
    // describing a different body.
    setHeaders(generateHeaders());
    engine::network::HttpClient* client = engine::network::HttpClient::getInstance();
    client->setTimeoutForConnect(TIMEOUT_SECONDS);
    client->setTimeoutForRead(TIMEOUT_SECONDS);
    client->send(this);
}

std::vector<std::string> HttpRequest::generateHeaders() const {
    return {"User-Agent:" + lib::extension::util::getUserAgent(), "crypt:" + getEncryptedData()};
}

std::string HttpRequest::getEncryptedData() const {
    return digest(getRequestData(), getRequestDataSize(), requestKey_);
}

void HttpRequest::encodeAes(const char* key, const unsigned char* input, int length, unsigned char* output) {
    assert(length % AES_BLOCK_BYTES == 0 && "the input is padded to whole blocks");
    // The output is wiped before the input is read, so the two buffers must not overlap.
    std::memset(output, 0, static_cast<std::size_t>(length));
    // A key shorter than a block is read as zero-padded.
    unsigned char keyBlock[AES_BLOCK_BYTES] = {};
    std::memcpy(keyBlock, key, std::min<std::size_t>(std::strlen(key), AES_BLOCK_BYTES));
    aes_ks_t schedule;
    aes_setks_encrypt(keyBlock, AES_KEY_BITS, &schedule);
    for (int offset = 0; offset < length; offset += AES_BLOCK_BYTES)
        aes_ecb_encrypt(input + offset, output + offset, &schedule);
}

// `length` must not exceed `padded`, the size of the output buffer, because the copy does not
// check it.
void HttpRequest::convertCharToUint8(const char* text, const unsigned& length, const int& padded,
                                     unsigned char* output) {
    std::memset(output, 0, static_cast<std::size_t>(padded));
    std::memcpy(output, text, length);
}

std::string HttpRequest::digest(const char* bytes, std::size_t length, const std::string& key) {
    // Zero padding to whole blocks; a length already on a block boundary gets no extra block.
    const std::size_t padded = (length + AES_BLOCK_BYTES - 1) / AES_BLOCK_BYTES * AES_BLOCK_BYTES;
    // 20 bytes give (20 + 15) / 16 * 16 = 32, so twelve zeros follow them; 16 bytes give 16.
    std::vector<unsigned char> plain(padded);
    std::vector<unsigned char> cipher(padded);
    // For an empty body the vectors may have null data pointers, so copying and encrypting are
    // skipped and the digest is taken over no bytes.
    if (padded > 0) {
        convertCharToUint8(bytes, static_cast<unsigned>(length), static_cast<int>(padded), plain.data());
        encodeAes(key.c_str(), plain.data(), static_cast<int>(padded), cipher.data());
    }
    return lib::extension::md5(base64_encode(cipher.data(), static_cast<unsigned>(padded)));
}

bool HttpRequest::checkServerSignature(engine::network::HttpResponse* response, const std::string& responseKey) {
    const std::string headerText = response->getResponseHeaderText();
    const std::string signature = HeaderParser(headerText.c_str()).getHeader(SIGNATURE_HEADER);
    if (signatureCheckSwitchedOff()) return true;
    const std::vector<char>& body = response->responseData();
    // An answer without the header yields "", which never equals an MD5 hex text, so it fails the
    // check.
    return signature == digest(body.data(), body.size(), responseKey);
}

HttpRequest::ResponseCallback* HttpRequest::ResponseCallback::create(HttpRequest* owner, Handler caller) {
    return engine::makeAutoreleased<ResponseCallback>(owner, std::move(caller));
}

bool HttpRequest::ResponseCallback::init(HttpRequest* owner, Handler caller) {
    owner_ = owner;
    caller_ = std::move(caller);
    // The check reads the response key through the owner, so a callback without one is refused.
    return owner_ != nullptr;
}

void HttpRequest::ResponseCallback::commonProcess(engine::network::HttpClient* client,
                                                  engine::network::HttpResponse* response) {
    // The verdict is stored before the caller runs. The caller is called for a failed check too,
    // so it has to read the flag itself.
    response->setSignatureValid(commonProcessPreCallback(client, response));
    if (caller_) caller_(client, response);
    commonProcessPostCallback(client, response);
}

bool HttpRequest::ResponseCallback::commonProcessPreCallback(engine::network::HttpClient*,
                                                             engine::network::HttpResponse* response) {
    return checkServerSignature(response, owner_->responseKey());
}

bool HttpRequest::ResponseCallback::commonProcessPostCallback(engine::network::HttpClient*,
                                                              engine::network::HttpResponse*) {
    return true;
}

} // namespace lib::extension::http
