// The calls of a player's first steps: the tutorial's progress, the player's name, the move of an account
// to another device and the friend who invited the player.
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/text/Utf8.h"
#include "server/RandomText.h"
#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/PlayerTransferStore.h"

namespace server::api {

namespace {

constexpr std::size_t IDENTIFIER_LENGTH = 32;
constexpr std::size_t NAME_MAX_CHARACTERS = 10;
// The tutorial's last step: the player has been named. Nothing lies beyond it.
constexpr std::uint32_t TUTORIAL_COMPLETE = 10;
constexpr std::string_view TRANSFER_CODE_LETTERS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t TRANSFER_CODE_LENGTH = 10;
constexpr std::size_t UNIQUE_ID_DIGITS = 9;
constexpr char32_t IDEOGRAPHIC_SPACE = U'\u3000';
// Words no name may hold, compared as written.
constexpr std::array<std::string_view, 3> BANNED_WORDS = {"運営", "GM", "admin"};

struct CodePointRange {
    char32_t first;
    char32_t last;
};
// Picture characters and the joiners and selectors that build them.
constexpr std::array<CodePointRange, 6> EMOJI_RANGES = {{{U'\u2600', U'\u27BF'},
                                                         {U'\uFE0E', U'\uFE0F'},
                                                         {U'\u200D', U'\u200D'},
                                                         {U'\u2B00', U'\u2BFF'},
                                                         {U'\U0001F000', U'\U0001FAFF'},
                                                         {U'\U000E0020', U'\U000E007F'}}};
constexpr char32_t FIRST_PRINTABLE = U' ';
constexpr char32_t DELETE = U'\x7F';
constexpr char32_t REPLACEMENT = U'\uFFFD';

std::optional<std::int64_t> readInteger(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The tutorial step a call reports: from 0 to the last one, else the parameter is refused.
std::optional<std::uint32_t> tutorialStep(const CallContext& call) {
    const std::string* text = call.form.find("tutorial_scene");
    if (!text) return std::nullopt;
    const std::optional<std::int64_t> step = readInteger(*text);
    if (!step || *step < 0 || *step > TUTORIAL_COMPLETE) throw CallError(E_ErrorCode::BadParameter);
    return static_cast<std::uint32_t>(*step);
}

void advanceTutorial(CallContext& call) {
    if (const std::optional<std::uint32_t> step = tutorialStep(call))
        store::advanceTutorialScene(call.database, call.caller(), *step, call.now);
}

// "player/tutorial/update": the step the device has reached (the preference screen sends none).
void tutorialUpdate(CallContext& call) {
    advanceTutorial(call);
    addPlayerMain(call.answer, call.caller());
}

bool isEmoji(char32_t c) {
    return std::any_of(EMOJI_RANGES.begin(), EMOJI_RANGES.end(),
                       [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}

bool isSpace(char32_t c) { return c == U' ' || c == IDEOGRAPHIC_SPACE; }

// Why a name cannot be taken, or None.
E_ErrorCode checkName(const std::string& name) {
    const std::vector<char32_t> characters = engine::utf8::decodeAll(name);
    if (std::any_of(characters.begin(), characters.end(),
                    [](char32_t c) { return c < FIRST_PRINTABLE || c == DELETE || c == REPLACEMENT; }))
        return E_ErrorCode::NameHasControlCharacter;
    if (std::all_of(characters.begin(), characters.end(), isSpace)) return E_ErrorCode::NameIsBlank;
    if (characters.size() > NAME_MAX_CHARACTERS) return E_ErrorCode::NameTooLong;
    if (std::any_of(characters.begin(), characters.end(), isEmoji)) return E_ErrorCode::NameHasEmoji;
    const bool banned = std::any_of(BANNED_WORDS.begin(), BANNED_WORDS.end(),
                                    [&name](std::string_view word) { return name.find(word) != std::string::npos; });
    return banned ? E_ErrorCode::NameHasBannedWord : E_ErrorCode::None;
}

// "player/main/rename": the first naming also completes the tutorial.
void rename(CallContext& call) {
    const std::string* name = call.form.find("nick_name");
    if (!name) throw CallError(E_ErrorCode::BadParameter);
    if (const E_ErrorCode refused = checkName(*name); refused != E_ErrorCode::None) throw CallError(refused);
    store::renamePlayer(call.database, call.caller(), *name, call.now);
    advanceTutorial(call);
    addPlayerMain(call.answer, call.caller());
}

bool isTransferCode(const std::string& code) {
    return code.size() == TRANSFER_CODE_LENGTH && code.find_first_not_of(TRANSFER_CODE_LETTERS) == std::string::npos;
}

// "terminal/postcode": the account named by its user id moves to the calling device. The account gets a new
// identifier, which the answer hands to this device; its old device is refused from now on.
void postCode(CallContext& call) {
    const std::string uniqueIdText = call.form.value("unique_id");
    const std::string code = call.form.value("code");
    const std::optional<std::int64_t> uniqueId = readInteger(uniqueIdText);
    if (!uniqueId || uniqueIdText.size() != UNIQUE_ID_DIGITS || !isTransferCode(code))
        throw CallError(E_ErrorCode::BadParameter);
    std::optional<store::Player> account = store::findPlayerByUniqueId(call.database, *uniqueId);
    if (!account || account->id == call.caller().id) throw CallError(E_ErrorCode::TransferUnknownAccount);
    switch (store::checkTransferCode(call.database, account->id, code, call.now)) {
    case store::E_TransferCheck::NoCode: throw CallError(E_ErrorCode::TransferWrongCode);
    case store::E_TransferCheck::Expired: throw CallError(E_ErrorCode::TransferCodeExpired);
    case store::E_TransferCheck::Valid: break;
    }
    store::completeTransfer(call.database, account->id, account->identifier);
    store::changeIdentifier(call.database, *account, randomText(IDENTIFIER_LENGTH), call.now);
    addPlayerMain(call.answer, *account);
}

// "invite/commit": the friend who invited this player, by user id. Nothing rewards it yet, so it only moves
// the tutorial on.
void inviteCommit(CallContext& call) {
    const std::optional<std::int64_t> inviter = readInteger(call.form.value("target_player_id"));
    if (!inviter) throw CallError(E_ErrorCode::BadParameter);
    const std::optional<store::Player> friendPlayer = store::findPlayerByUniqueId(call.database, *inviter);
    if (!friendPlayer || friendPlayer->id == call.caller().id) throw CallError(E_ErrorCode::BadParameter);
    advanceTutorial(call);
    addPlayerMain(call.answer, call.caller());
}

} // namespace

void registerPlayerCalls(Router& router) {
    router.add("player/tutorial/update", {E_CallKind::Session, true, tutorialUpdate});
    router.add("player/main/rename", {E_CallKind::Session, true, rename});
    router.add("terminal/postcode", {E_CallKind::Session, true, postCode});
    router.add("invite/commit", {E_CallKind::Session, true, inviteCommit});
}

} // namespace server::api
