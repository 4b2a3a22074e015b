// Building the two sides from the stage start: the human group of the player (or the room's players) and one
// computer group per floor.
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::battle::player {

// Null stands for two cases: there is no battle save at all, or the caller asked for a resumed
// battle and restoreFlag is not set. A non-null result from BattleSave(true) therefore doubles as
// the sign that a battle is being resumed.
save::Battle* Manage::BattleSave(bool resuming) {
    save::Battle* battle = save::ControllerSingleton::GetInstance()->GetBattle();
    if (!battle || (resuming && !battle->restoreFlag)) return nullptr;
    return battle;
}

// On the tutorial stage the assistor passed in is ignored and the unit is filled from a fixed
// master unit instead. Null means that the data could not be set, and the caller gives up the
// whole set-up. On success the caller owns the unit and hands it on to the deck.
std::unique_ptr<Unit> Manage::CreateAssistorUnit(const Stage& stage, const Assistor& assistor, Object* owner) {
    auto unit = std::make_unique<Unit>(owner, Deck::ASSISTOR_SLOT);
    if (stage.mStageMain.getMStageMainId() == TUTORIAL_STAGE_ID) {
        const unit::MasterUnitMain* master =
            unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(TUTORIAL_ASSISTOR_UNIT_ID);
        if (!master || !unit->SetDataFromMasterUnit(*master)) return nullptr;
        return unit;
    }
    if (!unit->SetDataFromAssistor(assistor)) return nullptr;
    return unit;
}

bool Manage::CreateManHierarchy(const Stage& stage, const Assistor& assistor, int /*unused*/) {
    // The group has to exist first: EntryData puts each participant into group 0, and the end of
    // the method takes that group with front().
    AppendGroup(E_Player_Id::Man);
    const lib::orm::VPlayerMain* self = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // The deck fought with is the player's current one, so the player's record is needed whatever the mode.
    if (!self || playerData.empty()) return false;
    // A stage played without an assistor leaves the assistor's slot empty.
    const bool hasAssistor =
        stage.mStageMain.getMStageMainId() == TUTORIAL_STAGE_ID || assistor.vAssistorMain.getMUnitMainId() != 0;
    std::vector<int32_t> sequence;
    int32_t number = 0;
    // Participants are numbered in the iteration order of playerData, so three players give the
    // movable sequence 0, 1, 2.
    for (const auto& [key, entry] : playerData) {
        auto owned = std::make_unique<Object>(E_Player_Id::Man);
        Object* player = owned.get();
        // EntryData takes the ownership, which is why the plain pointer was fetched before the
        // move; the rest of the loop works through it. A result of 0 means that the participant
        // was not taken in.
        if (!player->Load() || EntryData(E_Player_Id::Man, std::move(owned), 0) == 0) return false;
        if (playMode == E_Quest_Play_Mode::Solo) {
            player->SetPlayerName(self->getNickName());
            player->SetTPlayerMainId(self->getTPlayerMainId());
        } else {
            player->SetPlayerName(entry.name);
            player->SetTPlayerMainId(entry.tPlayerMainId);
        }
        // Whatever the mode, the controlling id comes from the room entry, while in solo play the
        // name and the main id above come from the player's own record.
        player->SetControlTPlayerMainId(entry.tPlayerMainId);
        player->SetState(console::board::cell::Cell::First);
        player->SetDeckNumber(self->getCurrentDeckId());
        Deck& deck = *player->GetDeck();
        if (!deck.Load()) return false;
        const auto deckId = static_cast<int32_t>(player->GetDeckNumber());
        // The assistor has to be in its slot before the stack list is made and before SetParameter
        // sums the deck's hit points. A stage that calls for an assistor fails when the unit
        // cannot be built.
        if (hasAssistor) {
            std::unique_ptr<Unit> unit = CreateAssistorUnit(stage, assistor, player);
            if (!unit) return false;
            deck.SetAssistorUnit(deckId, std::move(unit));
        }
        deck.SetStackUnitList(deckId);
        player->SetParameter(deckId);
        sequence.push_back(number++);
    }
    Group& group = *GetHierarchies(E_Player_Id::Man).front();
    group.AssignNowMovableSequenceNumber();
    group.SetMovableSequence(sequence);
    // This waits until the loop is over, when each member has its own maximum. The calls that
    // SetParameter made along the way passed false.
    group.InitGroupPlayer(true);
    return true;
}

bool Manage::CreateComHierarchy(const Stage& stage) {
    const uint32_t floors = stage.mStageMain.getFloorMax();
    if (floors == 0) return false;
    // Holds pointers into the stage's own list, so nothing is copied and the map must not outlive
    // the stage.
    std::map<unsigned, std::vector<const lib::orm::VStagePlayerEnemy*>> byFloor;
    for (const lib::orm::VStagePlayerEnemy& record : stage.stageStart.vStagePlayerEnemyList)
        byFloor[record.getFloorId()].push_back(&record);
    for (uint32_t f = 0; f < floors; ++f) {
        AppendGroup(E_Player_Id::Com);
        // Floor ids count from 1 and groups from 0: with two floors, the records of floor 1 fill
        // group 0 and those of floor 2 fill group 1. A floor without records fails the set-up, and
        // records beyond the last floor are never looked at.
        const auto found = byFloor.find(f + 1);
        if (found == byFloor.end() || !CreateComFloor(stage, f, found->second)) return false;
    }
    return true;
}

bool Manage::CreateComFloor(const Stage& stage, uint32_t floorIndex,
                            const std::vector<const lib::orm::VStagePlayerEnemy*>& records) {
    const auto& routineMap = stage.stageStart.vEnemyRoutineMap;
    // One entry for each record, filled by the record's place and not by the order in which the
    // records arrive.
    std::vector<int32_t> sequence(records.size(), 0);
    for (const lib::orm::VStagePlayerEnemy* record : records) {
        const uint32_t place = record->getSequence();
        // Places count from 1, and this check keeps the write to sequence[place - 1] inside the
        // vector. With three records, places 1 to 3 pass, while 0 and 4 fail.
        if (place < 1 || place > records.size()) return false;
        auto owned = std::make_unique<EnemyObject>(std::make_unique<enemy::Enemy>(record->getMStageEnemyDeckId()),
                                                   *record, E_Player_Id::Com);
        EnemyObject* player = owned.get();
        if (!player->Load()) return false;
        player->SetState(console::board::cell::Cell::Second);
        if (EntryData(E_Player_Id::Com, std::move(owned), floorIndex) == 0) return false;
        player->SetDeckNumber(Deck::COM_DECK);
        Deck& deck = *player->GetDeck();
        if (!deck.Load(player->GetEnemy())) return false;
        player->SetParameter(Deck::COM_DECK);
        deck.SetStackUnitList(Deck::COM_DECK);
        // Every unit of the deck, the fifth too: it enters the stack.
        for (const auto& [slot, unit] : *deck.GetMapDeck(Deck::COM_DECK)) {
            // The cast gives null for an empty slot as well as for a unit of another type, and
            // both are skipped. A unit whose routine group is not in the map simply gets no
            // SetRoutine call.
            auto* enemyUnit = dynamic_cast<EnemyUnit*>(unit.get());
            if (!enemyUnit) continue;
            const auto routines = routineMap.find(enemyUnit->GetRoutineGroupId());
            if (routines != routineMap.end()) enemyUnit->SetRoutine(routines->second);
        }
        // The number is read only after EntryData has taken the participant in. If the records
        // arrive with places 2 and 1 and get the numbers 0 and 1, the sequence becomes 1, 0.
        sequence[place - 1] = static_cast<int32_t>(player->GetNumberOfGroup());
    }
    Group& group = *GetHierarchies(E_Player_Id::Com)[floorIndex];
    group.SetMovableSequence(sequence);
    group.AssignNowMovableSequenceNumber();
    return true;
}

} // namespace reversi::battle::player
