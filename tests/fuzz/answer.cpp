// The game server's answers: any body and header lines of a signed 200 answer are read into the table store
// or refused, never a crash. Each body goes through every reader: the table store, the JSON reader, the
// MessagePack reader and the header lines.
#include <stdexcept>

#include "FuzzSupport.h"
#include "device/Desktop.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "lib/extension/http/HeaderParser.h"
#include "lib/extension/http/JsonUtil.h"
#include "lib/extension/http/MessagePackUtil.h"
#include "lib/orm/GameDataManager.h"

namespace {

engine::network::HttpResponse* answer(const std::string& body) {
    engine::network::HttpRequest* request = engine::network::HttpRequest::create();
    request->setUrl("http://127.0.0.1/quest/stage/start");
    engine::network::HttpResponse* response = engine::network::HttpResponse::create(request);
    response->setResponseCode(200);
    response->setTransferCode(0);
    response->setSignatureValid(true);
    response->getResponseData()->assign(body.begin(), body.end());
    return response;
}

void readJson(engine::network::HttpResponse* response) {
    const lib::extension::http::JsonUtil reader(response);
    for (const std::string& key : reader.getKeyArray()) {
        if (reader.isArray(key.c_str())) reader.getArray(key.c_str());
        try {
            reader.getObject(key.c_str());
        } catch (const std::exception&) {
            // Not an object: the reader says so by throwing.
        }
    }
}

void readMessagePack(engine::network::HttpResponse* response) {
    try {
        lib::extension::http::MessagePackUtil reader(response);
        for (const std::string& key : reader.GetKeyArray()) {
            reader.IsArray(key.c_str());
            reader.GetArray(key.c_str());
        }
    } catch (const std::exception&) {
        // A body that is cut short, malformed or no map is refused by throwing.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startInFolder();
    device::Desktop::install({"2.0.9", "jp.co.quillbern.morvenquil", fuzz::folder()});
    lib::orm::GameDataManager::GetInstance()->setContentVersionCheck([](unsigned) { return true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body = fuzz::text(data, size);
    engine::network::HttpResponse* response = answer(body);
    lib::orm::GameDataManager* manager = lib::orm::GameDataManager::GetInstance();
    manager->SetGameData(nullptr, response);
    manager->validRequest(response);
    readJson(response);
    readMessagePack(response);
    lib::extension::http::HeaderParser(body.c_str()).getHeader("signature");
    fuzz::endFrame();
    return 0;
}
