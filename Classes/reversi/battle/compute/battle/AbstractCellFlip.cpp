/*
 * Prepares what the attacks work on. Init takes a snapshot of the living members of the target's
 * group, and a single attack picks its target from such a list. Separately, the lines of a move,
 * read from the direction log or from a simulation, lead to the mover's units that closed them.
 * The trigger helpers filter effects by the placed unit. Init also resets the attack mode, so a
 * caller has to set the mode after it.
 */
#include "reversi/battle/compute/battle/AbstractCellFlip.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>

namespace reversi::battle::compute::battle {

namespace {
using EffectData = effect::data::master::EffectData;
using DirectionFlips = console::board::Board::DirectionFlips;

// The flips of the move to read, by direction bit, nearest to the placed disc first.
DirectionFlips PickupDirections(const board::Board& board, const console::board::cell::Point& point,
                                AbstractCellFlip::E_Unison_Pickup_Mode mode) {
    if (mode == AbstractCellFlip::E_Unison_Pickup_Mode::FlipPlan) {
        DirectionFlips plan;
        const unsigned mask = board.GetDirectionMask(point);
        // Walks the bits upward: mask 5 reads directions 1 and 4 and skips 2. The test for 0 ends
        // the loop when the top bit is set, since the shift then drops the bit and 0 would stay
        // below the mask for ever.
        for (unsigned bit = 1; bit != 0 && bit <= mask; bit <<= 1)
            if (mask & bit) plan[bit] = board.GetSimulation(point, bit);
        return plan;
    }
    // The last log entry is the latest move. This mode does not look at the point at all.
    const std::vector<DirectionFlips> log = board.GetDirectionLog();
    return log.empty() ? DirectionFlips{} : log.back();
}

int64_t DeckAttack(const player::Object* player) {
    const player::Deck* deck = player->GetDeck();
    return deck ? deck->GetSumUnitAttack(static_cast<int32_t>(player->GetDeckNumber())) : 0;
}
} // namespace

bool AbstractCellFlip::Init(Board* playedBoard, Object* practice, Object* target, std::unique_ptr<Option> input) {
    if (!AbstractCompute::Init(playedBoard, practice, target, std::move(input))) return false;
    // The instance is reused between runs, so the former targets must go first. The list is not
    // updated when a member dies later in the run; code that needs living targets asks IsDied. A
    // target without a group leaves it empty.
    aliveTargets.clear();
    if (const player::Group* group = target->GetGroup()) {
        for (Object* member : group->GetAliveQueueList()) aliveTargets.push_back(member);
    }
    attackMode = E_Attack_Mode::Normal;
    return true;
}

uint32_t AbstractCellFlip::GetUnitBaseDamage(const Unit* unit) const {
    return static_cast<uint32_t>(unit->GetAttack());
}

// The comparison is strict, as the sort requires: equal attacks must not count as ordered either
// way.
bool AbstractCellFlip::SortAutoTarget(const Object* a, const Object* b) { return DeckAttack(a) > DeckAttack(b); }

AbstractCellFlip::Object* AbstractCellFlip::SelectTargetPlayer(int32_t targetNumber, const Targets& candidates) {
    if (candidates.empty()) return nullptr;
    // A negative number names nobody and goes straight to the automatic choice. A named player who
    // has died falls through to it as well.
    if (targetNumber >= 0) {
        const auto named = std::find_if(candidates.begin(), candidates.end(), [targetNumber](const Object* player) {
            return player->GetNumberOfGroup() == static_cast<uint32_t>(targetNumber);
        });
        if (named != candidates.end() && !(*named)->IsDied()) return *named;
    }
    std::vector<Object*> living;
    for (Object* candidate : candidates)
        if (!candidate->IsDied()) living.push_back(candidate);
    // With everyone dead there is still a target, so the remaining hits of a combo land on
    // somebody and are recorded.
    if (living.empty()) return candidates.back();
    // The stable sort keeps queue order among equals: deck attacks of 300, 500 and 500 give the
    // second player.
    std::stable_sort(living.begin(), living.end(), SortAutoTarget);
    return living.front();
}

std::vector<UnisonUnit> AbstractCellFlip::GetUnisonUnitList(const Board* playedBoard, const Point& point,
                                                            const E_Unison_Pickup_Mode& mode) {
    std::vector<UnisonUnit> units;
    for (const auto& [direction, flips] : PickupDirections(*playedBoard, point, mode)) {
        // A direction without flips has no farthest disc, and back() on it would be undefined.
        if (flips.empty()) continue;
        // The mover's disc one step past the farthest flip closed the line.
        const Point closing = console::board::Board::GetPointFromDirection(flips.back(), static_cast<int>(direction));
        const board::Cell* square = playedBoard->GetBattleCell(closing);
        // A blow skill may have emptied the line's far end: no unit stands there to join.
        if (!square || !square->GetUnit()) continue;
        units.emplace_back(square->GetUnit(), closing);
    }
    return units;
}

unsigned AbstractCellFlip::GetUnisonUnitCount(const Unit* unit, const Point& point, const Board* playedBoard) {
    // The same unit can stand at the end of several lines, so entries are compared by unit pointer
    // and each line counts.
    const std::vector<UnisonUnit> units = GetUnisonUnitList(playedBoard, point, E_Unison_Pickup_Mode::LastMove);
    return static_cast<unsigned>(
        std::count_if(units.begin(), units.end(), [unit](const UnisonUnit& entry) { return entry.unit == unit; }));
}

bool AbstractCellFlip::HasMatchTrigger(const EffectSource& source, const Unit& placed) {
    const EffectData* data = source.GetMasterData();
    // An effect without master data does not match, whereas one with another trigger type matches
    // any placed unit.
    if (!data) return false;
    switch (data->getTargetTriggerType()) {
    case EffectData::TriggerRace: return data->getTargetTriggerValue() == placed.GetRace();
    case EffectData::TriggerElement: return data->getTargetTriggerValue() == static_cast<uint32_t>(placed.GetElement());
    default: return true;
    }
}

std::vector<effect::data::EffectSource*> AbstractCellFlip::MatchTriggerList(const std::vector<EffectSource*>& list,
                                                                            const Unit& placed) {
    // The matches keep the order of the input list and point to the same effects; nothing is
    // copied.
    std::vector<EffectSource*> matching;
    for (EffectSource* source : list)
        if (HasMatchTrigger(*source, placed)) matching.push_back(source);
    return matching;
}

} // namespace reversi::battle::compute::battle
