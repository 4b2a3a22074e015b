/*
 * Keeps the table from category to call and fills it: one router is passed through every family's
 * register function, each of which adds its own categories, and lookups then go by the exact
 * category string.
 */
#include "server/api/Router.h"

#include <cassert>

namespace server::api {

void Router::add(const std::string& category, Call call) {
    assert(call.run && "a call does something");
    // A pre-session call may go without a player, as "service/initialize" does; a session call may
    // not.
    assert((call.kind == E_CallKind::PreSession || call.needsPlayer) && "session keys belong to a player");
    // The insertion stands outside the assert so that it still happens when NDEBUG removes
    // asserts. `emplace` keeps the first entry on a duplicate category.
    const bool added = calls_.emplace(category, std::move(call)).second;
    assert(added && "each category is registered once");
    (void)added;
}

const Call* Router::find(const std::string& category) const {
    const auto found = calls_.find(category);
    // Points into the map, so it lives as long as the router; later additions do not move map
    // entries.
    return found == calls_.end() ? nullptr : &found->second;
}

void registerQuestCalls(Router& router);
void registerDeckCalls(Router& router);
void registerQuestFlowCalls(Router& router);
void registerResultCalls(Router& router);
void registerContinueCalls(Router& router);
void registerShopCalls(Router& router);
void registerLotteryCalls(Router& router);
void registerRoomCalls(Router& router);
void registerMissionCalls(Router& router);
void registerPreferenceCalls(Router& router);
void registerPartnerCalls(Router& router);
void registerMailboxCalls(Router& router);

void registerAllCalls(Router& router) {
    registerServiceCalls(router);
    registerUnitCalls(router);
    registerPlayerCalls(router);
    registerQuestCalls(router);
    registerDeckCalls(router);
    registerQuestFlowCalls(router);
    registerResultCalls(router);
    registerContinueCalls(router);
    registerShopCalls(router);
    registerLotteryCalls(router);
    registerRoomCalls(router);
    registerMissionCalls(router);
    registerPreferenceCalls(router);
    registerPartnerCalls(router);
    registerMailboxCalls(router);
}

} // namespace server::api
