#pragma once
// A battle participant: one side's fighter with its deck, hit points, effects, gains and the bookkeeping a
// multiplayer battle needs. The members of a human group share one pool of hit points, held by the group's
// group player.
#include "lib/orm/VTreasure.h"
#include "reversi/battle/effect/OwnerPlayer.h"
#include "reversi/battle/player/AbstractBoostObject.h"
#include "reversi/battle/player/technic/Owner.h"
#include "reversi/console/board/cell/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reversi::battle::player {

namespace acquisition {
class Manage;
}
namespace combo {
class Manage;
}
namespace technic {
class Manage;
}
class BaseConstraintBehavior;
class Deck;
class Group;

class Object : public AbstractBoostObject, public effect::OwnerPlayer, public technic::Owner {
public:
    enum class E_Player_Id : int32_t { Man = 0, Com = 1, GroupPlayer = 3 };
    // How the remaining hit points compare with the maximum.
    enum E_HitPoint_State : int32_t { HitPointLow = 0, HitPointFew = 1, HitPointHalf = 2, HitPointFull = 3 };
    using E_State = effect::OwnerPlayer::E_State;
    using Point = console::board::cell::Point;

    explicit Object(E_Player_Id id);
    ~Object() override;

    virtual bool Load() { return true; }

    E_Player_Id GetPlayerId() const { return playerId; }
    bool IsCom() const override { return isCom; }
    // A resumed battle gives back what the save kept.
    void SetPlayerId(E_Player_Id id) { playerId = id; }
    void SetIsCom(bool com) { isCom = com; }
    void SetTreasures(std::vector<lib::orm::VTreasure> kept) { treasures = std::move(kept); }
    const std::vector<uint32_t>& GetCumulationCellCounts() const { return cumulationCellCounts; }
    void SetCumulationCellCounts(std::vector<uint32_t> counts) { cumulationCellCounts = std::move(counts); }
    uint32_t GetDeckNumber() const { return deckNumber; }
    void SetDeckNumber(uint32_t number) { deckNumber = number; }
    E_State GetState() const { return state; }
    void SetState(E_State colour) { state = colour; }
    const Point& GetSelectPoint() const { return selectPoint; }
    void SetSelectPoint(const Point& point) { selectPoint = point; }
    int32_t GetTargetNumberOfGroup() const { return targetNumberOfGroup; }
    void SetTargetNumberOfGroup(int32_t number) { targetNumberOfGroup = number; }
    uint32_t GetReserved() const { return reserved; }
    void SetReserved(uint32_t value) { reserved = value; }

    Deck* GetDeck() const { return deck.get(); }
    acquisition::Manage* GetAcquisitionManage() const { return acquisition.get(); }
    combo::Manage* GetComboManage() const { return combo.get(); }
    technic::Manage* GetTechnicManage() const { return technic.get(); }
    const std::vector<lib::orm::VTreasure>& GetTreasures() const { return treasures; }

    Group* GetGroup() const { return group; }
    uint32_t GetNumberOfGroup() const { return numberOfGroup; }
    // Called by the group that takes the participant in.
    void JoinGroup(Group* joined, uint32_t number);
    int32_t GetTurnOrderPlace() const { return turnOrderPlace; }
    void SetTurnOrderPlace(int32_t place) { turnOrderPlace = place; }

    // Hit points. `own` false reaches the group's pool for a member of a human group.
    int32_t GetHp(bool own) const;
    int32_t GetMaxHp(bool own) const;
    // Stores the value clamped to 0 .. the maximum.
    void SetHp(int32_t value, bool own);
    void SetMaxHp(int32_t value, bool own);
    // Heals, never above the maximum.
    void AddHp(int32_t value, bool own);
    // Hurts the pool (whatever `own` says): false when it was dead already, else whether it is dead now.
    bool SubHp(int32_t value, bool own);
    void RecoveryFullHp() { SetHp(GetMaxHp(false), false); }
    // Works the maximum out for that deck; `refill` also fills the hit points.
    void CalculationHitPoint(int32_t deckId, bool refill);
    // The maximum again for the current deck, without refilling: hit-point boosts may have ended.
    void CalculationHitPoint() override { CalculationHitPoint(static_cast<int32_t>(deckNumber), false); }
    void SetParameter(int32_t deckId) { CalculationHitPoint(deckId, true); }
    int32_t GetDefense() const;
    int32_t GetRecovery() const;
    // Dead at no hit points; a dead member of a human group takes the whole group with it.
    bool IsDied();
    float GetRemainHitPointRatio() const;
    E_HitPoint_State CheckHitPointStateDistinction() const;
    // 1 when the target's deck attacks with at least 0.8 x this participant's maximum, else 0.
    int32_t GetTargetStrength(const Object* target) const;
    // The damage left after the damage-cut effects that hold against that attacker; at least 1.
    int32_t CalculationReceivedDamage(uint32_t damage, uint32_t attackerElement, uint32_t attackerRace) const;

    // Books the rewards of a defeated computer participant.
    void DefeatPlayer(const Object* defeated);
    bool AddTreasure(const lib::orm::VTreasure& treasure);

    std::string GetTypeName() const;
    // A member of a human group: it shares the group player's hit points.
    bool HasGroupHasMan() const;
    void InitSelectPoint() { selectPoint = Point(); }
    void ResetActionParamator();

    void AddCumulationCellCount(uint32_t count) { cumulationCellCounts.push_back(count); }
    uint32_t GetCumulationCellCount() const;
    void ResetCumulationCellCount() { cumulationCellCounts.clear(); }

    void AppendConstraintBehavior(std::unique_ptr<BaseConstraintBehavior> behavior);
    bool IsExistConstraintBehavior(uint32_t type) const;
    // Ends the behaviours counted in turns whose last turn is `turn`.
    void DissolveConstraintBehavior(uint32_t dissolutionType, uint32_t turn);
    // Drops every behaviour of that type whatever its term: the tutorial's put constraints once the beat
    // mode has ended, since one of them has no term that ever ends.
    void RemoveConstraintBehavior(uint32_t type);

    const std::string& GetPlayerName() const { return playerName; }
    void SetPlayerName(const std::string& name) { playerName = name; }
    int64_t GetTPlayerMainId() const { return tPlayerMainId; }
    void SetTPlayerMainId(int64_t id) { tPlayerMainId = id; }
    int64_t GetControlTPlayerMainId() const { return controlTPlayerMainId; }
    void SetControlTPlayerMainId(int64_t id) { controlTPlayerMainId = id; }
    bool GetIsConnecting() const { return isConnecting; }
    void SetIsConnecting(bool connecting) { isConnecting = connecting; }
    void SetAutoPilot(bool on) { autoPilot = on; }
    bool HasAutoPilot() const { return autoPilot; }
    bool GetInvokeLeaderSkill() const { return invokeLeaderSkill; }
    void SetInvokeLeaderSkill(bool invoke) { invokeLeaderSkill = invoke; }
    void SetSendSynchroWait(bool wait) { sendSynchroWait = wait; }
    bool HasSendSynchroWait() const { return sendSynchroWait; }
    void SetSendSynchroPoint(const Point& point) { sendSynchroPoint = point; }
    const Point& GetSendSynchroPoint() const { return sendSynchroPoint; }
    void SetDeterminedSynchro(bool determined) { determinedSynchro = determined; }
    bool HasDeterminedSynchro() const { return determinedSynchro; }

    // What the effects' conditions read.
    effect::OwnerPlayer* GetOwnerPlayer() const override { return const_cast<Object*>(this); }
    E_State GetEffectState() const override { return state; }
    int64_t GetConditionHitPoint() const override { return GetHp(false); }
    int64_t GetConditionMaxHitPoint() const override { return GetMaxHp(false); }
    uint32_t GetConditionComboCount() const override;
    uint32_t GetConditionTechnicPoint() const override;

    // What the technic points read.
    bool HasBoardAdvantage() const override { return AbstractBoostObject::HasBoardAdvantage(); }
    bool HasAllColor() const override { return AbstractBoostObject::HasAllColor(); }
    uint32_t GetUniquePlayerCountOfGroup() const override;
    const effect::Manage* GetTechnicEffectManage() const override { return GetEffectManage(); }

private:
    // The participant whose hit points an operation reaches.
    Object* HitPointTarget(bool own);
    const Object* HitPointTarget(bool own) const;

    E_Player_Id playerId;
    bool isCom = false;
    uint32_t deckNumber = 0;
    Point selectPoint;
    int32_t targetNumberOfGroup = 0;
    E_State state = console::board::cell::Cell::First;
    int32_t hitPoint = 0;
    int32_t maxHitPoint = 0;
    uint32_t reserved = 0;
    std::unique_ptr<Deck> deck;
    std::vector<lib::orm::VTreasure> treasures;
    std::unique_ptr<technic::Manage> technic;
    std::unique_ptr<acquisition::Manage> acquisition;
    std::unique_ptr<combo::Manage> combo;
    Group* group = nullptr; // not owned: the group owns this participant
    uint32_t numberOfGroup = 0;
    int32_t turnOrderPlace = 0;
    std::vector<uint32_t> cumulationCellCounts;
    std::string playerName;
    int64_t tPlayerMainId = 0;
    bool isConnecting = true;
    int64_t controlTPlayerMainId = 0;
    bool invokeLeaderSkill = false;
    bool autoPilot = false;
    std::vector<std::unique_ptr<BaseConstraintBehavior>> constraintBehaviors;
    bool sendSynchroWait = false;
    bool determinedSynchro = false;
    Point sendSynchroPoint;
};

} // namespace reversi::battle::player
