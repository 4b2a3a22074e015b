/*
 * Readies a multiplayer battle: the technic point maximum is set first, then the human group is
 * built, then the computer groups by the inherited code. Whether the battle is resumed is decided
 * once, before the human loop, and that answer holds for all positions. Each position then picks
 * its room player, joins group 0, and loads its deck before its hit points are worked out.
 */
#include "reversi/battle/player/MultiManage.h"

#include "lib/orm/VPlayerMultiplayUnit.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/quest/data/stage/local/Stage.h"

namespace reversi::battle::player {

bool MultiManage::Init(const Stage& stage, const Assistor& assistor, E_Quest_Play_Mode mode, E_Multi_Type type,
                       int unused, const PlayerDataMap& players) {
    // Stored before the base set-up runs, so GetMultiType already gives the right answer while
    // that is under way.
    multiType = type;
    return Manage::Init(stage, assistor, mode, unused, players);
}

bool MultiManage::Init(const Stage& stage, const Assistor& assistor, int unused) {
    technic::Manage::SetMaxTechnicPoint(MULTI_MAX_TECHNIC_POINT);
    // The computer side is not attempted when the human side fails.
    return CreateManHierarchy(stage, assistor, unused) && CreateComHierarchy(stage);
}

bool MultiManage::CreateManHierarchy(const Stage& stage, const Assistor& /*assistor*/, int /*unused*/) {
    AppendGroup(E_Player_Id::Man);
    if (playerData.empty()) return false;
    // A resumed battle fights with the units it started with, which the room saved.
    const save::Battle* resuming = BattleSave(true);
    std::vector<lib::orm::VPlayerMultiplayUnit> savedRows;
    // At least MULTI_POSITIONS rows are required because the loop below reads savedRows[n] for
    // each position without a further check.
    if (resuming && (!resuming->Load(save::Battle::MultiUnit, savedRows) || savedRows.size() < MULTI_POSITIONS))
        return false;
    // The map has no access by index, so its iterators are lined up in a vector. With fewer than
    // four players, some entry serves several positions: a single player fills all four.
    std::vector<PlayerDataMap::const_iterator> entries;
    for (auto it = playerData.begin(); it != playerData.end(); ++it) entries.push_back(it);
    const auto players = static_cast<int>(entries.size());

    std::vector<int32_t> sequence;
    bool friendLeaderFound = false;
    for (int n = 0; n < MULTI_POSITIONS; ++n) {
        const PlayerData& entry = entries[static_cast<size_t>(GetPlayerIndex(n, players))]->second;
        auto owned = std::make_unique<Object>(E_Player_Id::Man);
        Object* player = owned.get();
        if (!player->Load() || EntryData(E_Player_Id::Man, std::move(owned), 0) == 0) return false;
        player->SetPlayerName(entry.name);
        player->SetTPlayerMainId(entry.tPlayerMainId);
        player->SetControlTPlayerMainId(entry.tPlayerMainId);
        // The first position leads, and so does the first later one of the friend chosen in the room.
        const bool friendLeader =
            n > 0 && !friendLeaderFound && stage.friendLeaderId != 0 && entry.tPlayerMainId == stage.friendLeaderId;
        friendLeaderFound = friendLeaderFound || friendLeader;
        player->SetInvokeLeaderSkill(n == 0 || friendLeader);
        player->SetState(console::board::cell::Cell::First);
        player->SetDeckNumber(Deck::MULTI_DECK);
        // A new battle passes an empty row, and the flag given to LoadMulti tells it whether the
        // row counts.
        const lib::orm::VPlayerMultiplayUnit saved =
            resuming ? savedRows[static_cast<size_t>(n)] : lib::orm::VPlayerMultiplayUnit();
        Deck& deck = *player->GetDeck();
        if (!deck.LoadMulti(static_cast<uint32_t>(n), Deck::LEADER_SLOT, resuming != nullptr, saved)) return false;
        deck.SetStackUnitList(Deck::MULTI_DECK);
        player->SetParameter(Deck::MULTI_DECK);
        sequence.push_back(n);
    }
    Group& group = *GetHierarchies(E_Player_Id::Man).front();
    group.AssignNowMovableSequenceNumber();
    group.SetMovableSequence(sequence);
    group.InitGroupPlayer(true);
    return true;
}

} // namespace reversi::battle::player
