#pragma once
// Every participant of a battle: the groups of each side (one for the human side, one per floor for the
// computer), the group that fights now, each side's main participant (whose colour is on the board) and the
// participant of each colour. It also writes the participants into the interrupted battle's save set and
// reads them back when that battle resumes.
#include "lib/Noncopyable.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/battle/player/Object.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace reversi::quest::data::stage::local {
class Stage;
}
namespace reversi::quest::data::assistor::local {
class Assistor;
}
namespace reversi::battle::save {
class Battle;
}

namespace lib::orm {
class VStagePlayerEnemy;
}

namespace reversi::battle::player {

class Group;
class Unit;

class Manage : public lib::Noncopyable {
public:
    using E_Player_Id = Object::E_Player_Id;
    using E_State = Object::E_State;
    using E_Quest_Play_Mode = battle::Manage::E_Quest_Play_Mode;
    using PlayerData = battle::Manage::PlayerData;
    using PlayerDataMap = std::map<int, PlayerData>;
    using Stage = quest::data::stage::local::Stage;
    using Assistor = quest::data::assistor::local::Assistor;

    // The stage whose assistor is the fixed tutorial unit.
    static constexpr unsigned TUTORIAL_STAGE_ID = 100000;
    static constexpr unsigned TUTORIAL_ASSISTOR_UNIT_ID = 13;
    static constexpr double SOLO_MAX_TECHNIC_POINT = 100.0;

    Manage();
    ~Manage() override;

    // Stores the play mode and the players, then sets the battle up. The int is passed on and not read.
    bool Init(const Stage& stage, const Assistor& assistor, E_Quest_Play_Mode mode, int unused,
              const PlayerDataMap& players);
    // Builds the human side, then the computer side; false when either cannot be set up.
    virtual bool Init(const Stage& stage, const Assistor& assistor, int unused);

    Object* GetManPlayer() const { return activePlayer[Index(E_Player_Id::Man)]; }
    Object* GetComPlayer() const { return activePlayer[Index(E_Player_Id::Com)]; }
    Group* GetManGroup() const { return activeGroup[Index(E_Player_Id::Man)]; }
    Group* GetComGroup() const { return activeGroup[Index(E_Player_Id::Com)]; }
    void SetActivePlayer(E_Player_Id id, Object* player) { activePlayer[Index(id)] = player; }
    void SetActiveGroup(E_Player_Id id, Group* group) { activeGroup[Index(id)] = group; }
    // Members of the side's fighting group; 0 before one fights.
    uint32_t GetGroupCount(E_Player_Id id) const;
    // The main participant of that colour; null when no side has it.
    Object* GetPlayerFromState(E_State state) const;
    E_Quest_Play_Mode GetPlayMode() const { return playMode; }
    const PlayerDataMap& GetPlayerData() const { return playerData; }

    // Adds the participant to group `hierarchy` of the side: the group's new member count, 0 on failure.
    uint32_t EntryData(E_Player_Id id, std::unique_ptr<Object> player, uint32_t hierarchy);
    // The group that comes in next; null when none is left.
    Group* GetFrontGroup(E_Player_Id id) const;
    bool HasEmptyHierarchy(E_Player_Id id) const;
    // Brings the next group of the side in to fight, with its main participant and colours.
    void PopHierarchy(E_Player_Id id);
    // The groups of the side, in floor order.
    const std::vector<std::unique_ptr<Group>>& GetHierarchies(E_Player_Id id) const;

    // The member whose turn it is becomes the main participant; false when it is missing or dead.
    bool SetMainPlayer(E_Player_Id id);
    void SwapMainPlayer(E_Player_Id id, Object* player);
    void SetPlayerStateMap(E_Player_Id id);
    void SetPlayerStateMap();
    // Every member of every group of the side takes that colour.
    void UpdateState(E_Player_Id id, E_State state);
    // ... the colour of the side's main participant.
    void UpdateState(E_Player_Id id);
    void UpdateState();

    // Units shown per participant in the dock.
    static uint32_t GetUnitCount(E_Quest_Play_Mode mode, int players);
    // The player entry, and which of its units, a multiplayer position stands for.
    static int GetPlayerIndex(int position, int players);
    static int GetUnitIndex(int position, int players);

    // The participants into the save set's slots: groups, then members, then effects; false at the first
    // step that fails, or when the set is not an interrupted battle's.
    bool SaveInterruption();
    // Back from the slots of a resuming battle, in the same order; false at the first step that fails.
    bool LoadFromInterruption();
    virtual bool SaveGroup();
    virtual bool SavePlayer();
    virtual bool SavePlayerEffect();
    virtual bool LoadGroup();
    virtual bool LoadPlayer();
    virtual bool LoadPlayerEffect();
    // The unit a saved effect names as its granter: the unit in that slot of the participant's current deck at
    // that place of that side's groups; null when there is none.
    Unit* FindPracticeUnit(const effect::AbstractOwner::GrantIdentity& grant) const;

protected:
    static size_t Index(E_Player_Id id) { return id == E_Player_Id::Com ? 1 : 0; }
    // The save set of the interrupted battle; null when another kind is loaded, or, with `resuming`, when
    // the battle is not resuming.
    static save::Battle* BattleSave(bool resuming);

    virtual bool CreateManHierarchy(const Stage& stage, const Assistor& assistor, int unused);
    bool CreateComHierarchy(const Stage& stage);
    // A new empty group at the end of the side's hierarchies.
    Group* AppendGroup(E_Player_Id id);
    // The unit that fills the assistor's slot: the tutorial's fixed unit, or the stage's assistor. Null when
    // its master is missing.
    static std::unique_ptr<Unit> CreateAssistorUnit(const Stage& stage, const Assistor& assistor, Object* owner);

    E_Quest_Play_Mode playMode = E_Quest_Play_Mode::Solo;
    PlayerDataMap playerData;

private:
    bool CreateComFloor(const Stage& stage, uint32_t floorIndex,
                        const std::vector<const lib::orm::VStagePlayerEnemy*>& records);

    std::map<E_Player_Id, std::vector<std::unique_ptr<Group>>> hierarchies;
    std::map<E_State, Object*> mainPlayerByState;
    std::map<E_Player_Id, uint32_t> frontHierarchy;
    std::array<Object*, 2> activePlayer{};
    std::array<Group*, 2> activeGroup{};
};

} // namespace reversi::battle::player
