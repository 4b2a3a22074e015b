#pragma once
// Plays a normal quest by touches: the quest top's areas and stages, the assistor and the deck into the
// battle, a battle played on the first square that turns discs, and the result's rewards touched through.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "MenuTutorialPlay.h"
#include "ShellJourney.h"
#include "engine/widgets/ListView.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Cell.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"
#include "reversi/scene/quest/StageFinish.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace shell_journey {

class QuestPlay {
public:
    using Reversi = reversi::scene::battle::Reversi;
    using Area = reversi::scene::frame::contents::quest::Area;
    using Stage = reversi::scene::frame::contents::quest::Stage;
    using SelectAssistor = reversi::scene::frame::contents::quest::modal::SelectAssistor;
    using SelectDeck = reversi::scene::frame::contents::quest::modal::SelectDeck;
    using StageFinish = reversi::scene::quest::StageFinish;

    // The lists slide in and out in 0.35 s; this waits for them to rest.
    static constexpr double SLIDE_SECONDS = 0.6;
    // A battle of the first stages lasts a few minutes of game time; dialogs wait for a touch.
    static constexpr int BATTLE_FRAMES = 60 * 60 * 8;
    static constexpr int IDLE_FRAMES = 90;
    static constexpr int REWARD_TOUCH_FRAMES = 20;

    // Plays on `driver`; screenshots end in `shots`.
    void attach(testing_support::GameDriver& driver, std::string shots) {
        driver_ = &driver;
        shots_ = std::move(shots);
    }
    testing_support::GameDriver& game() const { return *driver_; }

    // The first node of type `T` below `root` that is on the stage.
    template <class T>
    static T* below(engine::Node* root) {
        if (!root) return nullptr;
        for (const auto& child : root->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child.get()); found && found->getParent()) return found;
            if (T* deeper = below<T>(child.get())) return deeper;
        }
        return nullptr;
    }
    template <class T>
    T* screen() {
        return below<T>(game().scene());
    }
    // The screen `T` once it is there and its list holds an item that carries `label`.
    template <class T>
    ::testing::AssertionResult waitForList(const char* label) {
        return game().waitUntil(typeid(T).name(), [&] { return !items(screen<T>(), label).empty(); });
    }
    template <class T>
    static std::vector<engine::ui::Widget*> items(T* owner, const char* label) {
        std::vector<engine::ui::Widget*> found;
        engine::ui::ListView* view = owner ? owner->getListView() : nullptr;
        if (!view) return found;
        for (const auto& item : view->getItems())
            if (testing_support::findByName(item.get(), label)) found.push_back(item.get());
        return found;
    }
    // Taps item `index` of screen `T`'s list once the list has come to rest.
    template <class T>
    ::testing::AssertionResult tapItem(const char* label, std::size_t index, engine::Vec2 inside) {
        ::testing::AssertionResult listed = waitForList<T>(label);
        if (!listed) return listed;
        game().advance(SLIDE_SECONDS);
        const std::vector<engine::ui::Widget*> shown = items(screen<T>(), label);
        if (shown.size() <= index) return ::testing::AssertionFailure() << "no item " << index;
        return game().tapAt(shown[index]->convertToWorldSpace(inside));
    }
    // The back button of screen `T` (each screen of the way has its own).
    template <class T>
    ::testing::AssertionResult tapBack(const char* name = "button_back") {
        game().advance(SLIDE_SECONDS);
        T* owner = screen<T>();
        if (!owner) return ::testing::AssertionFailure() << "no " << typeid(T).name();
        return game().tap(testing_support::findByName(owner, name));
    }

    // The first area's newest stage with the first assistor and the deck shown, started.
    void startNewestStage() {
        ASSERT_TRUE(game().tap("button_play_solo"));
        ASSERT_TRUE(tapItem<Area>("label_area_list", 0, {100, 85}));
        ASSERT_TRUE(tapItem<Stage>("label_area_list", 0, {100, 85}));
        ASSERT_TRUE(tapItem<SelectAssistor>("label_name", 0, {400, 100}));
        ASSERT_TRUE(game().waitForNode("image_decide_button"));
        game().advance(SLIDE_SECONDS);
        ASSERT_TRUE(game().tap("image_decide_button"));
        ASSERT_TRUE(game().waitForScene("Reversi", MENU_FRAMES));
    }
    StageFinish* finish() { return layerAs<StageFinish>(game()); }
    ::testing::AssertionResult waitForTask(StageFinish::E_Task_Id task) {
        return game().waitUntil("the result's task " + std::to_string(static_cast<int>(task)),
                                [&] { return finish() && finish()->getTask() == task; });
    }
    // The reward sequence touched on to its OK button; a born unit's card is opened and closed on the way.
    void touchThroughTheRewards() {
        int frames = 0;
        ASSERT_TRUE(game().waitUntil(
            "the OK button",
            [&] {
                if (finish() && finish()->getTask() == StageFinish::E_Task_Id::Next) return true;
                if (++frames % REWARD_TOUCH_FRAMES == 0) game().tapAt({320, 480});
                return false;
            },
            MENU_FRAMES));
    }

    // The battle, played as a player would: on each of the player's turns a tap on the first square that
    // turns discs; any dialog in between is touched on. Ends when the result scene runs.
    void playToTheResult() {
        int idle = 0;
        int moves = 0;
        bool shotBattle = false;
        ASSERT_TRUE(game().waitUntil(
            "the result",
            [&] {
                if (layerAs<StageFinish>(game())) return true;
                Reversi* battle = layerAs<Reversi>(game());
                reversi::battle::mode::Normal* mode =
                    battle && battle->getManage() ? battle->getManage()->GetRunningNormalMode() : nullptr;
                const bool ours = mode && battle->getTaskId() == Reversi::E_TaskId::TurnActive &&
                                  mode->GetPracticePlayer() == battle->getManage()->GetPlayerManage()->GetManPlayer();
                if (ours && !mode->GetBoard()->GetMovableList().empty()) {
                    if (!shotBattle) {
                        shotBattle = true;
                        shoot("battle");
                    }
                    const auto square = mode->GetBoard()->GetMovableList().front();
                    auto* cell = battle->getPartsBoard()->getCellNode(mode->GetBoard()->GetIndexFromPoint(square));
                    if (cell && game().tapAt(cell->getPosition())) ++moves;
                    idle = 0;
                } else if (++idle % IDLE_FRAMES == 0) {
                    // A dialog's button, or else the screen (a page of the battle that waits for a touch).
                    engine::Node* ok = game().find("ok");
                    if (!(ok && ok->isVisible() && game().tap(ok))) game().tapAt({320, 480});
                }
                return false;
            },
            BATTLE_FRAMES));
        EXPECT_GT(moves, 0);
    }

    // Whether the running battle waits for the player's put.
    bool playersTurn() {
        Reversi* battle = layerAs<Reversi>(game());
        reversi::battle::mode::Normal* mode =
            battle && battle->getManage() ? battle->getManage()->GetRunningNormalMode() : nullptr;
        return mode && battle->getTaskId() == Reversi::E_TaskId::TurnActive &&
               mode->GetPracticePlayer() == battle->getManage()->GetPlayerManage()->GetManPlayer();
    }
    // Steps to the player's turn, touching on any dialog before it.
    ::testing::AssertionResult toThePlayersTurn(const char* what) {
        int idle = 0;
        return game().waitUntil(
            what,
            [&] {
                if (playersTurn()) return true;
                if (++idle % IDLE_FRAMES == 0) {
                    engine::Node* ok = game().find("ok");
                    if (!(ok && ok->isVisible() && game().tap(ok))) game().tapAt({320, 480});
                }
                return false;
            },
            BATTLE_FRAMES);
    }

    void shoot(const std::string& what) { screenshot(game(), "road-" + what + "-" + shots_); }

private:
    testing_support::GameDriver* driver_ = nullptr;
    std::string shots_;
};

} // namespace shell_journey
