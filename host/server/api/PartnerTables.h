#pragma once
// Rows that the partner and mailbox calls share: the partners, the mail and a player's public summary, each
// with the player's published unit (the leader of the current deck).
#include <cstdint>

#include "server/api/CallContext.h"
#include "server/store/PartnerStore.h"
#include "server/store/UnitStore.h"

namespace server::api {

// The unit a player shows others: the leader of the current deck, else the first of the box, else none.
store::PlayerUnit publishedUnit(CallContext& call, const store::Player& player);
// The player of that row id, or nothing.
std::optional<store::Player> playerById(CallContext& call, std::int64_t playerId);
// The caller's "v_player_partner", present even when empty.
void addPartnerRows(CallContext& call);
// The caller's "v_player_mailbox", present even when empty.
void addMailRows(CallContext& call);
// One "t_player_summary" row of `player`.
void addSummaryRow(CallContext& call, const store::Player& player);

} // namespace server::api
