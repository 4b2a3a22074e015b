// The mailbox calls: the mail, opening one (a present is granted the first time only), and deleting the
// read mail. A player's first look finds the welcome mail: a note naming the computer-run players that
// can be found by the partner search, and presents of a unit, gold, jewels and partner points.
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <string>

#include "server/api/CommonTables.h"
#include "server/api/Parameters.h"
#include "server/api/PartnerTables.h"
#include "server/api/PlayerUnits.h"
#include "server/api/Router.h"
#include "server/content/StartingUnits.h"
#include "server/store/PartnerStore.h"
#include "server/store/QuestFlowStore.h"

namespace server::api {

namespace {

using store::E_MailType;

// What a present gives.
enum E_ObjectType : std::uint32_t { Unit = 1, Gold = 3, Jewel = 4, PartnerPoint = 5 };

constexpr const char* GAME_SENDER = "Morvenquil";
constexpr std::uint32_t WELCOME_GOLD = 3000;
constexpr std::uint32_t WELCOME_JEWELS = 5;
constexpr std::uint32_t WELCOME_PARTNER_POINTS = 200;
// The starter whose twin the welcome present is.
constexpr std::size_t WELCOME_UNIT_PLACE = 0;

store::Mail gameMail(CallContext& call, E_MailType type, std::string title, std::string description) {
    store::Mail mail;
    mail.playerId = call.caller().id;
    mail.type = type;
    mail.title = std::move(title);
    mail.description = std::move(description);
    mail.senderName = GAME_SENDER;
    return mail;
}

// The welcome mail counts as come just before the registration ended, so that anything another player
// sent since stands above it, even within the same second.
std::time_t welcomeTime(CallContext& call) { return call.caller().createdAt - 1; }

void putPresent(CallContext& call, std::string title, std::string description, std::uint32_t type, std::uint32_t id,
                std::uint32_t count) {
    store::Mail present = gameMail(call, E_MailType::Present, std::move(title), std::move(description));
    present.objectType = type;
    present.objectId = id;
    present.objectNum = count;
    store::putMail(call.database, present, welcomeTime(call));
}

// The text of the welcome note: who can be searched for.
std::string welcomeNote(CallContext& call) {
    std::string text = "Welcome to Morvenquil!\nLooking for partners? Search for these player ids:";
    for (const store::ComputerAssistor& assistor : store::computerAssistors(call.database, call.content, call.now))
        if (const std::optional<store::Player> player = playerById(call, assistor.playerId))
            text += "\n" + std::to_string(store::uniqueIdOf(*player)) + " " + player->nickName;
    return text;
}

void putWelcome(CallContext& call) {
    if (store::takeWelcome(call.database, call.caller().id)) return;
    // Put oldest first: the box lists the newest on top, so the note ends up first.
    putPresent(call, "Starter gold", "Gold to begin with.", Gold, 0, WELCOME_GOLD);
    putPresent(call, "Starter jewels", "Jewels for your first draws.", Jewel, 0, WELCOME_JEWELS);
    putPresent(call, "Partner points", "Points for the partner draw.", PartnerPoint, 0, WELCOME_PARTNER_POINTS);
    if (const std::optional<content::StartingUnits> start = content::readStartingUnits(call.content))
        if (start->units.size() > WELCOME_UNIT_PLACE)
            putPresent(call, "A new companion", "A unit to join your decks.", Unit, start->units[WELCOME_UNIT_PLACE].id,
                       1);
    store::putMail(call.database, gameMail(call, E_MailType::Announcement, "Welcome", welcomeNote(call)),
                   welcomeTime(call));
}

// Gives the caller what the present holds; a unit whose master is missing refuses the call.
void grant(CallContext& call, const store::Mail& present) {
    store::Player& player = call.caller();
    switch (present.objectType) {
    case Unit: {
        const std::optional<store::UnitMaster> master = store::readUnitMaster(call.content, present.objectId);
        if (!master) throw CallError(E_ErrorCode::ServerFault);
        for (std::uint32_t made = 0; made < present.objectNum; ++made)
            store::createUnit(call.database, player.id, *master, call.now);
        return;
    }
    case Gold: player.gold += present.objectNum; break;
    case Jewel: player.freeJewel += present.objectNum; break;
    case PartnerPoint: {
        player.partnerPoint += present.objectNum;
        SQLite::Statement points(call.database, "UPDATE player SET partner_point = ? WHERE id = ?");
        SQLite::bind(points, static_cast<std::int64_t>(player.partnerPoint), player.id);
        points.exec();
        return;
    }
    default: return;
    }
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
}

void answerMail(CallContext& call) {
    if (wants(call, "want_t_player_mailbox")) addMailRows(call);
    addPlayerMain(call.answer, call.caller());
}

// "mailbox/top": the caller's mail.
void mailboxTop(CallContext& call) {
    putWelcome(call);
    addMailRows(call);
    addPlayerMain(call.answer, call.caller());
}

// "mailbox/open": v_player_mailbox_id, want_t_player_mailbox. The unit box is always sent: the client
// rebuilds its units after every present.
void mailboxOpen(CallContext& call) {
    const std::optional<store::Mail> mail =
        store::findMail(call.database, call.caller().id, int64Parameter(call, "v_player_mailbox_id"));
    if (!mail || mail->type == E_MailType::Application) throw CallError(E_ErrorCode::BadParameter);
    if (store::markMailRead(call.database, mail->id) && mail->type == E_MailType::Present) grant(call, *mail);
    answerMail(call);
    addAllUnits(call);
}

// "mailbox/delete_read": want_t_player_mailbox.
void mailboxDeleteRead(CallContext& call) {
    store::deleteReadMail(call.database, call.caller().id);
    answerMail(call);
}

} // namespace

void registerMailboxCalls(Router& router) {
    router.add("mailbox/top", {E_CallKind::Session, true, mailboxTop});
    router.add("mailbox/open", {E_CallKind::Session, true, mailboxOpen});
    router.add("mailbox/delete_read", {E_CallKind::Session, true, mailboxDeleteRead});
}

} // namespace server::api
