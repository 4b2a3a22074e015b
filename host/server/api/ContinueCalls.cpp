// The continue of a lost battle: the player pays a jewel to play the started stage on.
#include <algorithm>

#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/QuestStore.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

constexpr std::uint32_t CONTINUE_JEWELS = 1;

// "quest/stage/respawn": no parameters. Free jewels are spent first; too few give 10107, no started stage
// 9007.
void respawn(CallContext& call) {
    if (!store::findStartedStage(call.database, call.caller().id)) throw CallError(E_ErrorCode::BadParameter);
    store::Player& player = call.caller();
    if (player.freeJewel + player.paidJewel < CONTINUE_JEWELS) throw CallError(E_ErrorCode::JewelShortage);
    const std::uint32_t fromFree = std::min(player.freeJewel, CONTINUE_JEWELS);
    player.freeJewel -= fromFree;
    player.paidJewel -= CONTINUE_JEWELS - fromFree;
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
    addPlayerMain(call.answer, player);
}

} // namespace

void registerContinueCalls(Router& router) { router.add("quest/stage/respawn", {E_CallKind::Session, true, respawn}); }

} // namespace server::api
