// The target scopes of a skill: which participants, units or squares an effect reaches.
#include "reversi/battle/compute/skill/AbstractSkillAria.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace reversi::battle::compute::skill {

namespace {

using Cell = console::board::cell::Cell;
using Point = console::board::cell::Point;

// Leaves a trace on standard output and nothing more; both callers then return an empty list, so
// an effect with an unknown scope reaches nobody.
void ReportUnknownScope(const effect::data::master::EffectData* effect) {
    std::printf("[%d %d]\n", static_cast<int>(effect->getMUnitBattleEffectId()),
                static_cast<int>(effect->getTargetScopeType()));
}

// The squares, column by column, that are free (empty and without a gimmick) or else the player's own: those
// holding its units, or of its colour.
std::vector<Point> OwnOrFreePoints(const board::Board& board, const player::Object& player, bool free, bool byUnits) {
    std::vector<Point> points;
    const auto size = static_cast<int32_t>(board.GetSize());
    // Board coordinates run from 1 to size inclusive, so a default Point, (0, 0), is never among
    // the results.
    for (int32_t x = 1; x <= size; ++x) {
        for (int32_t y = 1; y <= size; ++y) {
            const board::Cell* cell = board.GetBattleCell(Point(x, y));
            bool take = false;
            // The free test wins over byUnits, which matters only when free is false. An empty
            // square that carries a gimmick is not free.
            if (free) {
                take = cell->state == Cell::Empty && cell->HasEmptyGimmick();
            } else if (byUnits) {
                take = cell->GetUnit() && cell->GetUnit()->GetOwner() == &player;
            } else {
                take = cell->state == player.GetState();
            }
            if (take) points.emplace_back(x, y);
        }
    }
    return points;
}

} // namespace

// Chooses the side first, then hands over to the lookup for the kind of target. The real flag goes
// to the participant lookup alone.
AbstractSkillAria::OwnerList AbstractSkillAria::GetBattleEffectTargetOwnerList(player::Unit* unit,
                                                                               const EffectData* effect, bool real) {
    // Stays null for a player type that is neither practice nor opponent. Participant and unit
    // targets then yield nothing, while cell targets never look at the side.
    Object* side = nullptr;
    if (effect->getTargetPlayerType() == TargetPractice) side = practicePlayer;
    if (effect->getTargetPlayerType() == TargetOpponent) side = targetPlayer;
    switch (effect->getTargetUnitType()) {
    case TargetParticipant: return side ? GetBattleEffectScopePlayerList(side, effect, real) : OwnerList{};
    case TargetUnit: return side ? GetBattleEffectScopeUnitList(unit, side, effect) : OwnerList{};
    case TargetCell: return GetBattleEffectScopeCellList(effect);
    default: return {};
    }
}

// Picks among the members that GetIdempotenceEffectPlayer gives for the side; dead or null members
// are dropped, so the list can be shorter than the scope asks for.
AbstractSkillAria::OwnerList AbstractSkillAria::GetBattleEffectScopePlayerList(Object* side, const EffectData* effect,
                                                                               bool real) {
    const std::vector<Object*> members = GetIdempotenceEffectPlayer(side);
    OwnerList owners;
    const auto takeAlive = [&owners](Object* member) {
        if (member && !member->IsDied()) owners.push_back(member);
    };
    switch (effect->getTargetScopeType()) {
    case ScopeAimedMember: {
        // The number is a zero-based index into this side's members, but it is read from the
        // practice player even when the side is the opponent. A negative number means no member,
        // hence the sign test on the uncast value.
        const auto number = static_cast<size_t>(practicePlayer->GetTargetNumberOfGroup());
        if (practicePlayer->GetTargetNumberOfGroup() >= 0 && number < members.size()) takeAlive(members[number]);
        break;
    }
    case ScopeRandom: {
        // Indices are shuffled, not the members. A preview keeps the order 0, 1, 2 and draws no
        // random numbers; a real run draws one for each index after the first, however many
        // members are wanted.
        std::vector<size_t> order(members.size());
        std::iota(order.begin(), order.end(), size_t{0});
        if (real) {
            for (size_t i = 1; i < order.size(); ++i) {
                const auto j =
                    static_cast<size_t>(lib::RandomSingleton::RandomShuffleGenerator(static_cast<int>(i + 1)));
                std::swap(order[i], order[j]);
            }
        }
        // The cut comes before the check for dead members, so a dead member uses up a place. With
        // value 2 and order 2, 0, 1, members 2 and 0 are kept; if member 0 has died, only member 2
        // is returned.
        order.resize(std::min<size_t>(effect->getTargetScopeValue(), order.size()));
        for (const size_t index : order) takeAlive(members[index]);
        break;
    }
    case ScopeAll:
        for (Object* member : members) takeAlive(member);
        break;
    // Takes the side itself, not the rest of its group.
    case ScopeSelf: takeAlive(side); break;
    default: ReportUnknownScope(effect); break;
    }
    return owners;
}

// Gathers the deck units of all the side's members first; the race, element, random and all scopes
// choose from that pool, while aimed member, leader and self find their unit directly.
AbstractSkillAria::OwnerList AbstractSkillAria::GetBattleEffectScopeUnitList(player::Unit* unit, Object* side,
                                                                             const EffectData* effect) {
    const std::vector<Object*> members = GetIdempotenceEffectPlayer(side);
    const auto deck = static_cast<int32_t>(side->GetDeckNumber());
    OwnerList all;
    for (Object* member : members) {
        for (player::Unit* each : member->GetDeck()->GetDeckSlotList(deck)) all.push_back(each);
    }
    OwnerList owners;
    const auto where = [&](auto matches) {
        for (AbstractOwner* each : all) {
            // The downcast needs no check because the pool was filled from player::Unit pointers
            // only.
            if (matches(static_cast<player::Unit*>(each))) owners.push_back(each);
        }
    };
    const uint32_t value = effect->getTargetScopeValue();
    switch (effect->getTargetScopeType()) {
    case ScopeAimedMember: {
        const auto number = static_cast<size_t>(practicePlayer->GetTargetNumberOfGroup());
        if (practicePlayer->GetTargetNumberOfGroup() < 0 || number >= members.size()) break;
        Object* member = members[number];
        if (member->IsDied()) break;
        // Looks the leader up under the aimed member's own deck number; a deck without a leader
        // adds nothing.
        if (player::Unit* leader = member->GetDeck()->GetLeaderUnit(static_cast<int32_t>(member->GetDeckNumber())))
            owners.push_back(leader);
        break;
    }
    // Race and element filter the whole pool without asking whether the side has died, as leader,
    // random and all do.
    case ScopeRace: where([value](const player::Unit* each) { return each->GetRace() == value; }); break;
    case ScopeElement:
        where([value](const player::Unit* each) { return static_cast<uint32_t>(each->GetElement()) == value; });
        break;
    case ScopeLeader:
        if (side->IsDied()) break;
        if (player::Unit* leader = side->GetDeck()->GetLeaderUnit(deck)) owners.push_back(leader);
        break;
    case ScopeRandom: {
        if (side->IsDied()) break;
        const size_t count = std::min<size_t>(value, all.size());
        // The key spells out what the choice depends on, so a preview and the run after it build
        // the same key as long as nothing relevant changed. Choosing 2 of 5 units appends
        // "2_5_1_2_" to the prefix, then the trigger point and the count reference type. A pool of
        // another size gives another key.
        std::string key = KeyPrefix(effect) + std::to_string(count) + "_" + std::to_string(all.size()) + "_";
        for (size_t number = 1; number <= count; ++number) key += std::to_string(number) + "_";
        key += std::string(triggerPoint) + "_" + std::to_string(effect->getTargetScopeCountReferenceType());
        owners = ChooseRemembered(key, all, count);
        break;
    }
    case ScopeAll:
        if (!side->IsDied()) owners = all;
        break;
    case ScopeSelf:
        // The unit passed in is taken as it is, without a look at the pool.
        if (unit) owners.push_back(unit);
        break;
    default: break;
    }
    return owners;
}

// The underscore after each number keeps keys apart: types 1 and 12 give "1_12_", types 11 and 2
// give "11_2_", where plain digits would both read 112.
std::string AbstractSkillAria::KeyPrefix(const EffectData* effect) {
    return std::to_string(effect->getTargetPlayerType()) + "_" + std::to_string(effect->getTargetUnitType()) + "_" +
           std::to_string(effect->getTargetScopeType()) + "_";
}

// Turns the scope count into a number of cells between 0 and the candidates: taken as it is, or as
// a per mille share rounded up. 250 per mille of 10 candidates is 2.5, so 3 cells.
size_t AbstractSkillAria::CellCount(const EffectData* effect, size_t candidates) const {
    const int32_t scopeCount = effect->getTargetScopeCount();
    int64_t count = scopeCount;
    if (effect->getTargetScopeCountReferenceType() == kCountPerMilleOfCandidates) {
        // Single precision throughout: 30 per cent of 50 cells is 16.
        const float share = static_cast<float>(scopeCount) / 1000.0F;
        // The float nearest 0.3 lies slightly above it, so the product lands just over 15 and the
        // ceiling makes it 16. In double precision the same sum gives 15, so changing the type
        // changes how many cells are hit.
        const float cells = static_cast<float>(candidates) * share;
        count = static_cast<int64_t>(std::ceil(cells));
    }
    // Negative counts are raised to 0 before the cast; cast first, -1 would become a huge size and
    // select every candidate.
    return std::min(static_cast<size_t>(std::max<int64_t>(count, 0)), candidates);
}

AbstractSkillAria::OwnerList AbstractSkillAria::CellOwners(const std::vector<Point>& points) const {
    OwnerList owners;
    for (const Point& point : points) owners.push_back(board->GetBattleCell(point));
    return owners;
}

// Line, around and next-movable scopes start from the trigger point and reach nothing without one;
// the own and free scopes search the whole board for the practice player.
AbstractSkillAria::OwnerList AbstractSkillAria::GetBattleEffectScopeCellList(const EffectData* effect) {
    const uint32_t value = effect->getTargetScopeValue();
    const uint32_t scope = effect->getTargetScopeType();
    const bool triggered = triggerPoint != Point();
    const std::string reference = std::to_string(effect->getTargetScopeCountReferenceType());
    const std::string scopeCount = std::to_string(effect->getTargetScopeCount());
    std::vector<Point> candidates;
    std::string key;
    switch (scope) {
    case ScopeCellLine:
        return triggered ? CellOwners(GetBoardWayPointListByLineDirection(triggerPoint, value)) : OwnerList{};
    case ScopeCellAround: return triggered ? CellOwners(GetBoardAroundPointList(triggerPoint, value)) : OwnerList{};
    case ScopeCellLineEmpty: {
        if (!triggered) return {};
        for (const Point& point : GetBoardWayPointListByLineDirection(triggerPoint, value)) {
            // Only the state is tested, so an empty cell with a gimmick stays in, unlike in the
            // free scope.
            if (board->GetState(point) == Cell::Empty) candidates.push_back(point);
        }
        return CellOwners(candidates);
    }
    case ScopeCellNextMovable: {
        if (!triggered) return {};
        candidates = board->GetNextMovablePositionList(triggerPoint);
        const size_t count = CellCount(effect, candidates.size());
        // The trigger point belongs in the key because the candidates depend on it.
        key = KeyPrefix(effect) + std::to_string(count) + "_" + std::to_string(candidates.size()) + "_" +
              std::string(triggerPoint) + "_" + reference;
        return ChooseRemembered(key, CellOwners(candidates), count);
    }
    case ScopeCellOwn:
    case ScopeCellFree: {
        // For the own scope, value decides whether a cell counts by the unit on it or by its
        // colour.
        candidates = OwnOrFreePoints(*board, *practicePlayer, scope == ScopeCellFree, value == kCellsOfOwnUnits);
        const size_t count = CellCount(effect, candidates.size());
        key = KeyPrefix(effect) + std::to_string(candidates.size()) + "_";
        // Value joins the key only for the own scope, since the free scope ignores it.
        if (scope == ScopeCellOwn) key += std::to_string(value) + "_";
        key += reference + "_" + scopeCount + "_" + std::to_string(count) + "_";
        return ChooseRemembered(key, CellOwners(candidates), count);
    }
    default: ReportUnknownScope(effect); return {};
    }
}

} // namespace reversi::battle::compute::skill
