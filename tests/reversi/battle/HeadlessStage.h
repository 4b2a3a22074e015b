/*
 * Prepares everything a battle reads from disk and from the stage record, and acts out a process
 * that is killed and started again. SetUp fills the stage and writes masters, layouts and the
 * first save slots; Start then builds and boots a battle from them. For a resume, a test copies
 * the set with SetOnDisk, empties the registries with ForgetProcess, writes the copy back with
 * PutBack, and calls OpenSave(true) before a second Start. Registries, random numbers and the save
 * controller are shared by the whole process, so state left in them reaches the next battle unless
 * it is destroyed.
 */
#pragma once
// A three-floor stage for whole battles played by the model alone: masters, layouts, beat maps and the
// treasures of floor 2, the save set opened as the title opens it, and what skills leave on a board.
#include "HeadlessBattle.h"

#include "lib/RandomSingleton.h"
#include "lib/orm/MBeatProbability.h"
#include "lib/orm/MGimmickMain.h"
#include "reversi/battle/board/CrazyBeatBoard.h"
#include "lib/orm/VTreasure.h"
#include "reversi/battle/board/BoardFixture.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "lib/orm/MUnitBattleEffect.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/player/ParticipantsFixture.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/FileSizeLimit.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/quest/rule/ControllerSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace reversi::battle::testing {

using board::testing::LayoutXml;
using board::testing::Rows;
using GimmickRegistry = gimmick::data::ControllerSingleton;
using MasterRegistry = gimmick::data::master::ControllerSingleton;

// Area and stage number go both into the stage record and into the layout paths of WriteLayout, so
// the two have to agree.
constexpr unsigned kArea = 5;
constexpr unsigned kStageNo = 1;
constexpr unsigned kFloors = 3;
constexpr unsigned kSeed = 11;
constexpr unsigned kQueued = 1 << 14;
constexpr uint32_t kDamageFloor = 400000;
constexpr uint32_t kWarp = 300000;
constexpr uint32_t kBarrierEffect = 901;
constexpr uint32_t kBuffEffect = 902;

// The discs stand on the four centre squares, rows and columns 4 and 5.
const Rows kOpen = {"........", "........", "........", "...PE...", "...EP...", "........", "........", "........"};
// Floor 1: two short lines walled off, so that every sheet is spent in three moves with a pass between.
const Rows kLines = {"PE.#####", "########", "PE.#####", "########", "########", "########", "########", "########"};
// Floor 2: fixed corners and two variable obstacles of four kept.
const Rows kBlocked = {"#......#", ".v....v.", "........", "...PE...", "...EP...", "........", ".v....v.", "#......#"};

// SetUp leaves a complete stage, so a test can call Start at once. One that wants other layouts
// calls Floors first, and one that wants another tutorial scene sets it before Start.
class HeadlessBattleTest : public player::testing::ParticipantsSetUp {
protected:
    void SetUp() override {
        // The base goes first, since the stage record and the writable folder used below come from
        // it.
        ParticipantsSetUp::SetUp();
        Reseed(kSeed);
        WriteStrongEnemy();
        WriteGimmickMasters();
        stage.mStageMain.setMAreaMainId(kArea);
        stage.mStageMain.setStageNoOfArea(kStageNo);
        stage.mStageMain.setFloorMax(kFloors);
        // Emptied so that the list holds just the four rows added below.
        stage.stageStart.vStagePlayerEnemyList.clear();
        // Two enemies on floor 2, one on the others.
        for (const auto& [floor, sequence] :
             std::vector<std::pair<unsigned, unsigned>>{{1, 1}, {2, 1}, {2, 2}, {3, 1}}) {
            lib::orm::VStagePlayerEnemy record;
            record.setMStageEnemyDeckId(player::testing::kEnemyDeck);
            // Both enemies of floor 2 share a deck and differ only in their sequence; the second
            // takes over when the first falls.
            record.setFloorId(floor);
            record.setSequence(sequence);
            stage.stageStart.vStagePlayerEnemyList.push_back(record);
        }
        const std::map<unsigned, uint32_t> layouts = {{1, 2}, {2, 2}, {3, 1}};
        for (const auto& [floor, count] : layouts) {
            // Patterns are numbered from 1 to this count and each needs its file: a count of 2 on
            // floor 1 goes with 1.tmx and 2.tmx.
            stage.stageStart.vFloorMap[floor].setBoardMax(count);
            for (unsigned pattern = 1; pattern <= count; ++pattern)
                WriteLayout(floor, pattern, floor == 2 ? kBlocked : kOpen, floor == 2 ? 2 : 0);
        }
        WriteBeatMaps();
        for (const unsigned id : {1U, 2U}) {
            lib::orm::VTreasure treasure;
            treasure.setFloorId(2);
            treasure.setMStageTreasureId(id);
            treasure.setObjectType(1);
            treasure.setObjectId(id);
            treasure.setObjectNum(1);
            treasure.setDuplicateNum(1);
            stage.stageStart.vTreasureList.push_back(treasure);
        }
        SetTutorialScene(10);
        allowBattleSaves();
        OpenSave(false);
        // What the scene writes before the battle starts.
        save::Battle& set = *save::ControllerSingleton::GetInstance()->GetBattle();
        for (const int slot : {save::Battle::PrepareData, save::Battle::Deck, save::Battle::Unit})
            ASSERT_TRUE(set.Save(slot, std::string("\x90")));
    }
    void TearDown() override {
        // Masters, quest rules and random numbers outlive the fixture object, so they are dropped
        // here, ahead of the base tear-down.
        GimmickRegistry::GetInstance()->Destroy();
        MasterRegistry::GetInstance()->Destroy();
        quest::rule::ControllerSingleton::Destroy();
        lib::RandomSingleton::Destroy();
        ParticipantsSetUp::TearDown();
    }

    static void Reseed(unsigned seed) {
        // Destroying the generator first discards whatever earlier draws left in it, so equal
        // seeds give equal sequences from here on. The seed is set before Init.
        lib::RandomSingleton::Destroy();
        lib::RandomSingleton::GetInstance()->SetSeed(seed);
        lib::RandomSingleton::GetInstance()->Init(kQueued);
    }
    static void SetTutorialScene(unsigned scene) {
        // Stores a table of one row, so a later call takes the place of an earlier one. The player
        // id 77 is the one Start passes for the human.
        auto self = std::make_unique<lib::orm::VPlayerMain>();
        self->setTPlayerMainId(77);
        self->setCurrentDeckId(2);
        self->setTutorialScene(scene);
        lib::orm::GameDataManager::Rows table;
        table.push_back(std::move(self));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(table));
    }
    // The set as the title opens it: resuming or not.
    static void OpenSave(bool resume) {
        // A fresh controller has to load the set from disk, so nothing of the earlier set survives
        // in memory.
        save::ControllerSingleton::Destroy();
        // A failed load leaves only this function, before the flag is set; the caller runs on with
        // the failure recorded.
        ASSERT_TRUE(save::ControllerSingleton::GetInstance()->Load(1, save::ControllerSingleton::E_Type::Battle));
        save::ControllerSingleton::GetInstance()->GetBattle()->restoreFlag = resume;
    }
    // Floor 2, pattern 1 goes to data/5/1/2/1.tmx below the quest tilemap path.
    void WriteLayout(unsigned floor, unsigned pattern, const Rows& rows, int kept) const {
        WriteSigned(board::Board::kQuestTilemapPath + "data/" + std::to_string(kArea) + "/" + std::to_string(kStageNo) +
                        "/" + std::to_string(floor) + "/" + std::to_string(pattern) + ".tmx",
                    LayoutXml(rows, kept));
    }
    // Writes the text and its digest together, so that rewriting a layout also renews its sidecar:
    // 1.tmx gets 1.tmx.key. The relative path is appended as it is, so the writable path has to
    // end in a separator.
    void WriteSigned(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = writable() + relative;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the next line runs.
        std::ofstream(path, std::ios::binary) << text;
        std::ofstream(path.string() + ".key", std::ios::binary) << lib::extension::md5(text);
    }
    // Beat layouts of pattern 1, the only one a single player's group draws.
    void WriteBeatMaps() const {
        lib::orm::MBeatProbability weights;
        weights.setMBeatProbabilityId(1);
        weights.setPattern1Prob(1);
        storeMaster(weights, 1);
        // Maps count from 1 up to and including kMapsPerPattern, so whichever number is drawn has
        // a file.
        for (unsigned map = 1; map <= board::CrazyBeatBoard::kMapsPerPattern; ++map)
            WriteSigned(board::CrazyBeatBoard::kBeatTilemapPath + "data/1/" + std::to_string(map) + ".tmx",
                        LayoutXml(kOpen, 0));
    }
    // Floors with these numbers of layouts, each drawn as given.
    void Floors(const std::map<unsigned, std::pair<uint32_t, Rows>>& floors) {
        // Writes over what SetUp laid down for the floors named and leaves the others alone, so it
        // has to run before Start. The number of kept obstacles goes by the floor number, not by
        // the rows: 2 on floor 2, otherwise 0.
        for (const auto& [floor, layouts] : floors) {
            stage.stageStart.vFloorMap[floor].setBoardMax(layouts.first);
            for (unsigned pattern = 1; pattern <= layouts.first; ++pattern)
                WriteLayout(floor, pattern, layouts.second, floor == 2 ? 2 : 0);
        }
    }
    // An enemy that takes a few moves to fall and hits back softly.
    void WriteStrongEnemy() const {
        // The id in the record and the id in the file name are both 10 and have to stay equal.
        lib::orm::MStageEnemyUnit unit;
        unit.setMStageEnemyUnitId(10);
        unit.setEnemyImage("1234");
        unit.setHp(600);
        unit.setAttack(12);
        storeMaster(unit, 10);
    }
    void WriteGimmickMasters() const {
        // Pairs of master id and gimmick type. ExpectTheShapeOfTheKill looks for all four ids, so
        // a changed id has to be changed there too.
        const std::vector<std::pair<uint32_t, uint32_t>> rows = {
            {100000, 6}, {200000, 5}, {kWarp, 10}, {kDamageFloor, 14}};
        for (const auto& [id, type] : rows) {
            lib::orm::MGimmickMain master;
            master.setMGimmickMainId(id);
            master.setGimmickType(type);
            master.setGimmickValue(100);
            master.setValueReferenceType(2);
            master.setSuccessRate(1000);
            storeMaster(master, id);
        }
    }
    void WriteEffect(uint32_t id, uint32_t type, uint32_t unitType) const {
        lib::orm::MUnitBattleEffect row;
        row.setMUnitBattleEffectId(id);
        row.setEffectType(type);
        row.setTargetPlayerType(1);
        row.setTargetUnitType(unitType);
        // The barrier gets a value of its own; the other effect type used here, the attack buff,
        // takes 1500.
        row.setValue(type == effect::data::master::EffectData::Barrier ? 10 : 1500);
        row.setValueReferenceType(2);
        row.setOverrideType(1);
        row.setContinuousType(1);
        // The kill comes one played turn after the effects are laid, so four turns keep both of
        // them alive in the save.
        row.setContinuousTurn(4);
        storeMaster(row, id);
    }
    // Empty squares without gimmicks, in board order.
    static std::vector<board::Cell*> FreeSquares(const board::Board& board) {
        // The pointers belong to the board and hold only as long as its cells do.
        std::vector<board::Cell*> free;
        for (board::Cell* cell : board.GetCellList()) {
            if (cell->state == console::board::cell::Cell::Empty && cell->HasEmptyGimmick()) free.push_back(cell);
        }
        return free;
    }
    // What skills leave on a board: a damage floor of the human's leading unit, a warp pair without owner, a
    // barrier of that unit on one of the human's discs, and a timed attack buff on the human.
    void LaySkillTraces(HeadlessBattle& play) const {
        board::Board* board = play.Board();
        player::Object* man = play.Mode()->GetPlayerManage()->GetManPlayer();
        player::Unit* owner = man->GetDeck()->TopStackUnitList();
        // Loads a master before fetching it. The check is EXPECT because a fatal assertion cannot
        // be used in a lambda that returns a value.
        const auto master = [](uint32_t id) {
            EXPECT_TRUE(MasterRegistry::GetInstance()->Load(static_cast<int32_t>(id)));
            return MasterRegistry::GetInstance()->Get(static_cast<int32_t>(id));
        };
        const std::vector<board::Cell*> free = FreeSquares(*board);
        // The damage floor takes the first free square and the warps the last two. With exactly
        // three these are 0, 2 and 1; with fewer they would overlap, or the unsigned index would
        // wrap round.
        ASSERT_GE(free.size(), 3u);
        auto floor =
            std::make_unique<gimmick::data::DamageFloor>(master(kDamageFloor), owner, board->GetCurrentState());
        floor->SetElement(3);
        floor->SetContinuousTurn(9);
        // The cell takes over the gimmick, so turns and element are set before the move.
        free[0]->SetGimmickByLayer(std::move(floor), gimmick::E_Gimmick_Layer::Upper);
        for (const size_t at : {free.size() - 1, free.size() - 2}) {
            auto warp = std::make_unique<gimmick::data::Warp>(master(kWarp), nullptr, board->GetCurrentState());
            warp->SetContinuousTurn(6);
            free[at]->SetGimmickByLayer(std::move(warp), gimmick::E_Gimmick_Layer::Lower);
        }

        // The effect rows have to be on disk before GetEffectById asks for them below.
        WriteEffect(kBarrierEffect, effect::data::master::EffectData::Barrier, 3);
        WriteEffect(kBuffEffect, effect::data::master::EffectData::AttackUp, 1);
        auto* effects = effect::data::master::ControllerSingleton::GetInstance();
        for (board::Cell* cell : board->GetCellList()) {
            // Skips discs that carry no unit as well as those of the other side.
            if (cell->state != man->GetState() || !cell->GetUnit()) continue;
            cell->GetEffectManage()->Add(
                std::make_unique<effect::data::EffectSource>(effects->GetEffectById(kBarrierEffect), man->GetState(),
                                                             effect::data::EffectSource::TakeSkill, owner),
                true);
            // One disc is enough, and the shape check counts on exactly one square with effects.
            break;
        }
        // This one hangs on the player and not on a square, so a snapshot shows it in manEffects.
        man->GetEffectManage()->Add(
            std::make_unique<effect::data::EffectSource>(effects->GetEffectById(kBuffEffect), man->GetState(),
                                                         effect::data::EffectSource::TakeSkill, owner),
            true);
    }
    // Into the second floor, two turns there with a damage floor, a warp pair, a barrier and a buff laid,
    // one of the floor's two enemies fallen and the other in its place; ends on a turn start, just saved.
    void ReachTheKillOnFloorTwo(Manage& battle, HeadlessBattle& play) const {
        while (play.TurnStart() && play.Mode()->GetFloor() < 2) play.PlayTurn();
        // The loop above also stops when the battle ends early; this tells that case from an
        // arrival on floor 2. The turn start has already run by then, so the next step is a move.
        ASSERT_EQ(play.Mode()->GetFloor(), 2U);
        play.PlayTurn();
        LaySkillTraces(play);
        // A fatal failure inside LaySkillTraces returns only from that function, so it has to be
        // asked for here.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        player::Object* fallen = battle.GetPlayerManage()->GetComPlayer();
        // Takes off all the enemy's hit points; the turn start below replaces it before judging,
        // which the pointer comparison confirms.
        fallen->SubHp(fallen->GetHp(false), false);
        ASSERT_TRUE(play.TurnStart());
        ASSERT_NE(battle.GetPlayerManage()->GetComPlayer(), fallen);
        play.PlayTurn();
        ASSERT_TRUE(play.TurnStart());
        // A floor change would have brought a new board without the traces.
        ASSERT_EQ(play.Mode()->GetFloor(), 2U);
    }
    // What the kill point holds: units on discs, the human hurt, the floor's obstacles and the skills' traces.
    static void ExpectTheShapeOfTheKill(const BattleSnapshot& atKill) {
        // Counts squares and not gimmicks: a square that holds the id on two layers counts once.
        const auto withGimmick = [&](uint32_t id) {
            return std::count_if(atKill.squares.begin(), atKill.squares.end(), [id](const BattleSnapshot::Square& s) {
                return std::any_of(s.gimmicks.begin(), s.gimmicks.end(),
                                   [id](const auto& g) { return g.second == id; });
            });
        };
        // Four fixed corners and two of the four variable obstacles: 4 + 2 = 6.
        EXPECT_EQ(withGimmick(200000), 6);
        EXPECT_EQ(withGimmick(kDamageFloor), 1);
        EXPECT_EQ(withGimmick(kWarp), 2);
        EXPECT_GE(withGimmick(100000), 1);
        EXPECT_EQ(std::count_if(atKill.squares.begin(), atKill.squares.end(),
                                [](const BattleSnapshot::Square& s) { return !s.effects.empty(); }),
                  1)
            << "the barrier, one turn older";
        // The human's pool and the two enemies of floor 2. It is fatal because the next line reads
        // index 1.
        ASSERT_EQ(atKill.hitPoints.size(), 3u);
        EXPECT_EQ(atKill.hitPoints[1], 0) << "the fallen enemy";
        // Places in the group count from 0, so this is the second enemy.
        EXPECT_EQ(atKill.comMain, 1u);
        EXPECT_TRUE(std::any_of(atKill.manEffects.begin(), atKill.manEffects.end(),
                                [](const auto& effect) { return effect.first == kBuffEffect; }));
    }
    bool Start(Manage& battle) const {
        // Boot runs only if Init succeeded. Either one failing gives false, which is how the tests
        // see a refused resume; whether it resumes at all was settled by OpenSave.
        return battle.Init(stage, assistor, Manage::E_Quest_Play_Mode::Solo, Manage::E_Multi_Type::AllUsers,
                           {{1, {"Hero", 77}}}) &&
               static_cast<mode::Normal*>(battle.GetMode(Manage::E_Game_Mode::Normal))->Boot();
    }
    // The bytes of every listed slot file of the set, by slot.
    static std::map<int, std::string> SlotBytes() {
        std::map<int, std::string> bytes;
        const save::Battle& battle = *save::ControllerSingleton::GetInstance()->GetBattle();
        for (const auto& [slot, file] : battle.GetGeneralInformation().fileList) {
            // A file that cannot be opened yields an empty string and its slot stays in the map,
            // so a missing file shows up as a difference.
            std::ifstream in(file.GetMD5FullPath(), std::ios::binary);
            bytes[slot].assign(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }
    // What a process killed now leaves on disk.
    static std::map<std::filesystem::path, std::string> SetOnDisk() {
        std::map<std::filesystem::path, std::string> files;
        // The folder is taken from the first listed file, so the list must not be empty.
        // Everything in that folder is copied, including files that the list does not name.
        const std::string folder = save::ControllerSingleton::GetInstance()
                                       ->GetBattle()
                                       ->GetGeneralInformation()
                                       .fileList.begin()
                                       ->second.GetPath();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path()].assign(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }
    static void PutBack(const std::map<std::filesystem::path, std::string>& files) {
        // Truncates before writing, so a file that has grown since the copy gets its old length
        // back. Files that are not in the copy are left as they are.
        for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The registries a new process starts with.
    static void ForgetProcess() {
        // The save controller is not among these; OpenSave replaces it, so a resume needs both
        // calls. The tests let the earlier battle go out of scope first.
        GimmickRegistry::GetInstance()->Destroy();
        MasterRegistry::GetInstance()->Destroy();
        quest::rule::ControllerSingleton::Destroy();
        lib::RandomSingleton::Destroy();
    }
};

} // namespace reversi::battle::testing
