#pragma once
// How the skill animations read their targets from a skill result's owners.
#include <cstdint>
#include <vector>

namespace reversi::battle::compute::skill {
class ResultBattle;
}
namespace reversi::battle::effect {
class AbstractOwner;
}
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::scene::battle::parts::skill {

// The player an owner stands for: itself, or a unit's owner; null for a cell.
reversi::battle::player::Object* playerOf(reversi::battle::effect::AbstractOwner* owner);
// The numbers in the enemy group of the alive computer players among the owners, each once, in owner order;
// `unitsToo` lets an enemy unit stand for its player.
std::vector<int32_t> aliveEnemyNumbers(const std::vector<reversi::battle::effect::AbstractOwner*>& owners,
                                       bool unitsToo);
// The result's owners, or none without a result.
const std::vector<reversi::battle::effect::AbstractOwner*>&
ownersOf(const reversi::battle::compute::skill::ResultBattle* result);

} // namespace reversi::scene::battle::parts::skill
