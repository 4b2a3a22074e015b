#pragma once
// The reversi battle itself: the board of the current floor and sheet, the ten computes a move may run, and
// the turn, pass, sheet-change and floor-change sequences. It also keeps the floor, the treasures still to
// place, the queue of leader skills to run, the strike-first queue and the bag of layout patterns.
#include "lib/orm/VTreasure.h"
#include "reversi/battle/compute/skill/Leader.h"
#include "reversi/battle/mode/AbstractMode.h"
#include "reversi/battle/mode/NormalState.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace reversi::battle::gimmick::data {
class GimmickSource;
}
namespace reversi::battle::save {
class Battle;
}

namespace reversi::battle::mode {

class Normal : public AbstractMode {
public:
    // Compute ids, as the battle scene and the mode use them.
    enum E_Compute : int {
        CellFlipDuring = 0,
        CellFlipFinish = 1,
        SkillUnit = 2,
        SkillLeader = 3,
        TurnChangeCompute = 4,
        TurnEnd = 5,
        GimmickInvocation = 6,
        GimmickTurnPopup = 7,
        GimmickCommencementPopup = 8,
        FloorChangeCompute = 9,
    };
    // How the next floor change hands over the turn.
    enum E_Turn_Handling : uint32_t { NextPlayerAndTurn = 0, TurnOnly = 1 };
    // What a guide shows for a point.
    enum E_Guide_Type : int { GuideFlip = 0, GuideSkill = 1, GuideObstacle = 2 };

    class ChangeConfig {
    public:
        virtual ~ChangeConfig() = default;
        bool timeLimitTurnChange = false; // carried along; the mode does not read it
        uint32_t turnHandling = NextPlayerAndTurn;
    };

    // One gimmick of a square in the interrupted battle: its master, its own form and who possesses it.
    class SaveInterruptionConfigCellGimmik {
    public:
        enum E_Owner_Kind : uint32_t { OwnerNone = 0, OwnerPlayer = 1, OwnerUnit = 2 };
        uint32_t mGimmickMainId = 0;
        std::string gimmickData; // the gimmick's own MessagePack form
        int32_t ownerSide = 0;
        uint32_t ownerIndex = 0;
        uint32_t ownerSlot = 0;
        uint32_t ownerKind = OwnerNone;
    };

    using PracticeData = compute::skill::Leader::PracticeData;
    using GimmickSource = gimmick::data::GimmickSource;

    Normal(const Stage& playedStage, player::Manage* playerManage);
    ~Normal() override;

    std::unique_ptr<Board> CreateBoard() const override;
    // The normal mode is set up with Init(bool).
    bool Init() override { return false; }
    bool ModeChange() override { return true; }
    // Leaving the mode keeps the battle: only the leader-skill queue is emptied.
    void Destroy() override;
    int CheckMovable(Object* player) override;
    // Makes the board, registers the computes and, for a new battle, draws the floor's treasures, queues both
    // sides' leader skills and chooses the first layout. False when the stage leaves a floor the battle can
    // reach without layouts.
    virtual bool Init(bool manFirst);
    // Restores the board, its squares, their effects and their gimmicks from a resumed save set; false, with
    // the slots read before applied, when the set is not being resumed or a slot or master is missing.
    virtual bool LoadFromInterruption();
    // Writes the board, its squares, their effects and their gimmicks; false at the first slot not written.
    virtual bool SaveInterruption();

    // Lays the first sheet once the board view exists; false when the layout cannot be read or a resume is
    // asked for that cannot be made.
    bool Boot();
    bool TurnChange(const ChangeConfig& unused);
    // False, running nothing, when the rules refuse the pass.
    bool Pass();
    bool BoardChange(const ChangeConfig& unused);
    bool FloorChange(const ChangeConfig& config);

    // The next pattern of the floor's bag, refilled in random order when empty.
    uint32_t LotPatternID(unsigned floorId);
    uint32_t GetPatternId() const { return patternId; }

    void TurnSelect(bool manFirst);
    void NextMovablePlayer(Object* player);
    void ChangeBattleCondition(Object* player);
    bool HasNeedFloorChange() const;
    bool HasCurrentTurnMan() const;
    bool HasLastFloor() const { return floor == floorMax; }
    bool HasUsableSkill(const player::Unit* unit) const;

    // Sets off the square's first gimmick of that execute identifier; the computer sets off damage only.
    bool RunGimmick(const Point& point, uint32_t executeIdentifier);

    void CreateRunLeaderSkillQueue(Object* player, Object* target);
    void RunLeaderSkillQueue();
    void RunLeaderSkillAllQueue();
    bool HasLeaderSkillQueueEmpty() const { return leaderSkillQueue.empty(); }

    std::deque<Object*> CreateStrikeFirstPlayerQueue();
    Object* PopQueueStrikeFristPlayer();
    bool HasEmptyStrikeFirstPlayerQueue() const { return strikeFirstQueue.empty(); }

    void CumulationCellCount();
    void FloorChangeBonus();
    std::vector<GimmickSource*> GetDistributeGimmickList(E_Compute id) const;
    // The strongest entrance animation among the floor's enemies; std::out_of_range for a floor without any.
    uint32_t GetFloorType(unsigned floorId) const;
    std::vector<Point> GetSkillInvocationImpossiblePointList(const player::Unit* unit) const;
    // Flips: the move's flip plans at the point. Skill: the squares the acting top unit's reserved skill would
    // reach from the point, previewed on a copy of the random source. Obstacles: every obstacle square.
    std::vector<Point> GetGuidePointList(const Point& point, E_Guide_Type type) const;

    // The mode's own part of an interrupted battle, and its restoration (the saved bag belongs to the saved
    // floor).
    NormalState GetSaveState() const;
    void RestoreSaveState(const NormalState& saved);

    void SetChangeConfig(const ChangeConfig& next) { changeConfig = next; }
    const ChangeConfig& GetChangeConfig() const { return changeConfig; }
    void SetIsSyncroBeat(bool pending) { synchroBeat = pending; }
    bool GetIsSyncroBeat() const { return synchroBeat; }
    unsigned GetFloor() const { return floor; }
    unsigned GetFloorMax() const { return floorMax; }
    const Board::Config& GetConfig() const { return config; }
    const std::deque<lib::orm::VTreasure>& GetTreasures() const { return treasures; }
    const std::deque<uint32_t>& GetPatternBag() const { return patternBag; }

private:
    static bool Resuming();
    // Every floor from the current one to the last names at least one layout to draw a sheet from.
    bool HasLayoutsForEveryFloor() const;
    void RegisterComputes();
    // The acting group forgets its combos, technic counts, chosen and synchro points.
    static void ClearGroupChoices(Object* player);
    void NotifyBoard() const;
    // Compute 7 runs for a human side to move, after its last result is dropped.
    void RunTurnPopup();
    void SetRuleCommonData() const;
    std::vector<Point> GetSkillRangePointList(const Point& point) const;
    void ResetChangeConfig() { changeConfig = ChangeConfig(); }
    // Steps shared by a turn change and a pass, up to the board's own change.
    void LeaveTurn(Object* acting);
    // Steps shared by a turn change and a pass once the board changed.
    bool EnterTurn();
    bool ChangeSheet(E_State side);
    std::vector<lib::orm::VFloorGimmick> FloorGimmicks() const;
    void QueueLeaderSkill(Object* player, Object* target, player::Unit* unit, uint32_t kind);
    // The slots of the interrupted battle, writer beside reader.
    bool SaveBoardState(save::Battle& battle) const;
    bool LoadBoardState(const save::Battle& battle);
    bool SaveBoardCells(save::Battle& battle) const;
    bool LoadBoardCells(const save::Battle& battle);
    bool SaveCellEffects(save::Battle& battle) const;
    bool LoadCellEffects(const save::Battle& battle);
    bool SaveCellGimmicks(save::Battle& battle) const;
    bool LoadCellGimmicks(const save::Battle& battle);
    // False when the gimmick's master cannot be loaded.
    bool RestoreCellGimmick(board::Cell& cell, const SaveInterruptionConfigCellGimmik& record);

    Board::Config config;
    unsigned floor = 1;
    unsigned floorMax = 0;
    std::deque<lib::orm::VTreasure> treasures;
    std::deque<std::unique_ptr<PracticeData>> leaderSkillQueue;
    std::deque<Object*> strikeFirstQueue; // not owned
    std::deque<uint32_t> patternBag;
    unsigned patternBagFloor = 0; // the floor the bag was filled for
    uint32_t patternId = 0;
    bool synchroBeat = false;
    ChangeConfig changeConfig;
};

} // namespace reversi::battle::mode
