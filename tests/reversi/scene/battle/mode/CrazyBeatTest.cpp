// The beat mode as the player sees it: boards one after another for ten seconds, the chains added up, the
// model's attack played against the enemies, then the smoke back to the battle or the win dialog.
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "engine/core/Boxed.h"
#include "reversi/battle/animation/crazybeat/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/scene/battle/modal/ResultWin.h"
#include "reversi/scene/battle/mode/BeatFixture.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/battle/parts/crazybeat/Cell.h"

namespace reversi::scene::battle::mode::testing {
namespace {

using reversi::battle::player::combo::data::E_Combo_Type;

// The tests share one course: enemies are set, the battle and the beat scene start, the title
// passes, moves are played or left out, and the outcome is read once enough frames have gone by.
// The model, the view and the host's reports are then compared with one another.
class BeatScene : public BeatFixture {
protected:
    // Counts the discs every move turned over on the view, as the board reports them.
    void CountFlips() {
        // The boxed number only serves as the object the observer is registered under; its value
        // is not read. The key is made from the beat scene, so this has to be called after
        // Enter().
        listener = engine::Boxed<int>::create(0);
        engine::NotificationCenter::getInstance().addObserver(
            listener.get(),
            util::CCNotificationManager::createCCNotificationKey(beat.get(), CrazyBeat::BOARD_NOTIFICATION_ID),
            [this](engine::Ref* payload) {
                const auto* data = dynamic_cast<parts::crazybeat::Board::CCNotificationData*>(payload);
                if (data && data->kind == parts::crazybeat::Board::E_Notification::FlipsShown)
                    flipped += data->flipCount;
            });
    }
    // Plays a move on every board until the time is up; the last tap falls as close to the end as a frame
    // allows, so that the time runs out while its discs turn.
    void PlayUntilTimeOut() {
        // The limit of 840 frames, fourteen seconds, ends the loop should the clock never run out.
        // The task is asked for first, so that no tap is tried while a board is falling in or its
        // discs are turning.
        for (int frame = 0; frame < 60 * 14 && !beat->isTimedOut(); ++frame) {
            if (beat->getTask() == Task::TurnActive && TapMovable()) ++taps;
            frames(1);
        }
    }
    // Unlike seconds(), this adds no extra frame, so several waits in a row do not drift past the
    // time they name.
    void SettleFor(float time) {
        for (int frame = 0; frame < static_cast<int>(time / FRAME); ++frame) frames(1);
    }
    reversi::battle::player::Object* Entrance() const { return beat->getMode()->GetEntrancePlayer(); }

    engine::RefPtr<engine::Ref> listener;
    int flipped = 0;
    int taps = 0;
};

TEST_F(BeatScene, SeveralBoardsThenTheAttackThenTheBattleComesBackOnItsOldBoard) {
    EnemyHitPoints(1000000);
    Enter();
    CountFlips();
    // The title plays, the first board falls in and the clock starts.
    SettleFor(2.0f);
    ASSERT_EQ(beat->getTask(), Task::TurnActive);
    EXPECT_EQ(beat->getBoardShownCount(), 1);
    PlayUntilTimeOut();
    ASSERT_TRUE(beat->isTimedOut());
    EXPECT_GE(taps, 3);
    EXPECT_GE(beat->getBoardShownCount(), 3);
    // Fetched while the beat mode is still running, since Entrance() goes through the scene's
    // mode.
    reversi::battle::player::Object* entrance = Entrance();
    // Once the last move's discs have turned, the total is every disc shown turning.
    SettleFor(1.0f);
    // The tasks are compared by their order: the scene may already have gone past Finishing after
    // this second, but must not be before it.
    EXPECT_GE(beat->getTask(), Task::Finishing);
    EXPECT_EQ(static_cast<int>(entrance->GetComboManage()->GetCount(E_Combo_Type::Flip)), flipped);
    EXPECT_GT(flipped, 0);

    // Long enough for the attack to play and the smoke to come and go, which the checks below
    // depend on.
    SettleFor(12.0f);
    reversi::battle::player::Group* enemies = battle->GetPlayerManage()->GetComGroup();
    for (reversi::battle::player::Object* enemy : enemies->GetQueueList()) {
        parts::Enemy* view = row->find(static_cast<int32_t>(enemy->GetNumberOfGroup()));
        ASSERT_NE(view, nullptr);
        EXPECT_LT(enemy->GetHp(false), 1000000);
        // The gauge on screen is played down by the attack while the model holds the result; they
        // must agree once the play is over.
        EXPECT_EQ(view->getShownHitPoint(), enemy->GetHp(false));
    }
    // The smoke covered the screen and went; the battle scene finished the beat and the normal mode is back.
    EXPECT_EQ(host->reports, (std::vector<int>{1, 2}));
    // The host's answer to the last report has taken the scene off. The fixture's reference keeps
    // it readable.
    EXPECT_EQ(beat->getParent(), nullptr);
    ASSERT_NE(battle->GetRunningNormalMode(), nullptr);
    // The same board object must be back, and the discs on it must be as they were before the
    // beat, since the beat plays on boards of its own.
    EXPECT_EQ(battle->GetRunningMode()->GetBoard(), normalBoard);
    EXPECT_FALSE(normalDiscs.empty());
    EXPECT_EQ(discsOf(*normalBoard), normalDiscs);
}

TEST_F(BeatScene, TheTimeRunningOutMidFlipWaitsForTheMovesLastDisc) {
    if (!engine::FileUtils::getInstance().isFileExist(std::string(parts::crazybeat::Cell::OVER_TURN_DIRECTORY) +
                                                      "over_turn_white_to_black.ccbi"))
        GTEST_SKIP() << "no turn-over timelines built: a move's discs turn at once";
    EnemyHitPoints(1000000);
    Enter();
    CountFlips();
    SettleFor(2.0f);
    reversi::battle::mode::CrazyBeat* mode = beat->getMode();
    // Boards go by; the last one waits for its move until a fifth of a second is left.
    for (int frame = 0; frame < 60 * 12 && mode->GetElapsedTime() < 9.8; ++frame) {
        // Tapping stops at 9.3 seconds, so that a board has time to fall in and is still waiting
        // for its move at 9.8.
        if (beat->getTask() == Task::TurnActive && mode->GetElapsedTime() < 9.3 && TapMovable()) ++taps;
        frames(1);
    }
    ASSERT_EQ(beat->getTask(), Task::TurnActive);
    ASSERT_TRUE(TapMovable());
    // With a fifth of a second left, 15 frames are a quarter of a second: from 9.8 the clock gets
    // to about 10.05, just past the end, while the discs of the move are still turning.
    for (int frame = 0; frame < 15 && !beat->isTimedOut(); ++frame) frames(1);
    ASSERT_TRUE(beat->isTimedOut());
    ASSERT_FALSE(beat->isLastFlipShown());
    // The scene must hold here and not go on to the total, or the discs still turning would be
    // missing from it.
    EXPECT_EQ(beat->getTask(), Task::TimeoutIdle);
    SettleFor(1.5f);
    EXPECT_GE(beat->getTask(), Task::Finishing);
    EXPECT_EQ(static_cast<int>(Entrance()->GetComboManage()->GetCount(E_Combo_Type::Flip)), flipped);
}

TEST_F(BeatScene, NoMoveInTenSecondsStillAttacksOnce) {
    EnemyHitPoints(1000000);
    Enter();
    SettleFor(2.0f);
    ASSERT_EQ(beat->getTask(), Task::TurnActive);
    // The clock started during the two seconds before, so ten and a half more take it past its end
    // without a tap.
    SettleFor(10.5f);
    EXPECT_TRUE(beat->isTimedOut());
    // A new board comes only after a move, so the first one stays up for the whole time.
    EXPECT_EQ(beat->getBoardShownCount(), 1);
    SettleFor(3.0f);
    EXPECT_EQ(Entrance()->GetComboManage()->GetCount(E_Combo_Type::Flip), 0u);
    const auto& plan = beat->getAttackPlan()->GetPlan();
    ASSERT_EQ(plan.size(), 1u);
    // One attacker with one blow: a total of zero flips still gives an attack, and no more than
    // one.
    EXPECT_EQ(plan.begin()->second.size(), 1u);
}

TEST_F(BeatScene, KillingTheLastEnemyOfTheLastFloorOpensTheWinDialogWithoutSmoke) {
    // Few enough hit points for the attack to kill the enemy, which is the only one on the only
    // floor.
    EnemyHitPoints(50);
    Enter();
    SettleFor(2.0f);
    PlayUntilTimeOut();
    SettleFor(14.0f);
    EXPECT_TRUE(battle->GetPlayerManage()->GetComGroup()->HasAnnihilation());
    bool won = false;
    // The dialog is looked for by type among the host's children, as the beat scene opens it on
    // its parent.
    for (const auto& child : host->getChildren()) won = won || dynamic_cast<modal::ResultWin*>(child.get()) != nullptr;
    EXPECT_TRUE(won);
    EXPECT_TRUE(host->reports.empty());
    // Without the smoke's last report the host never finishes the beat, so the scene stays where
    // it was under the dialog.
    EXPECT_EQ(beat->getParent(), host.get());
    EXPECT_NE(battle->GetRunningNormalMode(), nullptr);
    const auto* plan = beat->getAttackPlan();
    EXPECT_EQ(plan->removedCount, 1);
    EXPECT_TRUE(plan->IsSettled());
}

TEST_F(BeatScene, AnEnemyRevivedByItsGutsStaysOnScreenWithItsLastHitPoint) {
    EnemyHitPoints(50);
    // The battle is started apart from the scene, because the effect needs an existing enemy and
    // has to be in place before the beat begins.
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    reversi::battle::player::Object* enemy = battle->GetPlayerManage()->GetComPlayer();
    Grant(*enemy, reversi::battle::effect::data::master::EffectData::Guts);
    EnterBeat();
    SettleFor(2.0f);
    PlayUntilTimeOut();
    SettleFor(14.0f);
    // The blow would take all 50 hit points; the revival leaves 1, and the view must end on the
    // same number without counting the enemy as dead.
    EXPECT_EQ(enemy->GetHp(false), 1);
    parts::Enemy* view = row->find(static_cast<int32_t>(enemy->GetNumberOfGroup()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getShownHitPoint(), 1);
    EXPECT_FALSE(view->isDead());
    // No knock-out, no removal: the battle goes on behind the smoke.
    EXPECT_EQ(host->reports, (std::vector<int>{1, 2}));
}

TEST_F(BeatScene, AReflectingEnemyHurtsThePlayerAndThePlayStillEnds) {
    EnemyHitPoints(1000000);
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    reversi::battle::player::Object* enemy = battle->GetPlayerManage()->GetComPlayer();
    reversi::battle::player::Object* man = battle->GetPlayerManage()->GetManPlayer();
    // The value is relative, so 300 sends back three times the damage, enough to show on the
    // player's hit points.
    Grant(*enemy, reversi::battle::effect::data::master::EffectData::Reflection,
          reversi::battle::effect::data::master::EffectData::ValueRelative, 300);
    const int32_t manBefore = man->GetHp(false);
    EnterBeat();
    SettleFor(2.0f);
    PlayUntilTimeOut();
    SettleFor(14.0f);
    EXPECT_LT(man->GetHp(false), manBefore);
    // Once the beat is finished no plan is held any more. In the win test, where the beat is never
    // finished, it can still be read.
    EXPECT_EQ(beat->getAttackPlan(), nullptr);
    EXPECT_EQ(host->reports, (std::vector<int>{1, 2}));
    EXPECT_EQ(row->find(static_cast<int32_t>(enemy->GetNumberOfGroup()))->getShownHitPoint(), enemy->GetHp(false));
}

TEST_F(BeatScene, AnEnemyDeadBeforeThePlayIsLeftAlone) {
    EnemyHitPoints(1000000);
    // Added before the battle starts, as the enemies are made from the stage at that point.
    SecondEnemy();
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    reversi::battle::player::Group* enemies = battle->GetPlayerManage()->GetComGroup();
    ASSERT_EQ(enemies->GetCount(), 2u);
    reversi::battle::player::Object* dead = enemies->GetPlayer(0);
    // Set straight on the model before the scene is entered, so the attack has to pass over this
    // enemy and reach the one behind it.
    dead->SetHp(0, false);
    EnterBeat();
    SettleFor(2.0f);
    PlayUntilTimeOut();
    SettleFor(14.0f);
    EXPECT_EQ(host->reports, (std::vector<int>{1, 2}));
    reversi::battle::player::Object* alive = enemies->GetPlayer(1);
    EXPECT_LT(alive->GetHp(false), 1000000);
    EXPECT_EQ(row->find(static_cast<int32_t>(alive->GetNumberOfGroup()))->getShownHitPoint(), alive->GetHp(false));
}

TEST_F(BeatScene, TapsOffTheHighlightsOrAfterTheTimeChangeNothing) {
    EnemyHitPoints(1000000);
    Enter();
    SettleFor(2.0f);
    reversi::battle::mode::CrazyBeat* mode = beat->getMode();
    parts::crazybeat::Board* view = beat->getBoardView();
    const auto movable = mode->GetBoard()->GetMovableList();
    // Squares are counted from 1 to 8 in both directions. The highlighted ones are left out,
    // because a tap there would be a real move and change the board under the loop.
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const bool highlighted =
                std::any_of(movable.begin(), movable.end(), [&](const auto& p) { return p.x == x && p.y == y; });
            engine::ui::Widget* widget = view->getTouchWidget(view->indexOf(x, y));
            if (highlighted || !widget) continue;
            view->cellTouchEventListener(widget, engine::ui::E_TouchEventType::Ended);
            EXPECT_TRUE(Entrance()->GetSelectPoint().HasEmpty()) << x << "," << y;
        }
    SettleFor(10.5f);
    ASSERT_TRUE(beat->isTimedOut());
    // The result is ignored: whether or not a highlighted square was still found, no point may be
    // selected after the time is up.
    TapMovable();
    EXPECT_TRUE(Entrance()->GetSelectPoint().HasEmpty());
}

} // namespace
} // namespace reversi::scene::battle::mode::testing
