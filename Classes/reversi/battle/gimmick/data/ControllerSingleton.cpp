/*
 * Owns the battle's gimmicks in one vector and counts how many each possessor has there. Add takes
 * a gimmick in, TurnProgress ages them all, and DestroyTurnProgressGimmick then sends off those
 * whose lifetime has run out. Squares and possessors hold bare pointers, so Destroy tells both
 * before the gimmick is deleted.
 */
#include "reversi/battle/gimmick/data/ControllerSingleton.h"

#include "reversi/battle/gimmick/AbstractAttachOwner.h"
#include "reversi/battle/gimmick/AbstractPossessionOwner.h"

#include <algorithm>
#include <set>
#include <utility>

namespace reversi::battle::gimmick::data {

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance;

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance) instance.reset(new ControllerSingleton());
    return instance.get();
}

std::vector<std::unique_ptr<GimmickSource>>::iterator ControllerSingleton::Find(const GimmickSource* gimmick) {
    return std::find_if(gimmicks.begin(), gimmicks.end(),
                        [gimmick](const std::unique_ptr<GimmickSource>& held) { return held.get() == gimmick; });
}

// Raises the possessor's count but leaves its possession list alone. A null gimmick is turned away
// before anything is counted.
GimmickSource* ControllerSingleton::Add(std::unique_ptr<GimmickSource> gimmick) {
    GimmickSource* added = gimmick.get();
    if (!added) return nullptr;
    if (AbstractPossessionOwner* possessor = added->GetOwner()) ++possessionCounts[possessor];
    gimmicks.push_back(std::move(gimmick));
    return added;
}

void ControllerSingleton::Destroy(const GimmickSource* gimmick) {
    const auto found = Find(gimmick);
    if (found == gimmicks.end()) return;
    // Taken out first: the square's and the possessor's bookkeeping may reach the registry again.
    std::unique_ptr<GimmickSource> going = std::move(*found);
    // Only the emptied slot goes here; `going` keeps the gimmick alive to the end of the function,
    // so the calls below still pass a valid address.
    gimmicks.erase(found);
    if (AbstractPossessionOwner* possessor = going->GetOwner()) {
        const auto count = possessionCounts.find(possessor);
        // With two gimmicks the count falls from 2 to 1 and the entry stays; the next one brings
        // it to 0 and the entry goes.
        if (count != possessionCounts.end() && --count->second <= 0) possessionCounts.erase(count);
        possessor->ForgetGimmick(going.get());
    }
    if (AbstractAttachOwner* square = going->GetAttachOwner()) square->ForgetGimmick(going.get());
}

void ControllerSingleton::Destroy() {
    while (!gimmicks.empty()) Destroy(gimmicks.front().get());
    possessionCounts.clear();
}

// Does not stop at the first true, since each gimmick must count its turn. The answer is no death
// notice: a permanent gimmick gives true at once, while a timed warp closing for want of a partner
// gives false although HasDied now holds.
bool ControllerSingleton::TurnProgress(const E_State& side) {
    bool any = false;
    // Indexed: a warp asks the registry about the others while it counts.
    for (std::size_t i = 0; i < gimmicks.size(); ++i) {
        if (gimmicks[i]->TurnProgress(side)) any = true;
    }
    return any;
}

std::vector<GimmickSource*> ControllerSingleton::GetDestroyTurnProgressGimmickList() const {
    std::vector<GimmickSource*> died;
    for (const auto& gimmick : gimmicks) {
        if (gimmick->HasDied()) died.push_back(gimmick.get());
    }
    return died;
}

bool ControllerSingleton::DestroyTurnProgressGimmick() {
    // Gathered into a list first, because Destroy erases from `gimmicks` and would upset a walk
    // over it.
    const std::vector<GimmickSource*> died = GetDestroyTurnProgressGimmickList();
    for (GimmickSource* gimmick : died) {
        if (AbstractAttachOwner* square = gimmick->GetAttachOwner()) {
            square->ReleaseGimmickByLayer(gimmick->GetAttachLayer());
        } else {
            Destroy(gimmick); // never attached: nothing else would ever release it
        }
    }
    return !died.empty();
}

std::vector<GimmickSource*> ControllerSingleton::GetList() const {
    std::vector<GimmickSource*> list;
    for (const auto& gimmick : gimmicks) list.push_back(gimmick.get());
    return list;
}

std::vector<GimmickSource*> ControllerSingleton::GetListByGimmickType(uint32_t type) const {
    std::vector<GimmickSource*> list;
    for (const auto& gimmick : gimmicks) {
        if (gimmick->GetGimmickType() == type) list.push_back(gimmick.get());
    }
    return list;
}

// Compares addresses only; the pointer asked about is not followed.
bool ControllerSingleton::HasConfirmation(const GimmickSource* gimmick) const {
    return std::any_of(gimmicks.begin(), gimmicks.end(),
                       [gimmick](const std::unique_ptr<GimmickSource>& held) { return held.get() == gimmick; });
}

// Registration order decides which treasure is kept: with treasure 9 registered before treasure 4,
// 9 is listed and 4 is not. The set then sorts the ids.
std::vector<uint32_t> ControllerSingleton::GetUniqueGimmickMainIdList() const {
    std::set<uint32_t> ids;
    UniqueGimmickFilter filter;
    for (const auto& gimmick : gimmicks) {
        if (filter.Keep(gimmick->GetGimmickType())) ids.insert(gimmick->GetMasterId());
    }
    return {ids.begin(), ids.end()};
}

// Empties the possessors' lists only; the counts, the gimmicks and their pointers to the
// possessors stay as they are.
void ControllerSingleton::ClearRequestFromPossesionOwner() {
    for (const auto& entry : possessionCounts) entry.first->ClearPossessionGimmick();
}

int32_t ControllerSingleton::GetPossessionCount(const AbstractPossessionOwner* possessor) const {
    const auto found = possessionCounts.find(possessor);
    return found == possessionCounts.end() ? 0 : found->second;
}

// Runs inside the possessor's destructor, so the pointer serves as an address and no method is
// called on it. Without the loop, a later Destroy would call ForgetGimmick on a dead possessor.
void ControllerSingleton::ForgetPossessor(const AbstractPossessionOwner* possessor) {
    const auto count = possessionCounts.find(possessor);
    if (count != possessionCounts.end()) possessionCounts.erase(count);
    for (const auto& gimmick : gimmicks) {
        if (gimmick->GetOwner() == possessor) gimmick->ForgetOwner();
    }
}

} // namespace reversi::battle::gimmick::data
