// The partner calls: the list and its dissolving, the search by player id, a request (which arrives as an
// application in the other player's mailbox), the answer to an application, and the invitation rewards.
// A computer-run player takes a request at once, as long as both lists have room.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "server/api/CommonTables.h"
#include "server/api/Parameters.h"
#include "server/api/PartnerTables.h"
#include "server/api/Router.h"
#include "server/store/PartnerStore.h"
#include "server/store/ResultStore.h"

namespace server::api {

namespace {

constexpr const char* APPLICATION_TITLE = "Partner request";
constexpr std::size_t SEARCH_ID_DIGITS = 9;

// The inviter's rewards: successful invitations needed, and the jewels each brings.
struct InviteReward {
    std::uint32_t id;
    std::uint32_t inviteCount;
    std::uint32_t jewels;
};
constexpr std::uint32_t OBJECT_TYPE_JEWEL = 4;
constexpr std::array<InviteReward, 6> INVITE_REWARDS{
    {{1, 1, 5}, {2, 3, 10}, {3, 5, 15}, {4, 10, 20}, {5, 15, 25}, {6, 20, 30}}};
// Nobody can be invited to this stand-in service, so no reward is ever reached.
constexpr std::uint32_t INVITEES = 0;

bool isComputerRun(CallContext& call, std::int64_t playerId) {
    SQLite::Statement query(call.database, "SELECT 1 FROM computer_assistor WHERE player_id = ?");
    query.bind(1, playerId);
    return query.executeStep();
}

// Refuses when either list is full: the caller's first (10087), then the other's (10091).
void checkRoom(CallContext& call, const store::Player& other) {
    if (store::countPartners(call.database, call.caller().id) >= call.caller().partnerCapacity)
        throw CallError(E_ErrorCode::PartnerListFull);
    if (store::countPartners(call.database, other.id) >= other.partnerCapacity)
        throw CallError(E_ErrorCode::PartnerOtherListFull);
}

void answerPartnersIfWanted(CallContext& call) {
    if (wants(call, "want_t_player_partner")) addPartnerRows(call);
    addPlayerMain(call.answer, call.caller());
}

// "partner/list": the caller's partners and status (the list's capacity).
void partnerList(CallContext& call) {
    addPartnerRows(call);
    addPlayerMain(call.answer, call.caller());
}

// "partner/dissolve": target_t_player_main_id, want_t_player_partner.
void partnerDissolve(CallContext& call) {
    const std::int64_t target = int64Parameter(call, "target_t_player_main_id");
    if (!store::unlinkPartners(call.database, call.caller().id, target)) throw CallError(E_ErrorCode::BadParameter);
    answerPartnersIfWanted(call);
}

// "partner/search": unique_id, nine digits.
void partnerSearch(CallContext& call) {
    const std::string* text = call.form.find("unique_id");
    if (text == nullptr || text->size() != SEARCH_ID_DIGITS) throw CallError(E_ErrorCode::BadParameter);
    const std::int64_t uniqueId = int64Parameter(call, "unique_id");
    const std::optional<store::Player> found = store::findPlayerByUniqueId(call.database, uniqueId);
    if (!found) throw CallError(E_ErrorCode::PlayerNotFound);
    if (found->id == call.caller().id) throw CallError(E_ErrorCode::PlayerIsSelf);
    addSummaryRow(call, *found);
}

// "partner/request": unique_id of another player. One application waits in the other's mailbox however
// often the caller asks.
void partnerRequest(CallContext& call) {
    const std::optional<store::Player> other =
        store::findPlayerByUniqueId(call.database, int64Parameter(call, "unique_id"));
    if (!other || other->id == call.caller().id) throw CallError(E_ErrorCode::BadParameter);
    if (store::arePartners(call.database, call.caller().id, other->id)) throw CallError(E_ErrorCode::AlreadyPartners);
    if (isComputerRun(call, other->id)) {
        checkRoom(call, *other);
        store::linkPartners(call.database, call.caller().id, other->id, call.now);
        store::dropPartnerRequests(call.database, call.caller().id, other->id);
        return;
    }
    store::putPartnerRequest(call.database, call.caller().id, other->id);
    if (store::findApplication(call.database, other->id, call.caller().id)) return;
    store::Mail application;
    application.playerId = other->id;
    application.type = store::E_MailType::Application;
    application.title = APPLICATION_TITLE;
    application.fromPlayerId = call.caller().id;
    application.senderName = call.caller().nickName;
    store::putMail(call.database, application, call.now);
}

// The caller's application of that mail id (v_player_mailbox_id), and its sender.
std::pair<store::Mail, std::optional<store::Player>> application(CallContext& call) {
    const std::optional<store::Mail> mail =
        store::findMail(call.database, call.caller().id, int64Parameter(call, "v_player_mailbox_id"));
    if (!mail || mail->type != store::E_MailType::Application) throw CallError(E_ErrorCode::BadParameter);
    return {*mail, playerById(call, mail->fromPlayerId)};
}

void answerMailIfWanted(CallContext& call) {
    if (wants(call, "want_t_player_mailbox")) addMailRows(call);
    addPlayerMain(call.answer, call.caller());
}

// "partner/accept": v_player_mailbox_id, want_t_player_mailbox.
void partnerAccept(CallContext& call) {
    const auto [mail, sender] = application(call);
    if (!sender) throw CallError(E_ErrorCode::BadParameter);
    if (!store::arePartners(call.database, call.caller().id, sender->id)) {
        checkRoom(call, *sender);
        store::linkPartners(call.database, call.caller().id, sender->id, call.now);
    }
    store::dropPartnerRequests(call.database, call.caller().id, sender->id);
    store::deleteMail(call.database, mail.id);
    answerMailIfWanted(call);
}

// "partner/reject": v_player_mailbox_id, want_t_player_mailbox.
void partnerReject(CallContext& call) {
    const auto [mail, sender] = application(call);
    if (sender) store::dropPartnerRequests(call.database, call.caller().id, sender->id);
    store::deleteMail(call.database, mail.id);
    answerMailIfWanted(call);
}

// "invite/list": the inviter's rewards and whether each is reached.
void inviteList(CallContext& call) {
    call.answer.touch("v_invite_reward_inviter");
    for (const InviteReward& reward : INVITE_REWARDS)
        call.answer.addRow("v_invite_reward_inviter",
                           {u32(reward.id), u32(reward.inviteCount), flag(INVITEES >= reward.inviteCount),
                            u32(OBJECT_TYPE_JEWEL), u32(0), u32(reward.jewels), u32(0), u32(0), u32(0), u32(0), u32(0),
                            u32(0)});
    call.answer.addRow("v_invite_info", {u32(INVITEES), u32(0)});
}

} // namespace

void registerPartnerCalls(Router& router) {
    router.add("partner/list", {E_CallKind::Session, true, partnerList});
    router.add("partner/dissolve", {E_CallKind::Session, true, partnerDissolve});
    router.add("partner/search", {E_CallKind::Session, true, partnerSearch});
    router.add("partner/request", {E_CallKind::Session, true, partnerRequest});
    router.add("partner/accept", {E_CallKind::Session, true, partnerAccept});
    router.add("partner/reject", {E_CallKind::Session, true, partnerReject});
    router.add("invite/list", {E_CallKind::Session, true, inviteList});
}

} // namespace server::api
