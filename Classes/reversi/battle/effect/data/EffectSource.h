#pragma once
// One effect held by an owner: its master record, the side whose turns it counts, how it was obtained and the
// unit that granted it.
#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/console/board/cell/Cell.h"

#include <cstdint>
#include <vector>

namespace reversi::battle::effect::data {

namespace master {
class EffectData;
}

class EffectSource {
public:
    using E_State = console::board::cell::Cell::E_State;
    using EffectData = master::EffectData;

    // How the effect was obtained.
    enum E_Take_Type : uint32_t {
        TakeLeaderSkill = 0,
        TakeOtherLeaderSkill = 1,
        TakeSkill = 2,
        TakeAbility = 4,
        TakeNone = 255,
    };

    // An empty source, to be filled from a saved battle.
    EffectSource() = default;
    // `grantingUnit` is the unit (as an effect owner) that granted the effect, or null.
    EffectSource(EffectData* record, E_State side, E_Take_Type take, AbstractOwner* grantingUnit);
    EffectSource(const EffectSource&) = delete;
    EffectSource& operator=(const EffectSource&) = delete;
    virtual ~EffectSource() = default;

    // A saved effect: what the save kept, before `Reload` finds its master and granting unit again.
    void Restore(int32_t elapsed, E_State side, E_Take_Type take, uint32_t id,
                 const AbstractOwner::GrantIdentity& grant) {
        elapsedTurns = elapsed;
        occurrenceState = side;
        takeSkillType = take;
        effectId = id;
        identity = grant;
    }
    // Loads the master record of the kept effect id; on success it and the granting unit are set.
    bool Reload(AbstractOwner* grantingUnit);

    EffectData* GetMasterData() const { return masterData; }
    AbstractOwner* GetPracticeUnit() const { return practiceUnit; }
    E_State GetOccurrenceState() const { return occurrenceState; }
    E_Take_Type GetTakeSkillType() const { return takeSkillType; }
    uint32_t GetEffectId() const { return effectId; }
    int32_t GetElapsedTurns() const { return elapsedTurns; }
    const AbstractOwner::GrantIdentity& GetGrantIdentity() const { return identity; }

    // The delay of the record has passed.
    bool HasTurnInvoke() const;
    // A limited effect has lived its turns.
    bool HasProgressExtinction() const;
    // The turns left of a limited effect.
    int32_t GetExtincitionTurn() const;
    // Counts a turn of `side` for a limited effect of that side.
    void TurnProgress(const E_State& side);
    // Uses a limited effect up: it goes at the next digestion.
    void TurnExpend();

    // The sources of the list obtained in that way, in order.
    static std::vector<EffectSource*> FilterTakeSkillType(const std::vector<EffectSource*>& list, E_Take_Type take);

private:
    uint32_t ContinuousTurn() const;

    EffectData* masterData = nullptr; // not owned: the master cache keeps it
    E_State occurrenceState = console::board::cell::Cell::Empty;
    E_Take_Type takeSkillType = TakeNone;
    AbstractOwner* practiceUnit = nullptr; // not owned
    int32_t elapsedTurns = 0;
    uint32_t effectId = 0;
    AbstractOwner::GrantIdentity identity;
};

} // namespace reversi::battle::effect::data
