/*
 * GrantEffect resolves the target owners of each effect, hands every owner its own source and
 * notes the accepted ones in justImpingeEffects, which GetJustImpingeEffectList later checks
 * against what the owner still holds. RemoveSimilarEffect uses the same targeting but widens it to
 * whole groups. Apart from that, ChooseRemembered keeps random choices across calls until the
 * board or its sheet changes or ReleaseSimulation is called.
 */
#include "reversi/battle/compute/skill/AbstractSkillAria.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

#include <algorithm>

namespace reversi::battle::compute::skill {

namespace {
// `continuous_type` of an effect that lasts without counting its turns.
constexpr uint32_t kContinueUncounted = 4;
// Instant whatever the turn count says.
constexpr uint32_t kInstant = 0;
} // namespace

std::vector<player::Object*> AbstractSkillAria::GetIdempotenceEffectPlayer(Object* participant) {
    if (!participant) return {};
    const player::Group* group = participant->GetGroup();
    return group ? group->GetQueueList() : std::vector<Object*>{participant};
}

AbstractSkillAria::OwnerList AbstractSkillAria::GrantEffect(player::Unit* unit, const std::vector<uint32_t>& effectIds,
                                                            E_Take_Type take, bool real) {
    // The notes cover the latest grant only, so they must be read before the next call.
    justImpingeEffects.clear();
    OwnerList granted;
    auto* masters = effect::data::master::ControllerSingleton::GetInstance();
    for (const uint32_t id : effectIds) {
        EffectData* master = masters->GetEffectById(id);
        if (!master) continue; // no such effect: nothing to grant
        // A preview forces a replacing effect in beside the live one, which then stays untouched.
        const bool force = !real && master->getOverrideType() == EffectData::OverrideReplace;
        for (AbstractOwner* owner : GetBattleEffectTargetOwnerList(unit, master, real)) {
            // The owner's manager takes over the source; the pointer kept below does not own it. A
            // null from Add leaves the owner out of both the list and the notes.
            auto source = std::make_unique<EffectSource>(master, board->GetCurrentState(), take, unit);
            EffectSource* added = owner->GetEffectManage()->Add(std::move(source), force);
            if (!added) continue;
            granted.push_back(owner);
            justImpingeEffects[owner].push_back(added);
        }
    }
    return granted;
}

// Removal goes by effect type, so effects with other ids but the same type go too. A participant
// target clears the participants of its group, a unit target the units in each member's current
// deck slot; owners of other kinds are left alone.
void AbstractSkillAria::RemoveSimilarEffect(player::Unit* unit, const std::vector<uint32_t>& effectIds,
                                            E_Take_Type take) {
    auto* masters = effect::data::master::ControllerSingleton::GetInstance();
    for (const uint32_t id : effectIds) {
        const EffectData* master = masters->GetEffectById(id);
        if (!master) continue;
        const uint32_t type = master->getEffectType();
        for (AbstractOwner* owner : GetBattleEffectTargetOwnerList(unit, master, true)) {
            if (auto* participant = dynamic_cast<Object*>(owner)) {
                for (Object* member : GetIdempotenceEffectPlayer(participant))
                    member->GetEffectManage()->RemoveByEffectType(type, take);
            } else if (auto* held = dynamic_cast<player::Unit*>(owner)) {
                // A unit without an owner yields an empty list here, so nothing is removed for it.
                for (Object* member : GetIdempotenceEffectPlayer(held->GetOwner())) {
                    const auto deck = static_cast<int32_t>(member->GetDeckNumber());
                    for (player::Unit* other : member->GetDeck()->GetDeckSlotList(deck))
                        other->GetEffectManage()->RemoveByEffectType(type, take);
                }
            }
        }
    }
}

std::vector<effect::data::EffectSource*> AbstractSkillAria::GetJustImpingeEffectList(AbstractOwner* owner) const {
    const auto found = justImpingeEffects.find(owner);
    if (found == justImpingeEffects.end()) return {};
    // A later source of the same grant may have replaced an earlier one: only what the owner holds is real.
    std::vector<EffectSource*> held;
    for (EffectSource* source : found->second) {
        // The search keeps a source that was noted twice from being returned twice.
        if (owner->GetEffectManage()->HasHold(source) && std::find(held.begin(), held.end(), source) == held.end())
            held.push_back(source);
    }
    return held;
}

// Keeps the order of first appearance, which a set ordered by address would lose.
AbstractSkillAria::OwnerList AbstractSkillAria::GetUniqueOwnerList(const OwnerList& list) {
    OwnerList unique;
    for (AbstractOwner* owner : list) {
        if (std::find(unique.begin(), unique.end(), owner) == unique.end()) unique.push_back(owner);
    }
    return unique;
}

// Type 0 goes at once, type 4 stays even with 0 turns, and other types go only when their turn
// count is 0. The source and its master record must exist, and after true the caller must treat
// the source as gone.
bool AbstractSkillAria::CheckRunEffectSourceRemove(AbstractOwner* owner, EffectSource* source) {
    const EffectData* master = source->GetMasterData();
    const uint32_t continuous = master->getContinuousType();
    const bool instant =
        continuous == kInstant || (continuous != kContinueUncounted && master->getContinuousTurn() == 0);
    if (instant) owner->GetEffectManage()->RemoveBySource(source);
    return instant;
}

void AbstractSkillAria::ReleaseSimulation() {
    simulationChoices.clear();
    choiceBoard = nullptr;
    choiceSheet = 0;
}

AbstractSkillAria::OwnerList AbstractSkillAria::ChooseRemembered(const std::string& key, OwnerList candidates,
                                                                 size_t count) {
    // Remembered squares of a sheet that has gone would point at freed cells.
    if (choiceBoard != board || choiceSheet != board->GetSheetSerial()) ReleaseSimulation();
    // A hit returns the earlier choice without looking at the candidates or count passed now, so
    // the key must tell apart whatever should be chosen separately.
    if (const auto found = simulationChoices.find(key); found != simulationChoices.end()) return found->second;
    // Shuffles a copy, so the caller's list keeps its order. Of 5 candidates, a count of 2 keeps
    // the first two after the shuffle and a count of 9 keeps all 5.
    lib::RandomSingleton::RandomShuffle(candidates);
    candidates.resize(std::min(count, candidates.size()));
    // One board and sheet mark serves all keys, which works because stale choices were dropped
    // together above.
    choiceBoard = board;
    choiceSheet = board->GetSheetSerial();
    simulationChoices[key] = candidates;
    return candidates;
}

} // namespace reversi::battle::compute::skill
