// How a battle ends: the result kept for the server, the interrupted battle dropped, and a resumed battle.
#include "reversi/scene/battle/ReversiStage.h"

#include "reversi/battle/board/Cell.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/save/Result.h"
#include "reversi/scene/battle/modal/ResultLose.h"
#include "reversi/scene/battle/modal/menu/GiveUp.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::testing {
namespace {

using Kind = reversi::battle::save::ControllerSingleton::E_Type;
using Saves = reversi::battle::save::ControllerSingleton;
using Point = console::board::cell::Point;

// Most tests here prepare the player and the stored battle start, run the scene to the human's
// turn, commit a result code and then read the save singleton back to see what remains. The
// singleton is shared by the scene and the helpers, so the player and the start are set up before
// Start, and the reads come after the commit. The resume test goes round twice, feeding the stored
// battle into a second scene. The last test runs no scene and checks the packed form of the
// battle's start alone.
class ReversiEnd : public ReversiStage {
protected:
    // The result the scene kept for the quest result screen; false when none is stored whole.
    static bool StoredResult(quest::StageFinish::PrepareData& out) {
        // A refused set returns before `out` is touched, so the caller's data stays as it was. The
        // flag then goes up before the read, in the same order as in the other loads of this file.
        if (!SetComplete(Kind::Result)) return false;
        Saves::GetInstance()->GetCurrent()->restoreFlag = true;
        return Saves::GetInstance()->GetResult()->Load(reversi::battle::save::Result::StageFinishData, out);
    }
    // Whether slot 1 of the interrupted battle, the battle's start, is still on disk.
    static bool BattleStartSaved() {
        // Dropping the singleton first makes the answer come from a fresh instance's Load, not
        // from what the running battle still holds in memory. Don't keep a pointer from
        // GetInstance across this call.
        Saves::Destroy();
        if (!Saves::GetInstance()->Load(Reversi::SAVE_SET, Kind::Battle)) return false;
        Saves::GetInstance()->GetCurrent()->restoreFlag = true;
        std::string bytes;
        // The bytes are thrown away; the answer is whether the slot could be read.
        return Saves::GetInstance()->GetCurrent()->LoadBytes(reversi::battle::save::Battle::PrepareData, bytes);
    }
    // Stands in for a modal closing with the player's choice. The payload's concrete type has to
    // fit the id: GiveUp goes with the menu's data, LoseModal with the lose modal's.
    void Post(E_CCNotification_Id id, engine::Ref* payload) {
        auto* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(static_cast<int32_t>(id), payload);
        reversi->postCCNotification(reversi.get(), static_cast<int32_t>(id), notification);
    }
    // Every square's unit (its master and slot, or "-") and gimmick types, row by row.
    std::string UnitsAndGimmicks() const {
        const auto* board = mode()->GetBoard();
        std::string text;
        // Squares count from 1. A unit of master 12 in slot 3 gives "12/3,", and an empty square
        // with one gimmick of type 4 gives "-g4,". The letter g comes from gimmicks alone, which
        // the resume test relies on when it searches for it.
        for (int y = 1; y <= static_cast<int>(board->GetSize()); ++y)
            for (int x = 1; x <= static_cast<int>(board->GetSize()); ++x) {
                const auto* cell = board->GetBattleCell(Point(x, y));
                const auto* unit = cell->GetUnit();
                text += unit ? std::to_string(unit->GetMasterUnitId()) + "/" + std::to_string(unit->GetSlotNumber())
                             : std::string("-");
                for (const auto* gimmick : cell->GetGimmickList())
                    text += "g" + std::to_string(gimmick->GetGimmickType());
                text += ",";
            }
        return text;
    }
    void PlayOneTurnEach() {
        const auto moves = mode()->GetBoard()->GetMovableList();
        ASSERT_FALSE(moves.empty());
        man()->SetSelectPoint(moves.front());
        // The computer's turn is awaited first: just after the choice it is still the human's
        // turn, so waiting for that alone could end before anything was played.
        ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
        ASSERT_TRUE(RunUntilHumanTurn());
    }
};

TEST_F(ReversiEnd, AWonBattleKeepsItsResultForTheServerAndCanNoLongerBeResumed) {
    SendSavingPlayer(true);
    SaveBattleStart();
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    EXPECT_TRUE(Saves::GetInstance()->GetCurrent()->HasInterruptionFileExist()) << "the turn start is a resume point";
    // Commits directly, without playing to a win or passing through the result modal.
    reversi->replaceSceneBattleResultCommit(Reversi::RESULT_WIN);

    quest::StageFinish::PrepareData result;
    ASSERT_TRUE(StoredResult(result));
    EXPECT_EQ(result.result.status, Reversi::RESULT_WIN);
    EXPECT_EQ(result.stage.mStageMain.getMStageMainId(), stage.mStageMain.getMStageMainId());
    EXPECT_EQ(result.playMode, 1u);
    // A battle begun afresh; the resume test expects the opposite flag.
    EXPECT_FALSE(result.restoreFlag);
    EXPECT_FALSE(SetComplete(Kind::Battle));
    EXPECT_FALSE(BattleStartSaved());
}

TEST_F(ReversiEnd, TheTutorialBattleStoresNoResultButStillDropsTheInterruptedBattle) {
    SendSavingPlayer(false);
    SaveBattleStart();
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    // Proves the start was there before the commit; without it the last check would also pass for
    // a battle that was never saved.
    ASSERT_TRUE(BattleStartSaved());
    reversi->replaceSceneBattleResultCommit(Reversi::RESULT_WIN);
    quest::StageFinish::PrepareData result;
    EXPECT_FALSE(StoredResult(result));
    EXPECT_FALSE(BattleStartSaved());
}

TEST_F(ReversiEnd, GivingUpFromTheMenuCommitsZeroAndGivingUpAfterALossCommitsOne) {
    struct Case {
        const char* name;
        E_CCNotification_Id id;
        // A function rather than a pointer, so that the payload is created when it is posted,
        // after the frames that lead to the human's turn.
        std::function<engine::Ref*()> payload;
        int code;
    };
    const std::vector<Case> cases = {
        {"menu give-up", E_CCNotification_Id::GiveUp,
         [] {
             auto* data = modal::menu::GiveUp::CCNotificationData::create();
             data->giveupResult = modal::menu::GiveUp::CONFIRMED;
             return data;
         },
         Reversi::RESULT_GIVE_UP},
        {"lose, give up", E_CCNotification_Id::LoseModal,
         [] {
             auto* data = modal::ResultLose::CCNotificationData::create();
             data->loseResult = modal::ResultLose::GIVE_UP;
             return data;
         },
         Reversi::RESULT_LOSE},
    };
    // Each case saves and starts its own battle. The two expected codes differ, so a result left
    // over from the first case would fail the second.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SendSavingPlayer(true);
        SaveBattleStart();
        Start();
        ASSERT_TRUE(RunUntilHumanTurn());
        Post(each.id, each.payload());
        quest::StageFinish::PrepareData result;
        ASSERT_TRUE(StoredResult(result));
        EXPECT_EQ(result.result.status, each.code);
        Kill();
    }
}

TEST_F(ReversiEnd, AKilledBattleResumesWithTheSameDiscsUnitsGimmicksAndHitPointsAndItsResultSaysSo) {
    SendSavingPlayer(true);
    SaveBattleStart();
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    // Moves the battle off its starting layout, so that a resume which merely began again would
    // not match the texts taken below.
    PlayOneTurnEach();
    const std::string discs = Discs();
    const std::string units = UnitsAndGimmicks();
    ASSERT_NE(units.find('g'), std::string::npos) << "the sample board has fixed blocks";
    const int32_t manHp = man()->GetHp(false);
    const int32_t comHp = com()->GetHp(false);
    // With the enemy below full hit points, the later comparison tells restored hit points from
    // freshly filled ones.
    ASSERT_LT(comHp, static_cast<int32_t>(ENEMY_HIT_POINTS)) << "the human's attack hit";
    Kill();

    // What the title does when the player resumes.
    ASSERT_TRUE(SetComplete(Kind::Battle));
    Saves::GetInstance()->GetBattle()->restoreFlag = true;
    auto input = std::make_unique<Reversi::PrepareData>();
    ASSERT_TRUE(Saves::GetInstance()->GetBattle()->Load(reversi::battle::save::Battle::PrepareData, *input));
    // Ownership of the loaded start passes to the scene; `input` is empty afterwards.
    Start(std::move(input));
    ASSERT_TRUE(RunUntilHumanTurn());
    EXPECT_EQ(Discs(), discs);
    EXPECT_EQ(UnitsAndGimmicks(), units);
    // The comparisons above read the model; this one checks that the drawn pieces agree with it.
    EXPECT_EQ(PiecesApartFromTheModel(), "") << "every piece shows its unit";
    EXPECT_EQ(man()->GetHp(false), manHp);
    EXPECT_EQ(com()->GetHp(false), comHp);

    reversi->replaceSceneBattleResultCommit(Reversi::RESULT_LOSE);
    quest::StageFinish::PrepareData result;
    ASSERT_TRUE(StoredResult(result));
    EXPECT_TRUE(result.restoreFlag);
    EXPECT_EQ(result.clearTurn, 0) << "the turns are not stored";
}

TEST_F(ReversiEnd, TheBattleStartsSaveFormReadsBackAndAShortOneKeepsTheDefaults) {
    auto input = BattleStart();
    // Two differs from the default of 1 that the short form shows below, so a field skipped in
    // packing or reading would be noticed.
    input->questPlayMode = 2;
    input->multiPlayType = 2;
    input->players[2] = {"Ally", 88};
    input->roomId = "room-1";
    const std::string bytes = input->Pack();
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    Reversi::PrepareData read;
    read.msgpack_unpack(handle.get());
    EXPECT_EQ(read.stage.mStageMain.getMStageMainId(), stage.mStageMain.getMStageMainId());
    EXPECT_EQ(read.deckId, 2u);
    EXPECT_EQ(read.questPlayMode, 2);
    EXPECT_EQ(read.multiPlayType, 2);
    ASSERT_EQ(read.players.size(), 2u);
    EXPECT_EQ(read.players.at(2).name, "Ally");
    EXPECT_EQ(read.players.at(2).tPlayerMainId, 88);
    EXPECT_EQ(read.roomId, "room-1");

    msgpack::sbuffer shortForm;
    reversi::quest::data::saveform::Packer packer(shortForm);
    // The form is read by position: stage, assistor, deck id. The count must equal the number of
    // items packed after it. Stopping at three leaves the play mode, the multiplay type and the
    // players at their defaults.
    packer.pack_array(3);
    stage.msgpack_pack(packer);
    assistor.msgpack_pack(packer);
    packer.pack_uint32(5);
    msgpack::object_handle shortHandle = msgpack::unpack(shortForm.data(), shortForm.size());
    Reversi::PrepareData partial;
    partial.msgpack_unpack(shortHandle.get());
    EXPECT_EQ(partial.deckId, 5u);
    EXPECT_EQ(partial.questPlayMode, 1);
    EXPECT_EQ(partial.multiPlayType, 1);
    EXPECT_TRUE(partial.players.empty());

    msgpack::sbuffer notArray;
    reversi::quest::data::saveform::Packer other(notArray);
    // A bare integer at the top level is not an array, so reading it must throw. It is read into
    // `partial`, which already holds deck 5, to show that the refusal comes before any change to
    // that value.
    other.pack_uint32(1);
    msgpack::object_handle bad = msgpack::unpack(notArray.data(), notArray.size());
    EXPECT_THROW(partial.msgpack_unpack(bad.get()), msgpack::type_error);
    EXPECT_EQ(partial.deckId, 5u) << "a refused form changes nothing";
}

} // namespace
} // namespace reversi::scene::battle::testing
