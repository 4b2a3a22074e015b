#pragma once
// The battle scene on the sample stage (see SampleBattleStage), with every task it enters recorded in order,
// and the saves of a player past the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/orm/MServiceSetting.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/SampleBattleStage.h"

namespace reversi::scene::battle::testing {

constexpr float FRAME = 1.0f / 60;
constexpr uint32_t TUTORIAL_DONE = 10;
using Task = Reversi::E_TaskId;

class ReversiStage : public SampleBattleStage {
protected:
    void SetUp() override {
        SampleBattleStage::SetUp();
        if (IsSkipped()) return;
        SetEnemyHitPoints(ENEMY_HIT_POINTS);
    }
    void Prepared(Reversi& scene) override {
        scene.setTaskObserver([this](Task task) { tasks.push_back(task); });
    }

    // An enemy that outlives many turns, unless a test asks for a weaker one.
    static constexpr unsigned ENEMY_HIT_POINTS = 100000;
    void SetEnemyHitPoints(unsigned hp) const {
        lib::orm::MStageEnemyUnit unit;
        unit.setMStageEnemyUnitId(10);
        unit.setEnemyImage("1234");
        unit.setHp(hp);
        storeMaster(unit, 10);
    }

    // A player past the tutorial (or still in it), whose battles are saved under save-data version 1.
    static void SendSavingPlayer(bool tutorialDone) {
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setBattleSavedataVersion(1);
        lib::orm::GameDataManager::Rows settings;
        settings.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(settings));
        auto self = std::make_unique<lib::orm::VPlayerMain>();
        self->setNickName("Hero");
        self->setTPlayerMainId(77);
        self->setCurrentDeckId(2);
        self->setTutorialScene(tutorialDone ? TUTORIAL_DONE : 0);
        lib::orm::GameDataManager::Rows players;
        players.push_back(std::move(self));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    }
    // What the stage start and the frame leave before the battle opens: the player's units and decks, then the
    // battle's start, in the interrupted battle's set.
    void SaveBattleStart() {
        auto* saves = reversi::battle::save::ControllerSingleton::GetInstance();
        ASSERT_TRUE(saves->Load(Reversi::SAVE_SET, reversi::battle::save::ControllerSingleton::E_Type::Battle));
        ASSERT_TRUE(units().LoadFromGameDataManager());
        ASSERT_TRUE(reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(saves->GetBattle()->Save(reversi::battle::save::Battle::PrepareData, BattleStart()->Pack()));
        ASSERT_TRUE(saves->GetBattle()->SaveGeneralInformation());
    }
    static bool SetComplete(reversi::battle::save::ControllerSingleton::E_Type kind) {
        reversi::battle::save::ControllerSingleton::Destroy();
        auto* saves = reversi::battle::save::ControllerSingleton::GetInstance();
        return saves->Load(Reversi::SAVE_SET, kind) && saves->GetCurrent()->HasInterruptionFileExist();
    }

    // Holds the beat entrance's button and swipes it up by a hundred points.
    void SwipeUp() const {
        modal::CrazyBeatEntrance* entrance = reversi->getBeatEntrance();
        const engine::Rect& rect = entrance->getTouchRect();
        engine::Touch touch;
        touch.location = {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
        ASSERT_TRUE(entrance->onTouchBegan(touch));
        touch.location.y += 100;
        entrance->onTouchMoved(touch);
        entrance->onTouchEnded(touch);
    }

    // From the started battle to the beat mode: the gauges filled on the human's first turn, one put so that the
    // next turn offers the mode, then the swipe.
    void OpenBeatMode() {
        ASSERT_TRUE(RunUntilHumanTurn());
        FillGauges();
        man()->SetSelectPoint(mode()->GetBoard()->GetMovableList().front());
        ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
        ASSERT_TRUE(RunUntilHumanTurn());
        ASSERT_NE(reversi->getBeatEntrance(), nullptr);
        SwipeUp();
        ASSERT_TRUE(RunUntilTask(Task::BeatRunning, 20));
    }

    bool RunUntilTask(Task task, float limit = 30) {
        return RunUntil([&] { return reversi->getTaskId() == task; }, limit);
    }
    // The tasks entered since `from` (an index into `tasks`), in order.
    std::vector<Task> TasksSince(size_t from) const { return {tasks.begin() + static_cast<long>(from), tasks.end()}; }

    std::vector<Task> tasks;
};

} // namespace reversi::scene::battle::testing
