/*
 * Keeps the groups of both sides, brings them in to fight one at a time and spreads the colour of
 * each side's main participant over its members. The side lists own the groups; the active group,
 * the active participant and the colour map are plain pointers that own nothing. Groups must be
 * appended and filled before PopHierarchy can bring one in, and that call then picks the main
 * participant and refreshes the colours. Saving and loading chain three steps each and stop at the
 * first failure.
 */
#include "reversi/battle/player/Manage.h"

#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/technic/Manage.h"

#include <cassert>

namespace reversi::battle::player {

namespace {

const std::vector<std::unique_ptr<Group>> kNoGroups;

} // namespace

// Indexing creates an empty list for each side. The front entries must exist too, because
// GetFrontGroup and HasEmptyHierarchy read them with at(), which throws on a missing key.
Manage::Manage() {
    hierarchies[E_Player_Id::Man];
    hierarchies[E_Player_Id::Com];
    frontHierarchy[E_Player_Id::Man] = 0;
    frontHierarchy[E_Player_Id::Com] = 0;
}

Manage::~Manage() = default;

bool Manage::Init(const Stage& stage, const Assistor& assistor, E_Quest_Play_Mode mode, int unused,
                  const PlayerDataMap& players) {
    playMode = mode;
    playerData = players;
    return Init(stage, assistor, unused);
}

bool Manage::Init(const Stage& stage, const Assistor& assistor, int unused) {
    technic::Manage::SetMaxTechnicPoint(SOLO_MAX_TECHNIC_POINT);
    return CreateManHierarchy(stage, assistor, unused) && CreateComHierarchy(stage);
}

uint32_t Manage::GetGroupCount(E_Player_Id id) const {
    const Group* group = activeGroup[Index(id)];
    return group ? group->GetCount() : 0;
}

Object* Manage::GetPlayerFromState(E_State state) const {
    const auto found = mainPlayerByState.find(state);
    return found == mainPlayerByState.end() ? nullptr : found->second;
}

Group* Manage::AppendGroup(E_Player_Id id) {
    auto& groups = hierarchies[id];
    // The size is read before the push, so the first group gets number 0 and the second 1.
    // Resetting the front below makes the first group the next to come in again.
    groups.push_back(std::make_unique<Group>(static_cast<uint32_t>(groups.size())));
    frontHierarchy[id] = 0;
    return groups.back().get();
}

const std::vector<std::unique_ptr<Group>>& Manage::GetHierarchies(E_Player_Id id) const {
    const auto found = hierarchies.find(id);
    return found == hierarchies.end() ? kNoGroups : found->second;
}

uint32_t Manage::EntryData(E_Player_Id id, std::unique_ptr<Object> player, uint32_t hierarchy) {
    const auto& groups = GetHierarchies(id);
    // The participant was passed by value, so it is destroyed here when the group number is out of
    // range.
    if (!player || hierarchy >= groups.size()) return 0;
    Group& group = *groups[hierarchy];
    return group.Add(std::move(player)) ? group.GetCount() : 0;
}

Group* Manage::GetFrontGroup(E_Player_Id id) const {
    const auto& groups = GetHierarchies(id);
    const uint32_t front = frontHierarchy.at(id);
    return front < groups.size() ? groups[front].get() : nullptr;
}

bool Manage::HasEmptyHierarchy(E_Player_Id id) const { return frontHierarchy.at(id) >= GetHierarchies(id).size(); }

void Manage::PopHierarchy(E_Player_Id id) {
    Group* next = GetFrontGroup(id);
    if (!next) return; // the mode asks only while a group is left
    // The group stays in its list and only the front index moves. With two groups the front goes
    // 0, 1, 2; at 2 HasEmptyHierarchy is true and a further call changes nothing.
    activeGroup[Index(id)] = next;
    frontHierarchy[id] += 1;
    // The result is not read: when the member is missing or dead, the side's earlier main
    // participant stays, and the next two calls work from that one.
    SetMainPlayer(id);
    UpdateState(id);
    SetPlayerStateMap(id);
    next->AssignNowMovableSequenceNumber();
}

bool Manage::SetMainPlayer(E_Player_Id id) {
    const Group* group = activeGroup[Index(id)];
    if (!group) return false;
    Object* player = group->GetPlayer(group->GetActiveNumberOfGroup());
    if (!player || player->IsDied()) return false;
    SwapMainPlayer(id, player);
    return true;
}

void Manage::SwapMainPlayer(E_Player_Id id, Object* player) {
    activePlayer[Index(id)] = player;
    SetPlayerStateMap(id);
    UpdateState(id);
}

void Manage::SetPlayerStateMap(E_Player_Id id) {
    Object* player = activePlayer[Index(id)];
    // An entry is overwritten but never removed, so after a swap of colours both sides must be
    // entered again.
    if (player) mainPlayerByState[player->GetState()] = player;
}

void Manage::SetPlayerStateMap() {
    SetPlayerStateMap(E_Player_Id::Man);
    SetPlayerStateMap(E_Player_Id::Com);
}

void Manage::UpdateState(E_Player_Id id, E_State state) {
    for (const auto& group : GetHierarchies(id)) {
        for (uint32_t i = 0; i < group->GetCount(); ++i) group->GetPlayer(i)->SetState(state);
    }
}

void Manage::UpdateState(E_Player_Id id) {
    const Object* player = activePlayer[Index(id)];
    if (player) UpdateState(id, player->GetState());
}

void Manage::UpdateState() {
    UpdateState(E_Player_Id::Man);
    UpdateState(E_Player_Id::Com);
}

uint32_t Manage::GetUnitCount(E_Quest_Play_Mode mode, int players) {
    const auto pick = [players](uint32_t two, uint32_t three, uint32_t four) -> uint32_t {
        switch (players) {
        case 2: return two;
        case 3: return three;
        case 4: return four;
        default: return 0;
        }
    };
    switch (mode) {
    case E_Quest_Play_Mode::Solo: return 4;
    case E_Quest_Play_Mode::MultiHost: return pick(2, 2, 1);
    case E_Quest_Play_Mode::MultiGuest: return pick(2, 1, 1);
    }
    return 0;
}

namespace {

// Positions 0 to 3 for two, three and four players.
constexpr int kPlayerIndex[3][4] = {{0, 1, 0, 1}, {0, 1, 0, 2}, {0, 1, 2, 3}};
constexpr int kUnitIndex[3][4] = {{1, 1, 2, 2}, {1, 1, 2, 1}, {1, 1, 1, 1}};
constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 4;
constexpr int kPositions = 4;

// With three players, position 2 gives player 0 and unit 2, and position 3 gives player 2 and unit
// 1. Out of range gives 0, which is also a valid player index but never a unit index.
int LookUp(const int (&table)[3][4], int position, int players) {
    if (players < kFewestPlayers || players > kMostPlayers || position < 0 || position >= kPositions) return 0;
    return table[players - kFewestPlayers][position];
}

} // namespace

int Manage::GetPlayerIndex(int position, int players) { return LookUp(kPlayerIndex, position, players); }

int Manage::GetUnitIndex(int position, int players) { return LookUp(kUnitIndex, position, players); }

bool Manage::SaveInterruption() { return SaveGroup() && SavePlayer() && SavePlayerEffect(); }

// Members come before effects because finding an effect's granter uses the deck number that the
// member record restores.
bool Manage::LoadFromInterruption() { return LoadGroup() && LoadPlayer() && LoadPlayerEffect(); }

} // namespace reversi::battle::player
