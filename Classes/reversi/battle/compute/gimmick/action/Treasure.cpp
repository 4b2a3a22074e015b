/*
 * Offers the chest's content to the practice player, who is listed as touched only if the gimmick
 * is a treasure and AddTreasure returns true.
 */
#include "reversi/battle/compute/gimmick/action/Treasure.h"

#include "reversi/battle/gimmick/data/Treasure.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::gimmick::action {

void Treasure::Exec() {
    const auto* chest = dynamic_cast<const reversi::battle::gimmick::data::Treasure*>(gimmick);
    if (chest && practicePlayer->AddTreasure(chest->GetVTreasure())) result->players.push_back(practicePlayer);
}

} // namespace reversi::battle::compute::gimmick::action
