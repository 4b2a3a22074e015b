// The calls of the boot chain and the content download: registering a player, starting a session, the
// push token and the content list.
#include <charconv>

#include "server/RandomText.h"
#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/SessionStore.h"

namespace server::api {

namespace {

constexpr std::size_t IDENTIFIER_LENGTH = 32;
constexpr std::uint32_t ZIP_PACKAGE = 1;
constexpr std::uint32_t PLAIN_FILE = 0;

// "service/initialize": a new player. Its identifier becomes the device's "uiid"; the device keeps its own
// token when it sent one, else it gets one here.
void initialize(CallContext& call) {
    std::string token = call.form.value("token_uuid");
    if (token.empty()) token = randomText(IDENTIFIER_LENGTH);
    const store::Player player = store::createPlayer(call.database, randomText(IDENTIFIER_LENGTH), token, call.now);
    addPlayerMain(call.answer, player);
    call.answer.addRow("v_player_token", {std::int64_t{player.id}, player.tokenUuid});
}

// "service/start": fresh session keys for every start.
void start(CallContext& call) {
    const store::Player& player = call.caller();
    addPlayerSession(call.answer, store::startSession(call.database, player.id, call.now));
    addPlayerMain(call.answer, player);
}

// "service/token": the device's push token. Nothing sends pushes here, so it is taken and forgotten.
void token(CallContext&) {}

bool readsAsInteger(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "service/contents": every package; the client compares the announced content version with its own.
void contents(CallContext& call) {
    if (!readsAsInteger(call.form.value("cdn", "0")) || !readsAsInteger(call.form.value("situation_type", "0")))
        throw CallError(E_ErrorCode::BadParameter);
    call.answer.touch("v_contents_download");
    for (const content::Package& package : call.content.packages())
        call.answer.addRow("v_contents_download",
                           {u32(package.id), package.saveDir, package.filePath, u32(package.fileSize), package.md5,
                            u32(package.zip ? ZIP_PACKAGE : PLAIN_FILE), flag(true)});
}

} // namespace

void registerServiceCalls(Router& router) {
    router.add("service/initialize", {E_CallKind::PreSession, false, initialize});
    router.add("service/start", {E_CallKind::PreSession, true, start});
    router.add("service/token", {E_CallKind::Session, true, token});
    router.add("service/contents", {E_CallKind::Session, true, contents});
}

} // namespace server::api
