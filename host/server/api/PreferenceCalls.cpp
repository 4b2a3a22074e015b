// The calls of the preference pages: issuing a device-change code (at most one in any thirty days, sent to
// the player as mail) and the help chapters with their topics.
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>

#include "server/RandomText.h"
#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/PartnerStore.h"
#include "server/store/PlayerTransferStore.h"

namespace server::api {

namespace {

constexpr const char* CHANGE_INFO_TABLE = "v_terminal_change_info";
// A code works, and no other can be issued, for thirty days.
constexpr std::time_t CODE_DAYS = 30;
constexpr std::time_t SECONDS_PER_DAY = 86400;
// As "terminal/postcode" reads it: ten letters and digits.
constexpr std::size_t CODE_LENGTH = 10;
constexpr std::time_t JAPAN_OFFSET_SECONDS = 9 * 3600;
// The game's own mail is signed with its name, as the mailbox's other mail is.
constexpr const char* GAME_SENDER = "Morvenquil";

struct HelpChapter {
    std::uint32_t id;
    const char* title;
};
struct HelpTopic {
    std::int32_t id;
    std::uint32_t chapterId;
    const char* title;
    const char* text;
};

constexpr std::array<HelpChapter, 8> HELP_CHAPTERS{{
    {1, "Getting started"},
    {2, "Battles"},
    {3, "Units"},
    {4, "Decks"},
    {5, "Quests"},
    {6, "Lottery"},
    {7, "Partners"},
    {8, "Your account"},
}};

constexpr std::array<HelpTopic, 13> HELP_TOPICS{{
    {101, 1, "What is Morvenquil Reversi?", "A journey whose every battle is a game of reversi."},
    {102, 1, "Stamina", "Each quest costs stamina.\nOne point comes back every three minutes."},
    {201, 2, "Placing a piece", "Tap a square that turns at least one of the enemy's pieces."},
    {202, 2, "Attacks", "Every piece you turn charges the units of its element."},
    {203, 2, "Skills", "A charged unit's skill can be used from the skill button."},
    {301, 3, "Fusion", "Feed units to another to raise its level."},
    {302, 3, "Evolution", "With the right materials a unit takes its next form."},
    {401, 4, "Editing a deck", "A deck holds a leader and up to four more units within your cost."},
    {501, 5, "Areas and stages", "Clear a stage to open the next one."},
    {601, 6, "Draws", "Jewels, gold or partner points buy a draw of new units."},
    {701, 7, "Partners", "Partners lend you their leader in quests and earn you partner points."},
    {801, 8, "Device change",
     "Issue a code in the settings; it arrives in your mailbox.\n"
     "On the new device enter your user id and the code."},
    {802, 8, "Changing your name", "Your name can be changed in the settings at any time."},
}};

std::string japanDate(std::time_t seconds) {
    const std::time_t shifted = seconds + JAPAN_OFFSET_SECONDS;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min);
}

// Until when the player can issue no new code: the current code's end, or nothing when one may be issued.
std::optional<std::time_t> blockedUntil(CallContext& call) {
    const std::optional<std::time_t> expiry = store::transferCodeExpiry(call.database, call.caller().id);
    if (!expiry || *expiry <= call.now) return std::nullopt;
    return expiry;
}

void addChangeInfo(CallContext& call, bool createOk, std::time_t expireDate) {
    call.answer.addRow(CHANGE_INFO_TABLE, {flag(createOk), japanTime(expireDate)});
}

// "terminal/checkcreate": no parameters. Whether a code may be issued, and until when the current one holds.
void checkCreate(CallContext& call) {
    const std::optional<std::time_t> blocked = blockedUntil(call);
    addChangeInfo(call, !blocked, blocked.value_or(call.now));
    addPlayerMain(call.answer, call.caller());
}

// "terminal/codecreate": no parameters. Issues the code and mails it (create_ok 1); while a code still holds
// nothing is issued and create_ok is 0, with the date the block ends.
void codeCreate(CallContext& call) {
    if (const std::optional<std::time_t> blocked = blockedUntil(call)) {
        addChangeInfo(call, false, *blocked);
        addPlayerMain(call.answer, call.caller());
        return;
    }
    const std::time_t expiry = call.now + CODE_DAYS * SECONDS_PER_DAY;
    const std::string code = randomText(CODE_LENGTH);
    store::issueTransferCode(call.database, call.caller().id, code, expiry);
    store::Mail mail;
    mail.playerId = call.caller().id;
    mail.type = store::E_MailType::Announcement;
    mail.title = "機種変更ID";
    mail.description = fmt::format("機種変更IDを発行しました。\nユーザーID: {}\n機種変更ID: {}\n有効期限: {}",
                                   store::uniqueIdOf(call.caller()), code, japanDate(expiry));
    mail.senderName = GAME_SENDER;
    store::putMail(call.database, mail, call.now);
    addChangeInfo(call, true, expiry);
    addPlayerMain(call.answer, call.caller());
}

// "help/list": no parameters.
void helpList(CallContext& call) {
    call.answer.touch("m_help_main");
    call.answer.touch("m_help_content");
    std::uint32_t order = 0;
    for (const HelpChapter& chapter : HELP_CHAPTERS)
        call.answer.addRow("m_help_main", {u32(chapter.id), std::string(chapter.title), u32(++order),
                                           japanTime(call.now), japanTime(call.now)});
    order = 0;
    for (const HelpTopic& topic : HELP_TOPICS)
        call.answer.addRow("m_help_content",
                           {std::int64_t{topic.id}, u32(topic.chapterId), std::string(topic.title),
                            std::string(topic.text), u32(++order), japanTime(call.now), japanTime(call.now)});
    addPlayerMain(call.answer, call.caller());
}

} // namespace

void registerPreferenceCalls(Router& router) {
    router.add("terminal/checkcreate", {E_CallKind::Session, true, checkCreate});
    router.add("terminal/codecreate", {E_CallKind::Session, true, codeCreate});
    router.add("help/list", {E_CallKind::Session, true, helpList});
}

} // namespace server::api
