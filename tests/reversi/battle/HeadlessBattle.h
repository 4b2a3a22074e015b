#pragma once
// A battle played by the model alone, in the order the battle scene runs its steps: turn start (with the save
// of the interrupted battle), the chosen square, the put and flip gimmicks, the flip and the attacks, the turn
// end, the judgement with its sheet and floor changes. Both sides play forced moves: the first legal square.
#include <gtest/gtest.h>

#include "lib/orm/GameDataManager.h"
#include "reversi/battle/Judgement.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/effect/Manage.h"

#include <cstdint>
#include <vector>

namespace reversi::battle::testing {

// What a resume must bring back, square by square and side by side.
struct BattleSnapshot {
    struct Square {
        int32_t state = 0;
        uint32_t unitMaster = 0;
        uint32_t slot = 0;
        int32_t owner = 0;
        std::vector<std::pair<int32_t, uint32_t>> gimmicks; // layer, master id
        std::vector<std::pair<uint32_t, int32_t>> effects;  // id, elapsed turns
        bool operator==(const Square&) const = default;
    };
    std::vector<Square> squares;
    std::vector<int32_t> hitPoints; // the human side's pool, then every enemy of the floor
    std::vector<std::pair<uint32_t, int32_t>> manEffects;
    uint32_t comMain = 0; // the enemy in play, by its place in its group
    unsigned floor = 0;
    unsigned moveIndex = 0;
    int32_t side = 0;
    unsigned sheetChanges = 0;
    std::vector<console::board::cell::Point> legal;
    size_t treasuresToPlace = 0;
    std::vector<uint32_t> patternBag;
    bool operator==(const BattleSnapshot&) const = default;
};

class HeadlessBattle {
public:
    using Normal = mode::Normal;
    using Object = player::Object;
    using E_Execute_Identifier = gimmick::E_Execute_Identifier;

    explicit HeadlessBattle(Manage& played) : battle(played) {}

    Normal* Mode() const { return static_cast<Normal*>(battle.GetMode(Manage::E_Game_Mode::Normal)); }
    board::Board* Board() const { return Mode()->GetBoard(); }
    bool Finished() const { return finished; }
    bool Won() const { return won; }
    unsigned Passes() const { return passes; }
    unsigned SheetChanges() const { return sheetChanges; }
    unsigned Saves() const { return saves; }
    unsigned Respawns() const { return respawns; }

    // A lost battle goes on: the human side comes back with full hit points on a fresh sheet.
    bool Continue() {
        if (!finished || won || !battle.Respawn()) return false;
        finished = false;
        ++respawns;
        return true;
    }

    // The beat interlude of the practice player: `moves` moves on the beat board, the interlude's attacks at
    // its end, then back to the normal battle.
    void BeatInterlude(unsigned moves) {
        Object* acting = Mode()->GetPracticePlayer();
        ASSERT_TRUE(battle.ModeChange(Manage::E_Game_Mode::CrazyBeat));
        mode::CrazyBeat* beat = battle.GetRunningCrazyBeatMode();
        ASSERT_NE(beat, nullptr);
        EXPECT_EQ(beat->GetEntrancePlayer(), acting);
        beat->Start();
        for (unsigned move = 0; move < moves; ++move) {
            board::Board* beatBoard = beat->GetBoard();
            if (!beatBoard->HasMovable()) {
                ASSERT_TRUE(beat->BoardChange());
                continue;
            }
            acting->SetSelectPoint(beatBoard->GetMovableList().front());
            ASSERT_EQ(beat->Movable(acting), mode::AbstractMode::Moved);
            beatBoard->TurnChange();
        }
        beat->Update(static_cast<float>(mode::CrazyBeat::BEAT_END_TIME));
        EXPECT_TRUE(beat->HasEnd());
        EXPECT_TRUE(beat->RunNormalCompute(mode::CrazyBeat::Beat, nullptr));
        beat->End();
        ASSERT_TRUE(battle.ModeChange(Manage::E_Game_Mode::Normal));
    }

    // Turn start: replaces the dead, judges, and saves the battle. False once the battle is over.
    bool TurnStart() {
        battle.CheckPlayerDiedAndReplace();
        if (Judge()) return !finished;
        if (battle.SaveInterruption()) ++saves;
        return true;
    }

    // The practice player's move (or pass), the turn end and the next turn's judgement.
    void PlayTurn() {
        Normal* normal = Mode();
        Object* acting = normal->GetPracticePlayer();
        acting->GetTechnicManage()->StartMeasureThinkTime();
        if (!Board()->HasMovable()) {
            ++passes;
            ASSERT_EQ(normal->CheckMovable(acting), Normal::MustPass);
            ASSERT_TRUE(normal->Pass());
            return;
        }
        const console::board::cell::Point square = Board()->GetMovableList().front();
        acting->SetSelectPoint(square);
        ASSERT_EQ(normal->CheckMovable(acting), Normal::Chosen);
        player::Unit* unit = acting->GetDeck()->TopStackUnitList();
        ASSERT_NE(unit, nullptr);
        board::Cell* cell = Board()->GetBattleCell(square);
        cell->SetUnit(unit, static_cast<uint32_t>(unit->GetSlotNumber()),
                      static_cast<int32_t>(acting->GetNumberOfGroup()));
        RunGimmick(square, E_Execute_Identifier::BeforePut);
        RunGimmick(square, E_Execute_Identifier::BeforeFlip);
        ASSERT_EQ(normal->Movable(acting), Normal::Moved);
        normal->RunNormalCompute(Normal::CellFlipDuring, nullptr);
        Board()->SwapUnitByFlipPointList(square);
        normal->RunNormalCompute(Normal::CellFlipFinish, nullptr);
        acting->GetDeck()->PopAndPushStackUnitList(static_cast<int32_t>(acting->GetDeckNumber()));
        RunGimmick(square, E_Execute_Identifier::AfterPut);
        TurnEnd();
    }

    // Plays whole turns until the battle ends or `turns` turns were played; the turns played.
    unsigned Run(unsigned turns) {
        unsigned played = 0;
        while (played < turns && TurnStart()) {
            PlayTurn();
            if (::testing::Test::HasFatalFailure()) break;
            ++played;
        }
        return played;
    }

    BattleSnapshot Snapshot() const {
        BattleSnapshot shot;
        const board::Board* board = Board();
        for (int32_t x = 1; x <= 8; ++x) {
            for (int32_t y = 1; y <= 8; ++y) {
                const board::Cell* cell = board->GetBattleCell({x, y});
                BattleSnapshot::Square square;
                square.state = cell->state;
                square.unitMaster = cell->GetUnit() ? cell->GetUnit()->GetMasterUnitId() : 0;
                square.slot = cell->GetSlotNumber();
                square.owner = cell->GetOwnerIndex();
                for (const auto* gimmick : cell->GetGimmickList())
                    square.gimmicks.emplace_back(static_cast<int32_t>(gimmick->GetAttachLayer()),
                                                 gimmick->GetMasterId());
                square.effects = EffectsOf(*cell);
                shot.squares.push_back(square);
            }
        }
        const player::Manage* participants = battle.GetPlayerManage();
        shot.hitPoints.push_back(participants->GetManPlayer()->GetHp(false));
        const player::Group* enemies = participants->GetComGroup();
        for (uint32_t i = 0; i < enemies->GetCount(); ++i)
            shot.hitPoints.push_back(enemies->GetPlayer(i)->GetHp(false));
        shot.manEffects = EffectsOf(*participants->GetManPlayer());
        shot.comMain = participants->GetComPlayer()->GetNumberOfGroup();
        shot.floor = Mode()->GetFloor();
        shot.moveIndex = board->GetMoveIndex();
        shot.side = board->GetCurrentState();
        shot.sheetChanges = board->GetSheetChangeCount();
        shot.legal = board->GetMovableList();
        shot.treasuresToPlace = Mode()->GetTreasures().size();
        shot.patternBag.assign(Mode()->GetPatternBag().begin(), Mode()->GetPatternBag().end());
        return shot;
    }

private:
    static std::vector<std::pair<uint32_t, int32_t>> EffectsOf(const effect::AbstractOwner& owner) {
        std::vector<std::pair<uint32_t, int32_t>> effects;
        for (const auto* effect : owner.GetEffectManage()->GetAllList())
            effects.emplace_back(effect->GetEffectId(), static_cast<int32_t>(effect->GetElapsedTurns()));
        return effects;
    }
    void RunGimmick(const console::board::cell::Point& square, E_Execute_Identifier id) {
        board::Cell* cell = Board()->GetBattleCell(square);
        if (cell->LotRunGimmick(id)) Mode()->RunGimmick(square, static_cast<uint32_t>(id));
    }

    void TurnEnd() {
        battle.CheckPlayerDiedAndReplace();
        Mode()->RunNormalCompute(Normal::TurnEnd, nullptr);
        if (Judge()) return;
        Mode()->TurnChange(Normal::ChangeConfig());
        gimmick::data::ControllerSingleton::GetInstance()->DestroyTurnProgressGimmick();
        Judge();
    }

    // The scene's judgement: a spent sheet is changed, a decided floor changes floor or ends the battle.
    bool Judge() {
        Normal* normal = Mode();
        player::Manage* participants = battle.GetPlayerManage();
        Object* man = participants->GetManPlayer();
        Object* com = participants->GetComPlayer();
        const int32_t judged = Judgement::GetJudgement(Board(), man, com);
        if (judged == Judgement::SheetSpent) {
            ++sheetChanges;
            Judgement::SheetChangeIncentive(*Board(), {man, com});
            normal->LotPatternID(normal->GetFloor());
            EXPECT_TRUE(normal->BoardChange(Normal::ChangeConfig()));
            return true;
        }
        if (judged != Judgement::FloorDecided) return false;
        if (normal->HasNeedFloorChange()) {
            normal->LotPatternID(normal->GetFloor() + 1);
            EXPECT_TRUE(normal->FloorChange(Normal::ChangeConfig()));
            Manage::SetDefaultTarget(participants->GetManGroup(), participants->GetComGroup());
            Manage::SetDefaultTarget(participants->GetComGroup(), participants->GetManGroup());
            return true;
        }
        finished = true;
        won = !man->IsDied();
        return true;
    }

    Manage& battle;
    bool finished = false;
    bool won = false;
    unsigned passes = 0;
    unsigned sheetChanges = 0;
    unsigned saves = 0;
    unsigned respawns = 0;
};

} // namespace reversi::battle::testing
