#pragma once
// The part of a skill that aims: it chooses the owners an effect reaches (by side, owner kind and scope), grants
// the effects to them and keeps what was granted to whom. Random choices are remembered by key, so that a preview
// and the real run that follows reach the same owners; what was remembered about the squares of a sheet is
// forgotten once those squares are gone.
#include "reversi/battle/compute/skill/AbstractComponent.h"
#include "reversi/battle/effect/data/master/EffectData.h"

#include <map>
#include <string>
#include <vector>

namespace reversi::battle::compute::skill {

class AbstractSkillAria : public AbstractComponent {
public:
    using EffectData = effect::data::master::EffectData;
    using E_Take_Type = EffectSource::E_Take_Type;
    using OwnerList = std::vector<AbstractOwner*>;

    // `target_player_type`, `target_unit_type` and the scope types read here.
    enum E_Target_Player : uint32_t { TargetPractice = 1, TargetOpponent = 2 };
    enum E_Target_Unit : uint32_t { TargetParticipant = 1, TargetUnit = 2, TargetCell = 3 };
    enum E_Scope : uint32_t {
        ScopeAimedMember = 1,
        ScopeRace = 2,
        ScopeElement = 3,
        ScopeLeader = 4,
        ScopeRandom = 5,
        ScopeAll = 6,
        ScopeSelf = 7,
        ScopeCellLine = 50,
        ScopeCellAround = 51,
        ScopeCellLineEmpty = 52,
        ScopeCellNextMovable = 53,
        ScopeCellOwn = 54,
        ScopeCellFree = 55,
    };
    // `target_scope_count_reference_type` 2: the count is per mille of the candidates.
    static constexpr uint32_t kCountPerMilleOfCandidates = 2;
    // Cell scope 54 with this value takes the cells of the practice player's units, else its colour.
    static constexpr uint32_t kCellsOfOwnUnits = 1;

    void SetTriggerPoint(const Point& point) { triggerPoint = point; }
    const Point& GetTriggerPoint() const { return triggerPoint; }

    OwnerList GetBattleEffectTargetOwnerList(player::Unit* unit, const EffectData* effect, bool real);
    OwnerList GetBattleEffectScopePlayerList(Object* side, const EffectData* effect, bool real);
    OwnerList GetBattleEffectScopeUnitList(player::Unit* unit, Object* side, const EffectData* effect);
    OwnerList GetBattleEffectScopeCellList(const EffectData* effect);
    // Every member of the participant's group, in group order; the participant alone without a group.
    static std::vector<Object*> GetIdempotenceEffectPlayer(Object* participant);

    // Grants each effect to its target owners; an owner appears once per source it accepted.
    OwnerList GrantEffect(player::Unit* unit, const std::vector<uint32_t>& effectIds, E_Take_Type take, bool real);
    // The targets' groups lose their effects of those types taken that way.
    void RemoveSimilarEffect(player::Unit* unit, const std::vector<uint32_t>& effectIds, E_Take_Type take);

    // The sources the last grant gave the owner that it still holds.
    std::vector<EffectSource*> GetJustImpingeEffectList(AbstractOwner* owner) const;
    static OwnerList GetUniqueOwnerList(const OwnerList& list);
    OwnerList GetImpaingOwnerList() const { return impingeOwners; }
    // Takes an instant effect off the owner again; true when it went.
    static bool CheckRunEffectSourceRemove(AbstractOwner* owner, EffectSource* source);
    void ReleaseSimulation();

protected:
    std::map<AbstractOwner*, std::vector<EffectSource*>> justImpingeEffects; // not owned; looked up only
    Point triggerPoint;
    OwnerList impingeOwners; // not owned

private:
    // The remembered owners of the key, or a random choice of `count` candidates, remembered under it.
    OwnerList ChooseRemembered(const std::string& key, OwnerList candidates, size_t count);
    static std::string KeyPrefix(const EffectData* effect);
    size_t CellCount(const EffectData* effect, size_t candidates) const;
    OwnerList CellOwners(const std::vector<Point>& points) const;

    std::map<std::string, OwnerList> simulationChoices; // not owned
    // The squares the remembered choices point into.
    const Board* choiceBoard = nullptr;
    uint64_t choiceSheet = 0;
};

} // namespace reversi::battle::compute::skill
