// The calls of the boot chain and the content download: registering a player (with the starting units of the
// sample data), starting a session, the push token and the content list.
#include <charconv>
#include <optional>

#include "server/RandomText.h"
#include "server/api/CommonTables.h"
#include "server/api/EvolutionIndexes.h"
#include "server/api/PlayerUnits.h"
#include "server/api/QuestTopTables.h"
#include "server/api/Router.h"
#include "server/content/StartingUnits.h"
#include "server/store/SessionStore.h"

namespace server::api {

namespace {

constexpr std::size_t IDENTIFIER_LENGTH = 32;
constexpr std::uint32_t ZIP_PACKAGE = 1;
constexpr std::uint32_t PLAIN_FILE = 0;

// What "situation_type" asks for.
enum class E_Situation : long long { All = -1, AfterTutorial = 0, Tutorial = 1 };

// One unit of each starter, and the decks made of them.
void giveStartingUnits(CallContext& call, const store::Player& player, const content::StartingUnits& start) {
    std::vector<std::int64_t> given;
    for (const store::UnitMaster& master : start.units)
        given.push_back(store::createUnit(call.database, player.id, master, call.now).id);
    std::vector<store::PlayerDeck> decks = store::listDecks(call.database, player.id, call.now);
    for (std::size_t number = 0; number < decks.size() && number < start.decks.size(); ++number) {
        const std::vector<int>& places = start.decks[number];
        for (std::size_t slot = 0; slot < store::PlayerDeck::SLOTS && slot < places.size(); ++slot) {
            const int place = places[slot];
            if (place >= 1 && place <= static_cast<int>(given.size()))
                decks[number].unitIds[slot] = given[static_cast<std::size_t>(place - 1)];
        }
        store::saveDeck(call.database, decks[number]);
    }
}

// "service/initialize": a new player. Its identifier becomes the device's "uiid"; the device keeps its own
// token when it sent one, else it gets one here.
void initialize(CallContext& call) {
    std::string token = call.form.value("token_uuid");
    if (token.empty()) token = randomText(IDENTIFIER_LENGTH);
    const store::Player player = store::createPlayer(call.database, randomText(IDENTIFIER_LENGTH), token, call.now);
    if (const std::optional<content::StartingUnits> start = content::readStartingUnits(call.content))
        giveStartingUnits(call, player, *start);
    addPlayerMain(call.answer, player);
    call.answer.addRow("v_player_token", {std::int64_t{player.id}, player.tokenUuid});
}

// "service/start": fresh session keys for every start, and the player's units and decks, which nothing
// between here and the menu asks for; also which evolutions each unit has, which nobody fetches later, and
// the quest top's day (its login bonus counted here), as no request lies between here and the menu.
void start(CallContext& call) {
    store::Player& player = call.caller();
    addPlayerSession(call.answer, store::startSession(call.database, player.id, call.now));
    addQuestTopTables(call);
    addPlayerMain(call.answer, player);
    addAllUnits(call);
    addPlayerDecks(call.answer, store::listDecks(call.database, player.id, call.now));
    addEvolutionIndexes(call);
}

// "service/token": the device's push token. Nothing sends pushes here, so it is taken and forgotten.
void token(CallContext&) {}

std::optional<long long> readInteger(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<E_Situation> readSituation(const std::string& text) {
    const std::optional<long long> value = readInteger(text);
    if (!value || *value < static_cast<long long>(E_Situation::All) ||
        *value > static_cast<long long>(E_Situation::Tutorial))
        return std::nullopt;
    return static_cast<E_Situation>(*value);
}

bool isListed(const content::Package& package, E_Situation situation) {
    switch (situation) {
    case E_Situation::All: return true;
    case E_Situation::AfterTutorial: return !package.tutorial;
    case E_Situation::Tutorial: return package.tutorial;
    }
    return false;
}

// "service/contents": the packages of the asked situation; the client compares the announced content
// version with its own. The whole table goes out, empty too, so that no earlier list is reused.
void contents(CallContext& call) {
    const std::optional<E_Situation> situation = readSituation(call.form.value("situation_type", "0"));
    if (!readInteger(call.form.value("cdn", "0")) || !situation) throw CallError(E_ErrorCode::BadParameter);
    call.answer.touch("v_contents_download");
    for (const content::Package& package : call.content.packages()) {
        if (!isListed(package, *situation)) continue;
        const std::string& saveDir =
            call.service.contentsSaveDir.empty() ? package.saveDir : call.service.contentsSaveDir;
        call.answer.addRow("v_contents_download",
                           {u32(package.id), saveDir, package.filePath, u32(package.fileSize), package.md5,
                            u32(package.zip ? ZIP_PACKAGE : PLAIN_FILE), flag(true)});
    }
}

} // namespace

void registerServiceCalls(Router& router) {
    router.add("service/initialize", {E_CallKind::PreSession, false, initialize});
    router.add("service/start", {E_CallKind::PreSession, true, start});
    router.add("service/token", {E_CallKind::Session, true, token});
    router.add("service/contents", {E_CallKind::Session, true, contents});
}

} // namespace server::api
