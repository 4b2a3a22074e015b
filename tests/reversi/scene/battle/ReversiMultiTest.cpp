// The battle scene in a multiplayer battle, with the other players' messages handed to its adapter: steps
// finished together, another player's put, time-outs, departures and messages that must change nothing.
#include "reversi/scene/battle/ReversiMultiStage.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/battle/save/Result.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/quest/StageFinish.h"

namespace reversi::scene::battle::testing {
namespace {

using Adapter = reversi::battle::multi::Adapter;
using Kind = reversi::battle::save::ControllerSingleton::E_Type;
using Point = console::board::cell::Point;

// Plays one device's side of a two-player battle, with JSON text passed to Feed in place of the
// other device. A test starts as host or guest, runs the scene up to a given player's turn, feeds
// messages, then checks the current task, the discs, the dialogs or the saved result. SELF and
// OTHER are repeated as the literals 77 and 88 inside the messages, so the two must change
// together. A message may stay in the adapter until some step takes it, which is why
// getReceivedCount is checked to tell a dropped message from a waiting one. RunUntil with a
// condition that is always false lets time pass, so that an unwanted reaction can show itself.
constexpr int64_t SELF = 77;
constexpr int64_t OTHER = 88;

class ReversiMulti : public ReversiMultiStage {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        SendMultiUnits();
        // The saved player carries id 77, the same as SELF, and a save-data version, which the
        // tests that read a stored result back rely on.
        SendSavingPlayer(true);
    }
    // A battle of this device (77) and one other player (88), hosted by this device or by the other.
    void StartMulti(bool host) { Start(host ? MultiStart(true, SELF, OTHER) : MultiStart(false, OTHER, SELF)); }
    // Failure text: the number of each task entered so far, then who is to move and which device
    // controls that member. The practice player may be null, in which case only the tasks are
    // listed.
    std::string Shown() const override {
        std::string text;
        for (Task task : tasks) text += std::to_string(static_cast<int>(task)) + " ";
        if (practice())
            text += "| practice com=" + std::to_string(practice()->IsCom()) +
                    " control=" + std::to_string(practice()->GetControlTPlayerMainId());
        return text;
    }
    // This device's turn played, up to the other player's turn.
    void PlayOwnTurnThenWait() {
        // A failed ASSERT returns from this helper only, not from the test that called it. No
        // release message is fed here, so RunUntilTurnOf has to bring the battle past the wait for
        // the other player by itself.
        ASSERT_TRUE(RunUntilTurnOf(SELF));
        man()->SetSelectPoint(FirstMove());
        ASSERT_TRUE(RunUntilTurnOf(OTHER));
    }
    // Finds the first OK dialog that is still open. A dialog that is closing can still be a child
    // of the scene, so it is passed over; null means that no dialog is open.
    common::dialog::DialogOK* OpenDialog() const {
        for (engine::Node* child : reversi->getChildren())
            if (auto* dialog = dynamic_cast<common::dialog::DialogOK*>(child); dialog && !dialog->isClosing())
                return dialog;
        return nullptr;
    }
    // A guest whose win is fixed hears `departure` while the win dialog is open; the wait that follows ends.
    void KeepsTheWinThrough(const std::string& departure) {
        StartMulti(false);
        ASSERT_TRUE(RunUntilTurnOf(OTHER));
        // The win is fixed before the result task is entered and before the departure arrives,
        // because the departure is judged against it. Forcing the task saves playing the battle to
        // its end.
        battle()->SetFixedWin(true);
        reversi->nextTask(Task::ResultModal);
        Feed(departure);
        RunUntil([] { return false; }, 0.5f);
        EXPECT_EQ(OpenDialog(), nullptr) << "a fixed win shows no departure";
        // The result is stored after the departure has been heard, so a departure that turned the
        // win into a give-up would show in the status read back below.
        reversi->replaceSceneBattleResult(Reversi::RESULT_WIN);
        RunUntil([] { return false; }, 1);
        quest::StageFinish::PrepareData result;
        ASSERT_TRUE(StoredResult(result));
        EXPECT_EQ(result.result.status, Reversi::RESULT_WIN);
    }
    // SetComplete destroys the save controller and loads the set again, so the result comes from
    // what was written and not from memory left by the scene. `out` is meaningful only when this
    // returns true.
    static bool StoredResult(quest::StageFinish::PrepareData& out) {
        if (!SetComplete(Kind::Result)) return false;
        reversi::battle::save::ControllerSingleton::GetInstance()->GetCurrent()->restoreFlag = true;
        return reversi::battle::save::ControllerSingleton::GetInstance()->GetResult()->Load(
            reversi::battle::save::Result::StageFinishData, out);
    }
};

TEST_F(ReversiMulti, EverybodyFinishesATurnTogetherAndTheNextPlayerOperatesAlone) {
    StartMulti(true);
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    EXPECT_TRUE(battle()->GetMultiPlayAllowOperation());
    EXPECT_FALSE(mode()->GetIsSyncroBeat());
    man()->SetSelectPoint(FirstMove());
    // The computer's turn follows alike everywhere; before the other player's turn everybody waits.
    ASSERT_TRUE(RunUntil([&] { return IsWaitingForEverybody(); }, 60)) << Shown();
    // Time alone must not end the wait: only a release naming the awaited step does. The release
    // with task_id 26 below leaves the turn where it is, and the one with task_id 1 lets it go on.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnChangeModal) << "the turn waits for the other player";
    Feed(R"({"status":1,"method":3001,"task_id":26})");
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnChangeModal) << "another step's release releases nothing";
    Feed(R"({"status":1,"method":3001,"task_id":1})");
    ASSERT_TRUE(RunUntil([&] { return IsTurnOf(OTHER); }, 5));
    EXPECT_FALSE(battle()->GetMultiPlayAllowOperation()) << "the other player's member";
    EXPECT_TRUE(mode()->GetIsSyncroBeat()) << "a tap here is a forecast";
    EXPECT_FALSE(battle()->IsInMultiPlayTurnProgress());
}

TEST_F(ReversiMulti, AnotherPlayersPutIsPlayedOnlyFromThatPlayerAndOnlyOnALegalCell) {
    StartMulti(true);
    PlayOwnTurnThenWait();
    const std::string before = Discs();
    const Point legal = FirstMove();
    const std::string cell = ",\"select_x\":" + std::to_string(legal.x) + ",\"select_y\":" + std::to_string(legal.y);
    // This put names a legal cell, so the sender alone can be the ground for refusing it. The next
    // two come from the right player but name an unplayable cell and one outside the board.
    Feed(R"({"status":1,"method":4000,"t_player_main_id":77)" + cell + "}");
    Feed(R"({"status":1,"method":4000,"t_player_main_id":88,"select_x":1,"select_y":1})");
    Feed(R"({"status":1,"method":4000,"t_player_main_id":88,"select_x":99,"select_y":-3})");
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive);
    EXPECT_EQ(Discs(), before) << "a put by the wrong player or on a cell the board refuses is dropped";
    // An empty adapter shows that the three puts were consumed. Had one only been left waiting,
    // the unchanged discs would not prove that it could not be played later.
    EXPECT_EQ(battle()->GetMultiPlayAdapter()->getReceivedCount(), 0u);
    Feed(R"({"status":1,"method":4000,"t_player_main_id":88,"target_number_of_group":9,"has_skill":0)" + cell + "}");
    ASSERT_TRUE(RunUntilTask(Task::TurnChangeModal));
    EXPECT_NE(Discs(), before);
    // The other player's disc has the state of the human side, since both players fight on the
    // same side against the computer.
    EXPECT_EQ(mode()->GetBoard()->GetCell(legal)->state, man()->GetState());
}

TEST_F(ReversiMulti, AnIdleTurnTimesOutWithTheMenuOpenAndItsAutomaticMoveIsPlayedOnce) {
    StartMulti(true);
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    reversi->attachMenuModal();
    ASSERT_EQ(reversi->getTaskId(), Task::MenuModal);
    Feed(R"({"status":1,"method":12000})");
    ASSERT_TRUE(RunUntilTask(Task::TurnActive, 1)) << "the denial closes the menu";
    EXPECT_TRUE(battle()->IsInMultiPlayTurnProgress()) << "the turn answers the denial and may not put any more";
    // The menu is opened a second time so that the time-out, too, arrives while it covers the
    // turn. The start index is taken after that, which leaves only the tasks that follow the
    // time-out.
    reversi->attachMenuModal();
    const size_t from = tasks.size();
    Feed(R"({"status":1,"method":3002})");
    ASSERT_TRUE(RunUntilTask(Task::TurnChangeModal)) << Shown();
    const auto seen = TasksSince(from);
    // Counting stops at the first turn change, because a computer's turn after it would make a
    // search of its own and spoil the count.
    const auto turnEnd = std::find(seen.begin(), seen.end(), Task::TurnChangeModal);
    EXPECT_EQ(std::count(seen.begin(), turnEnd, Task::ComLookup), 1) << "one search, no second turn start: " << Shown();
    // Modals are tagged with the base plus their task's number, so a null here means that the
    // time-out also took the menu away.
    EXPECT_EQ(reversi->getChildByTag(kModalTagBase + static_cast<int32_t>(Task::MenuModal)), nullptr);
}

TEST_F(ReversiMulti, AWaitingDevicePlaysTheTimedOutTurnsAutomaticMoveToo) {
    StartMulti(true);
    PlayOwnTurnThenWait();
    // In this state a chosen cell counts as a forecast. The automatic move must be put on the
    // board all the same, or this device's board would part from the other's.
    ASSERT_TRUE(mode()->GetIsSyncroBeat());
    const size_t from = tasks.size();
    Feed(R"({"status":1,"method":3002})");
    ASSERT_TRUE(RunUntilTask(Task::TurnChangeModal)) << "the automatic move is not taken for a forecast: " << Shown();
    const auto seen = TasksSince(from);
    EXPECT_NE(std::find(seen.begin(), seen.end(), Task::ComLookup), seen.end());
    // Either flag may still stand after the turn, but not both together: the automatic play
    // belongs to the timed-out turn and must not reach into the next.
    EXPECT_FALSE(battle()->IsMultiPlayTimeLimitTurnChange() && practice()->HasAutoPilot());
}

TEST_F(ReversiMulti, AGuestLeavingHandsItsMembersToTheHostWhoThenPlaysEveryTurn) {
    StartMulti(true);
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    Feed(R"({"status":1,"method":10001,"t_player_main_id":88})");
    ASSERT_TRUE(RunUntil([&] { return OpenDialog() != nullptr; }, 2));
    // Control of each member in the group passes to the host, while ownership stays as it was: the
    // guest's member later reports 88 as its player and 77 as its controller.
    for (auto* member : battle()->GetPlayerManage()->GetManGroup()->GetQueueList())
        EXPECT_EQ(member->GetControlTPlayerMainId(), SELF);
    EXPECT_TRUE(battle()->IsMultiPlayButLoneliness());
    // The same departure is sent again while the first dialog is open. If it were acted on,
    // another dialog would remain after the first one is closed.
    Feed(R"({"status":1,"method":10001,"t_player_main_id":88})");
    OpenDialog()->keyBackClicked();
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(OpenDialog(), nullptr) << "a player leaves once";
    // The host plays on, and the guest's member's turn is its own.
    man()->SetSelectPoint(FirstMove());
    // The extra condition is needed because the host now controls both members:
    // RunUntilTurnOf(SELF) alone would also accept a turn of the host's own member.
    ASSERT_TRUE(RunUntilTurnOf(SELF, [&] { return practice()->GetTPlayerMainId() == OTHER; }));
    EXPECT_TRUE(battle()->GetMultiPlayAllowOperation()) << "the guest's member is played here";
}

TEST_F(ReversiMulti, TheHostLeavingEndsTheGuestsBattleWithTheGiveUpResult) {
    StartMulti(false);
    ASSERT_TRUE(RunUntilTurnOf(OTHER));
    Feed(R"({"status":1,"method":10000,"t_player_main_id":88})");
    ASSERT_TRUE(RunUntil([&] { return OpenDialog() != nullptr; }, 2));
    // The result is read only after the dialog has been closed and the scene has had time to leave
    // the battle.
    OpenDialog()->keyBackClicked();
    RunUntil([] { return false; }, 1);
    quest::StageFinish::PrepareData result;
    ASSERT_TRUE(StoredResult(result));
    EXPECT_EQ(result.result.status, Reversi::RESULT_GIVE_UP);
    EXPECT_EQ(result.playMode, 3u);
}

TEST_F(ReversiMulti, AGuestWhoHasWonKeepsItsWinWhenTheConnectionGoes) {
    KeepsTheWinThrough(R"({"status":1,"method":20001})");
}

TEST_F(ReversiMulti, AGuestWhoHasWonKeepsItsWinWhenTheHostLeaves) {
    // This is the message that ends the battle as a give-up in the test of the host leaving; only
    // the fixed win makes the outcome differ.
    KeepsTheWinThrough(R"({"status":1,"method":10000,"t_player_main_id":88})");
}

TEST_F(ReversiMulti, MalformedMessagesAndErrorRepliesChangeNothing) {
    StartMulti(true);
    PlayOwnTurnThenWait();
    const std::string discs = Discs();
    // Discs and tasks would not reveal a message that merely drew a random number, so the number
    // of draws is compared as well.
    const int draws = lib::RandomSingleton::GetInstance()->GetPopCount();
    // The messages fail in different ways: an error status, an id outside the battle (4444), this
    // device's own id during the other's turn, or a step nobody waits for. All are fed before any
    // time passes, so they are handled with the others queued around them.
    for (const char* text : {
             R"({"status":0,"error_code":9007})",
             R"({"status":1,"method":4002,"t_player_main_id":88,"number_of_group":9,"target_number_of_group":0})",
             R"({"status":1,"method":4001,"t_player_main_id":77,"set_skill_unit_slot_num":1})",
             R"({"status":1,"method":5000,"t_player_main_id":88,"chose":0})",
             R"({"status":1,"method":9000,"t_player_main_id":4444})",
             R"({"status":1,"method":3001,"task_id":99})",
             R"({"status":1,"method":10001,"t_player_main_id":4444})",
             R"({"status":1,"method":7002,"target_t_player_main_id":77,"select_x":1,"select_y":1,"send_turn":0})",
         })
        Feed(text);
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive);
    EXPECT_EQ(Discs(), discs);
    EXPECT_EQ(lib::RandomSingleton::GetInstance()->GetPopCount(), draws);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(practice()->GetControlTPlayerMainId(), OTHER);
    // Eight messages go in and one is left.
    EXPECT_EQ(battle()->GetMultiPlayAdapter()->getReceivedCount(), 1u)
        << "all taken and dropped but the lose dialog's choice, which waits for a lose dialog";
}

} // namespace
} // namespace reversi::scene::battle::testing

namespace reversi::scene::battle::testing {
namespace {

// Adds the beat mode's contents once the two-player set-up is done.
class ReversiMultiBeat : public ReversiMulti {
protected:
    void SetUp() override {
        ReversiMulti::SetUp();
        CopyBeatContents();
    }
};

TEST_F(ReversiMultiBeat, OnlyThePlayerOfTheTurnOpensTheBeatModeForEverybody) {
    StartMulti(true);
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    // The sender is a real player, but it is not its turn. The message must be dropped and not
    // kept, since it would become valid as soon as the other player's turn starts below.
    Feed(R"({"status":1,"method":8000,"t_player_main_id":88})");
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive) << "this device's turn: the other player opens nothing";
    man()->SetSelectPoint(FirstMove());
    ASSERT_TRUE(RunUntilTurnOf(OTHER));
    Feed(R"({"status":1,"method":8000,"t_player_main_id":4444})");
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive) << "a stranger opens nothing";
    EXPECT_EQ(reversi->getBeatScene(), nullptr);
    EXPECT_EQ(battle()->GetMultiPlayAdapter()->getReceivedCount(), 0u) << "both taken and dropped";
}

TEST_F(ReversiMultiBeat, ThePlayerOfTheTurnOpensTheBeatModeForEverybodyAndTheOthersRiseOnItsMessage) {
    StartMulti(true);
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    // The gauges are filled before the put so that the following turn, the other player's, is the
    // one that offers the mode.
    FillGauges();
    man()->SetSelectPoint(FirstMove());
    ASSERT_TRUE(RunUntilTurnOf(OTHER));
    ASSERT_NE(reversi->getBeatEntrance(), nullptr) << "every gauge is full";
    EXPECT_FALSE(reversi->getBeatEntrance()->onTouchBegan(*std::make_unique<engine::Touch>()))
        << "another player's turn: the button takes no touch";
    Feed(R"({"status":1,"method":8000,"t_player_main_id":88})");
    // Loading may already be over when the condition is checked, so any later task counts too.
    // This relies on the order of the task enumerators.
    ASSERT_TRUE(RunUntil([&] { return reversi->getTaskId() >= Task::BeatLoading; }, 2)) << Shown();
    ASSERT_TRUE(RunUntilTask(Task::BeatRunning, 20)) << Shown();
    // Its own time over, this device waits for everybody's chains; then the joined result plays out.
    ASSERT_TRUE(RunUntil(
        [&] {
            return reversi->getBeatScene() &&
                   reversi->getBeatScene()->getTask() == mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait;
        },
        60));
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(reversi->getBeatScene()->getTask(), mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait);
    // The chains of the two players add up to 3 + 5 = 8. Counting the entry of the unknown id 4444
    // as well would give 908.
    Feed(R"({"status":1,"method":8002,"chain":[[77,3],[88,5],[4444,900]],"target_number_of_group":0})");
    ASSERT_TRUE(RunUntil(
        [&] { return reversi->getBeatScene()->getTask() > mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait; }, 10));
    const auto* entrance = battle()->GetRunningCrazyBeatMode()->GetEntrancePlayer();
    EXPECT_EQ(entrance->GetComboManage()->GetCount(), 8u) << "both players' chains, a stranger's left out";
}

} // namespace
} // namespace reversi::scene::battle::testing
