// Draws the multiplayer deck choice, the room list with two rooms and the waiting room with three and with
// four members on an off-screen surface at both design heights, to be looked at: in MQ_SCREENSHOT_DIR when
// set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MultiData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/VStageRoom.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoomList.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"

namespace reversi::scene::frame::contents::quest {
namespace {

using namespace multi_fixtures;

// Room and FullRoom are built by the same branch and differ in the roster alone.
enum class E_Screen { Deck, List, Room, FullRoom };

// Stands in for the game's own application delegate: it runs an empty scene and puts one chosen
// screen in it. The screen reads the masters and the data manager, so the fixture must have filled
// both before this is launched.
class MultiOnly : public engine::ApplicationDelegate {
public:
    explicit MultiOnly(E_Screen screen) : screen_(screen) {}
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        switch (screen_) {
        case E_Screen::Deck: {
            // Chosen before the screen is created, so that the picture shows the full deck and not
            // the one with just a leader.
            player::data::deck::DeckSingleton::SetLastSelectedDeckId(2);
            auto* deck = modal::SelectMultiPlayDeck::create();
            auto input = std::make_unique<modal::SelectMultiPlayDeck::PrepareData>();
            input->questPlayMode = modal::SelectMultiPlayDeck::PLAY_MODE_HOST;
            // prepare() takes over the input, and it is called before the screen enters the scene,
            // as for the room below.
            deck->prepare(std::move(input));
            scene->addChild(deck);
            break;
        }
        case E_Screen::List: {
            lib::orm::GameDataManager::Rows rows;
            for (const auto& [room, host, level] : {std::tuple{"1", "Hana", 50u}, std::tuple{"2", "Ode", 3u}}) {
                auto row = std::make_unique<lib::orm::VStageRoom>();
                row->setRoomId(room);
                row->setStageId(STAGE_ID);
                row->setHostName(host);
                // Level 50 gets unit 1 and level 3 gets unit 3, so the two rows of the picture
                // show different units.
                row->setUnitId(level == 50 ? 1 : 3);
                row->setUnitLevel(level);
                rows.push_back(std::move(row));
            }
            lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_stage_room", std::move(rows));
            auto* list = MultiPlayRoomList::create();
            scene->addChild(list);
            // Called by hand in place of a server's answer. The rooms must already be stored under
            // v_stage_room, since the call itself brings no data.
            list->responseCallback(nullptr);
            break;
        }
        case E_Screen::Room:
        case E_Screen::FullRoom: {
            Quest* quest = Quest::create();
            quest->setQuestPlayMode(reversi::battle::Manage::E_Quest_Play_Mode::MultiHost);
            engine::Node* holder = engine::Node::create();
            scene->addChild(holder);
            holder->addChild(quest);
            // Clears the quest page after it has entered the scene, so that the room added below
            // is its only content.
            quest->removeAllChildren();
            auto* room = MultiPlayRoom::create();
            auto input = std::make_unique<MultiPlayRoom::PrepareData>();
            // roster() puts the host first, so two guests make three members and three guests make
            // four.
            input->players = screen_ == E_Screen::Room ? roster({{SELF_ID, "Mira"}, {7003, "Ode"}})
                                                       : roster({{SELF_ID, "Mira"}, {7003, "Ode"}, {7004, "Pia"}});
            input->deckId = 2;
            // This member is in both rosters, so the friend leader can be marked in either
            // picture.
            input->friendLeaderId = 7003;
            room->prepare(std::move(input));
            quest->addChild(room);
            break;
        }
        }
        return true;
    }

private:
    E_Screen screen_;
};

class MultiLookTest : public look::ScreenLook {
protected:
    void SetUp() override {
        prepare(MultiPlayRoom::LAYOUT);
        // A skip inside prepare() leaves only that function, so SetUp has to look for it and
        // return before it opens the masters.
        if (IsSkipped()) return;
        masters.open();
        ASSERT_TRUE(holdRoomData(masters));
    }
    // The screen is taken down first, then the units held in the singleton are cleared and the
    // masters closed last. This also runs after a skipped SetUp, when the masters were never
    // opened.
    void TearDown() override {
        ScreenLook::TearDown();
        player::data::unit::UnitSingleton::GetInstance()->Clear();
        masters.close();
    }

    Masters masters;
};

// Each test hands over a delegate of its own, so no screen is carried from one picture to the
// next.
TEST_P(MultiLookTest, TheDeckChoice) { shootGame(std::make_unique<MultiOnly>(E_Screen::Deck), "multi", "deck"); }
TEST_P(MultiLookTest, TheRoomList) { shootGame(std::make_unique<MultiOnly>(E_Screen::List), "multi", "rooms"); }
TEST_P(MultiLookTest, TheRoom) { shootGame(std::make_unique<MultiOnly>(E_Screen::Room), "multi", "room"); }
TEST_P(MultiLookTest, TheFullRoom) { shootGame(std::make_unique<MultiOnly>(E_Screen::FullRoom), "multi", "room4"); }

// Each of the four tests runs once per height, which makes eight runs.
INSTANTIATE_TEST_SUITE_P(Heights, MultiLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::quest
