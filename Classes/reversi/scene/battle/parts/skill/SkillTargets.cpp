/*
 * Turns the mixed owners of a skill result, players and units among them, into the players or
 * enemy numbers the animations aim at.
 */
#include "reversi/scene/battle/parts/skill/SkillTargets.h"

#include <algorithm>

#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::scene::battle::parts::skill {

using reversi::battle::effect::AbstractOwner;
using reversi::battle::player::Object;
using reversi::battle::player::Unit;

Object* playerOf(AbstractOwner* owner) {
    if (auto* player = dynamic_cast<Object*>(owner)) return player;
    if (auto* unit = dynamic_cast<Unit*>(owner)) return unit->GetOwner();
    return nullptr;
}

std::vector<int32_t> aliveEnemyNumbers(const std::vector<AbstractOwner*>& owners, bool unitsToo) {
    std::vector<int32_t> numbers;
    for (AbstractOwner* owner : owners) {
        // With `unitsToo`, the owners unit of enemy 2, enemy 0, enemy 2 give {2, 0}; without it
        // the unit is skipped and they give {0, 2}.
        Object* player = unitsToo ? playerOf(owner) : dynamic_cast<Object*>(owner);
        if (!player || !player->IsCom() || player->IsDied()) continue;
        const auto number = static_cast<int32_t>(player->GetNumberOfGroup());
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
}

const std::vector<AbstractOwner*>& ownersOf(const reversi::battle::compute::skill::ResultBattle* result) {
    // Static, so that the reference returned for a null result stays valid after the call.
    static const std::vector<AbstractOwner*> kNone;
    return result ? result->owners : kNone;
}

} // namespace reversi::scene::battle::parts::skill
