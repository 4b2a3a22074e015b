#pragma once
// The participants of one side that fight together on one hierarchy: the members in the order they joined,
// the turn counter, the movable sequence that gives the turn order, and the group player that holds the hit
// points a human group shares.
#include "lib/orm/VTreasure.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace reversi::battle::player {

class Object;
class Unit;

class Group {
public:
    explicit Group(uint32_t hierarchy);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    virtual ~Group();

    // Takes the member in, numbered by its place.
    bool Add(std::unique_ptr<Object> member);
    uint32_t GetCount() const { return static_cast<uint32_t>(players.size()); }
    bool IsMulti() const { return players.size() > 1; }
    bool IsSolo() const { return players.size() == 1; }
    // Null when out of range.
    Object* GetPlayer(int64_t index) const;
    Object* GetPlayerFromTPlayerMainId(int64_t id) const;
    std::vector<Object*> GetQueueList() const;
    Object* GetGroupPlayer() const { return groupPlayer.get(); }
    int32_t GetTurn() const { return turn; }
    void SetTurn(int32_t value) { turn = value; }
    int32_t AddTurn() { return ++turn; }
    uint32_t GetNumberOfHierarchy() const { return numberOfHierarchy; }
    uint32_t GetReserved() const { return reserved; }
    void SetReserved(uint32_t value) { reserved = value; }

    // Turn order.
    void SetMovableSequence(const std::vector<int32_t>& sequence) { movableSequence = sequence; }
    const std::vector<int32_t>& GetMovableSequence() const { return movableSequence; }
    uint32_t GetSequencePosition() const { return sequencePosition; }
    void SetSequencePosition(uint32_t position) { sequencePosition = position; }
    int32_t GetActiveNumberOfGroup() const;
    // The first position from `start` on (wrapping) whose member is alive.
    uint32_t FindMovableSequence(uint32_t start) const;
    // Moves to the next alive member and gives its number; -1, changing nothing, when none is alive.
    int32_t FindAndMoveAliveNextNumberOfGroup();
    // Numbers the alive members' places in turn order from the active one, 1-based.
    void AssignNowMovableSequenceNumber();
    // How many turns until the member of that player id moves, counted from the active member.
    int32_t GetCurrentTurnDiff(int64_t tPlayerMainId) const;

    std::vector<Object*> GetAliveQueueList() const;
    std::vector<Object*> GetPlayerListByMovableSequene() const;
    std::vector<Unit*> GetUnitList() const;
    // The alive member whose deck attacks hardest (the first on ties); -1 when none is alive.
    int32_t FindHighestAttackPlayerNumberOfGroup() const;
    int32_t FindAliveNumberOfGroup() const;

    // The pool's maximum from the members' own maxima; `refill` fills it too.
    void InitGroupPlayer(bool refill);
    int32_t GetRecovery() const;
    uint32_t GetMoney() const;
    uint32_t GetExp() const;
    std::vector<uint32_t> GetItemList() const;
    std::vector<lib::orm::VTreasure> GetTreasureList() const;
    bool HasAnnihilation() const;
    // The different persons who play the connected members.
    uint32_t GetCountUniquePlayer() const;
    uint32_t GetCumulationCellCount() const;

    void setTargetNumberOfGroupAll(int32_t number);
    void InitComboManage();
    void InitTechnicManage();
    void InitSelectPoint();
    void InitSynchroPoint();
    void ResetCumulationCellCount();
    void Respawn();

private:
    bool IsAlive(int64_t numberOfGroup) const;

    uint32_t reserved = 0;
    std::deque<std::unique_ptr<Object>> players;
    uint32_t sequencePosition = 0;
    std::vector<int32_t> movableSequence{0};
    std::unique_ptr<Object> groupPlayer;
    int32_t turn = 1;
    uint32_t numberOfHierarchy;
};

} // namespace reversi::battle::player
