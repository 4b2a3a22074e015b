/*
 * Small helpers that the dock's other code shares: they build a picture path, find a node's
 * centre, read a player's group, clear a piece's state icons and log a unit's effects. They keep
 * no state of their own, so they can be called in any order.
 */
#include "reversi/scene/battle/parts/DockNodes.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::scene::battle::parts::dock {

std::string unitPieceFile(unsigned masterUnitId) { return fmt::format("unit/{}/piece_element.png", masterUnitId); }

// Uses the unscaled content size, which is the space children are placed in: 80 by 100 gives (40,
// 50) at every scale.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

std::vector<reversi::battle::player::Object*> membersOf(reversi::battle::player::Object* player) {
    if (!player) return {};
    const reversi::battle::player::Group* group = player->GetGroup();
    // An empty group is treated like none, so a player that is not null yields at least one entry.
    if (!group || group->GetCount() == 0) return {player};
    std::vector<reversi::battle::player::Object*> members;
    for (uint32_t index = 0; index < group->GetCount(); ++index) members.push_back(group->GetPlayer(index));
    return members;
}

bool isSoloGroup(const reversi::battle::player::Object* player) {
    const reversi::battle::player::Group* group = player ? player->GetGroup() : nullptr;
    // No player, no group and a group of one all count as solo.
    return !group || group->GetCount() <= 1;
}

void removeStateIcons(engine::Node* piece) {
    if (!piece) return;
    piece->removeChildByTag(ReadyIconTag);
    piece->removeChildByTag(ReservedIconTag);
}

void logUnitEffects(const reversi::battle::player::Unit& unit) {
    const reversi::battle::effect::Manage* effects = unit.GetEffectManage();
    if (!effects) return;
    for (const auto* source : effects->GetAllList())
        engine::log::debug("[Battle][Dock] unit: {}, effect: {}, turns left: {}", unit.GetMasterUnitId(),
                           source->GetEffectId(), source->GetExtincitionTurn());
}

} // namespace reversi::scene::battle::parts::dock
