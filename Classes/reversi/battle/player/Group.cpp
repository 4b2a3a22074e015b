/*
 * Holds one side's members in join order and answers who acts next, who is alive and what the
 * members add up to. A member's number is its index in players, and movableSequence lists those
 * numbers in turn order, with sequencePosition marking the active entry.
 * FindAndMoveAliveNextNumberOfGroup advances that position past the dead, and
 * AssignNowMovableSequenceNumber then can number the places from it. Turn and unit queries skip
 * dead members, while hit point, recovery and reward totals include them.
 */
#include "reversi/battle/player/Group.h"

#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/acquisition/Manage.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/technic/Manage.h"

#include <algorithm>
#include <set>

namespace reversi::battle::player {

// The group player stays outside players, so no member count, total or turn order includes it.
Group::Group(uint32_t hierarchy)
    : groupPlayer(std::make_unique<Object>(Object::E_Player_Id::GroupPlayer)), numberOfHierarchy(hierarchy) {}

Group::~Group() = default;

bool Group::Add(std::unique_ptr<Object> member) {
    if (!member) return false;
    // Joining comes before the push, while GetCount() still equals the index the member is about
    // to get: 0 for the first, 1 for the second.
    member->JoinGroup(this, GetCount());
    players.push_back(std::move(member));
    return true;
}

Object* Group::GetPlayer(int64_t index) const {
    return index >= 0 && index < static_cast<int64_t>(players.size()) ? players[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

Object* Group::GetPlayerFromTPlayerMainId(int64_t id) const {
    for (const auto& member : players) {
        if (member->GetTPlayerMainId() == id) return member.get();
    }
    return nullptr;
}

std::vector<Object*> Group::GetQueueList() const {
    std::vector<Object*> list;
    for (const auto& member : players) list.push_back(member.get());
    return list;
}

// A number outside the group counts as not alive, which lets the sequence code pass over it
// without its own range check.
bool Group::IsAlive(int64_t numberOfGroup) const {
    Object* member = GetPlayer(numberOfGroup);
    return member && !member->IsDied();
}

// Setting a new sequence does not reset the position, so a position beyond a shorter sequence
// gives -1 here.
int32_t Group::GetActiveNumberOfGroup() const {
    return sequencePosition < movableSequence.size() ? movableSequence[sequencePosition] : -1;
}

// With the sequence {2, 0, 1} and start 3, the search begins at position 0; if member 2 is dead
// and member 0 alive, it returns 1. When everyone is dead it goes full circle and returns the
// position it began at, so the result alone does not prove that a member is alive.
uint32_t Group::FindMovableSequence(uint32_t start) const {
    const auto length = static_cast<uint32_t>(movableSequence.size());
    if (length == 0) return start;
    uint32_t position = start % length;
    // Bounded: callers make sure one member is alive, but a wrong sequence must not hang the battle.
    for (uint32_t tried = 0; tried < length && !IsAlive(movableSequence[position]); ++tried)
        position = (position + 1) % length;
    return position;
}

int32_t Group::FindAndMoveAliveNextNumberOfGroup() {
    const bool anyAlive =
        std::any_of(movableSequence.begin(), movableSequence.end(), [this](int32_t number) { return IsAlive(number); });
    if (!anyAlive) return -1;
    // The search starts one past the active entry and wraps, so a sole survivor is found again and
    // acts again.
    sequencePosition = FindMovableSequence(sequencePosition + 1);
    return GetActiveNumberOfGroup();
}

// With the sequence {2, 0, 1} at position 1 and member 1 dead, member 0 gets place 1 and member 2
// gets place 2. The loop takes one step per member, so it relies on the sequence naming each
// member once.
void Group::AssignNowMovableSequenceNumber() {
    if (movableSequence.empty()) return;
    int32_t place = 0;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        const int32_t number = movableSequence[(i + sequencePosition) % movableSequence.size()];
        if (!IsAlive(number)) continue; // the dead keep their old place
        GetPlayer(number)->SetTurnOrderPlace(++place);
    }
}

// Distance is counted along the join order, dead members included, and not along movableSequence.
// With 4 members and member 2 active, the id of member 3 gives 1, and that of member 0 is found by
// the second loop and gives 4 + 0 - 2 = 2. An id nobody has leaves j at 4 and gives 6.
int32_t Group::GetCurrentTurnDiff(int64_t tPlayerMainId) const {
    const int32_t active = GetActiveNumberOfGroup();
    const auto count = static_cast<int32_t>(GetCount());
    for (int32_t i = std::max(active, 0); i < count; ++i) {
        if (GetPlayer(i)->GetTPlayerMainId() == tPlayerMainId) return i - active;
    }
    int32_t j = 0;
    for (; j < count; ++j) {
        if (GetPlayer(j)->GetTPlayerMainId() == tPlayerMainId) break;
    }
    return count + j - active;
}

std::vector<Object*> Group::GetAliveQueueList() const {
    std::vector<Object*> list;
    for (const auto& member : players) {
        if (!member->IsDied()) list.push_back(member.get());
    }
    return list;
}

std::vector<Object*> Group::GetPlayerListByMovableSequene() const {
    std::vector<Object*> list;
    for (const int32_t number : movableSequence) {
        if (IsAlive(number)) list.push_back(GetPlayer(number));
    }
    return list;
}

// Each member contributes the deck it currently uses, in join order. The pointers belong to those
// decks and must not outlive them.
std::vector<Unit*> Group::GetUnitList() const {
    std::vector<Unit*> units;
    for (Object* member : GetAliveQueueList()) {
        const std::vector<Unit*> deckUnits =
            member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber()));
        units.insert(units.end(), deckUnits.begin(), deckUnits.end());
    }
    return units;
}

int32_t Group::FindHighestAttackPlayerNumberOfGroup() const {
    int32_t highest = -1;
    int64_t highestAttack = 0;
    for (Object* member : GetAliveQueueList()) {
        const int64_t attack = member->GetDeck()->GetSumUnitAttack(static_cast<int32_t>(member->GetDeckNumber()));
        // The test for highest < 0 admits the first alive member even with an attack sum of 0, so
        // -1 remains only when nobody is alive.
        if (highest < 0 || attack > highestAttack) {
            highest = static_cast<int32_t>(member->GetNumberOfGroup());
            highestAttack = attack;
        }
    }
    return highest;
}

int32_t Group::FindAliveNumberOfGroup() const {
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (IsAlive(i)) return static_cast<int32_t>(i);
    }
    return -1;
}

void Group::InitGroupPlayer(bool refill) {
    int64_t sum = 0;
    for (const auto& member : players) sum += member->GetMaxHp(true);
    // Summing in 64 bits before clamping keeps large groups from overflowing: two maxima of
    // 1500000000 give 2147483647, not a negative number.
    const auto maximum = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    groupPlayer->SetMaxHp(maximum, true);
    if (refill) groupPlayer->SetHp(maximum, true);
}

int32_t Group::GetRecovery() const {
    int64_t sum = 0;
    for (const auto& member : players) sum += member->GetRecovery();
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

// Dead members are summed too, so what they gained before falling still counts, as it does for
// experience, items and treasures.
uint32_t Group::GetMoney() const {
    uint32_t sum = 0;
    for (const auto& member : players) sum += member->GetAcquisitionManage()->GetMoney();
    return sum;
}

uint32_t Group::GetExp() const {
    uint32_t sum = 0;
    for (const auto& member : players) sum += member->GetAcquisitionManage()->GetExp();
    return sum;
}

std::vector<uint32_t> Group::GetItemList() const {
    std::vector<uint32_t> items;
    for (const auto& member : players) {
        const std::vector<uint32_t> gained = member->GetAcquisitionManage()->GetItemList();
        items.insert(items.end(), gained.begin(), gained.end());
    }
    return items;
}

std::vector<lib::orm::VTreasure> Group::GetTreasureList() const {
    std::vector<lib::orm::VTreasure> treasures;
    for (const auto& member : players)
        treasures.insert(treasures.end(), member->GetTreasures().begin(), member->GetTreasures().end());
    return treasures;
}

// A group without members also counts as annihilated, because all_of is true for an empty range.
bool Group::HasAnnihilation() const {
    return std::all_of(players.begin(), players.end(), [](const auto& member) { return member->IsDied(); });
}

// The set merges members under one controller: connected members controlled by ids 7, 7 and 9
// count as 2.
uint32_t Group::GetCountUniquePlayer() const {
    std::set<int64_t> persons;
    for (const auto& member : players) {
        if (member->GetIsConnecting()) persons.insert(member->GetControlTPlayerMainId());
    }
    return static_cast<uint32_t>(persons.size());
}

uint32_t Group::GetCumulationCellCount() const {
    uint32_t sum = 0;
    for (const auto& member : players) sum += member->GetCumulationCellCount();
    return sum;
}

void Group::setTargetNumberOfGroupAll(int32_t number) {
    for (const auto& member : players) member->SetTargetNumberOfGroup(number);
}

void Group::InitComboManage() {
    for (const auto& member : players) member->GetComboManage()->Reset();
}

void Group::InitTechnicManage() {
    for (const auto& member : players) member->GetTechnicManage()->Reset();
}

void Group::InitSelectPoint() {
    for (Object* member : GetAliveQueueList()) member->InitSelectPoint();
}

void Group::InitSynchroPoint() {
    for (const auto& member : players) member->SetSendSynchroPoint(Object::Point());
}

void Group::ResetCumulationCellCount() {
    for (const auto& member : players) member->ResetCumulationCellCount();
}

// Only members already alive at this call are reset, unlike InitComboManage and InitTechnicManage,
// which reach the dead as well. Bring members back before calling it if they are to start afresh.
void Group::Respawn() {
    InitSelectPoint();
    for (Object* member : GetAliveQueueList()) {
        member->GetComboManage()->Reset();
        member->GetTechnicManage()->Reset();
    }
}

} // namespace reversi::battle::player
