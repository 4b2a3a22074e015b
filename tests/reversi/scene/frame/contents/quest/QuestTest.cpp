// The quest page routes each quest screen's report to the next screen and hands the battle start to the
// frame, whatever key a report was posted under.
#include <memory>

#include "engine/core/NotificationCenter.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/quest/data/stage/local/ControllerSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {
namespace {

// The quest page stands alone in a test scene, and an observer on this id takes the place of the
// frame. report posts to the page what one of its screens would post and then removes that screen.
// A test then looks at the result on one of two sides: flow gives the screen the page has put up
// next, and toFrame holds what was passed upward. The page has to be in the scene with its parent
// id set before anything is reported.
constexpr int32_t FRAME_ID = 2;

class QuestTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Area::LAYOUT)) GTEST_SKIP() << "no assets built";
        quest = Quest::create();
        // Together with the parent scene this id forms the key the page reports under, and the
        // observer below listens on the same key.
        quest->setParentNotificationId(FRAME_ID);
        scene->addChild(quest.get());
        engine::NotificationCenter::getInstance().addObserver(
            scene.get(), util::CCNotificationManager::createCCNotificationKey(scene.get(), FRAME_ID),
            [this](engine::Ref* payload) { toFrame = payload; });
        frames(1);
    }
    void TearDown() override {
        quest = nullptr;
        // Tables and the area and stage controllers are singletons; dropping them keeps one test's
        // quest state out of the next.
        lib::orm::GameDataManager::resetInstance();
        reversi::quest::data::area::local::ControllerSingleton::Destroy();
        reversi::quest::data::stage::local::ControllerSingleton::Destroy();
        SceneStage::TearDown();
    }
    // The one quest screen standing in the page.
    template <class T>
    T* flow() const {
        // Null means that no screen stands, that more than one does, or that the only one has
        // another type. A check against null therefore also proves that the previous screen has
        // gone.
        T* found = nullptr;
        int screens = 0;
        for (const auto& child : quest->getChildren())
            if (child->getName() == "quest_flow" && child->getParent()) {
                ++screens;
                found = dynamic_cast<T*>(child.get());
            }
        return screens == 1 ? found : nullptr;
    }
    // Posts `payload` to the page under `key` with the manager id `id`, as a child does.
    void report(int32_t key, int32_t id, engine::Ref* payload) {
        // Looked up before the post, because the page may put up its next screen under the same
        // name while the post runs, and a later lookup could find that one.
        engine::Node* child = quest->getChildByName("quest_flow");
        auto* manager = util::CCNotificationManager::create();
        // The key decides which observer hears the post, while the id travels inside the manager.
        // The two can differ, as in the way back from the area list.
        manager->setCCNotificationData(id, payload);
        engine::NotificationCenter::getInstance().postNotification(
            util::CCNotificationManager::createCCNotificationKey(quest.get(), key), manager);
        // The reporting screen leaves after its report; if it stayed, flow would count two
        // screens.
        if (child) child->removeFromParent();
        frames(1);
    }

    engine::RefPtr<Quest> quest;
    engine::RefPtr<engine::Ref> toFrame;
};

TEST_F(QuestTest, TheTopAreaAndStageListsLeadOnAndEveryWayBackIsRouted) {
    ASSERT_NE(flow<SelectPlayMode>(), nullptr) << "the page starts on the quest top";
    report(Quest::ID_TOP, Quest::ID_TOP, nullptr);
    ASSERT_NE(flow<Area>(), nullptr) << "a choice without a payload opens the normal areas";
    EXPECT_EQ(flow<Area>()->getDisplayType(), Area::E_DisplayType::Normal);
    auto* chosen = Area::CCNotificationData::create();
    chosen->area.setMAreaMainId(3);
    report(Quest::ID_AREA, Quest::ID_AREA, chosen);
    ASSERT_NE(flow<Stage>(), nullptr);

    auto* back = Stage::CCNotificationData::create();
    back->kind = Stage::E_Report::Back;
    // Limited differs from the Normal list opened above, so the check proves that the page takes
    // the display type from the report.
    back->displayType = Area::E_DisplayType::Limited;
    report(Quest::ID_STAGE, Quest::ID_STAGE, back);
    ASSERT_NE(flow<Area>(), nullptr);
    EXPECT_EQ(flow<Area>()->getDisplayType(), Area::E_DisplayType::Limited);

    // The area list's way back is posted under the top's key with the area's manager id.
    auto* up = Area::CCNotificationData::create();
    up->back = 1;
    report(Area::BACK_NOTIFICATION_ID, Area::BACK_MANAGER_ID, up);
    EXPECT_NE(flow<SelectPlayMode>(), nullptr) << "the quest top comes back, not a new area list";
    // Moves between the quest's own screens stay inside the page.
    EXPECT_EQ(toFrame, nullptr);
}

TEST_F(QuestTest, ASoloStageStartReachesTheFrameWithThePlayerAndTheModes) {
    auto* start = Stage::CCNotificationStage::create();
    start->playStage.mStageMain.setMStageMainId(101);
    start->assistor.vAssistorMain.setTPlayerMainId(77);
    start->deckId = 3;
    start->players[Stage::SOLO_PLAYER_KEY] = {"Nell", 5};
    // Key and id are the same as for the stage list's way back, so it is the payload's type that
    // tells a start from a return.
    report(Quest::ID_STAGE, Quest::ID_STAGE, start);
    auto* manager = dynamic_cast<util::CCNotificationManager*>(toFrame.get());
    ASSERT_NE(manager, nullptr);
    // The page wraps its own data in a new manager under the frame's id; the stage, assistor, deck
    // and players from the report have to arrive in it unchanged.
    EXPECT_EQ(manager->getCCNotificationId(), FRAME_ID);
    const auto* data = manager->getCCNotificationObjectAs<Quest::CCNotificationData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->item, Quest::BATTLE_START_EVENT);
    EXPECT_EQ(data->stage.mStageMain.getMStageMainId(), 101u);
    EXPECT_EQ(data->assistor.vAssistorMain.getTPlayerMainId(), 77);
    EXPECT_EQ(data->deckId, 3u);
    // The test sets neither mode on the start report, so both values come from the code under
    // test.
    EXPECT_EQ(data->questPlayMode, 1);
    EXPECT_EQ(data->multiPlayType, 2);
    ASSERT_EQ(data->players.size(), 1u);
    EXPECT_EQ(data->players.at(Stage::SOLO_PLAYER_KEY).name, "Nell");
    EXPECT_TRUE(data->roomId.empty());
}

TEST_F(QuestTest, TheMailboxButtonAsksTheFrameForTheMailboxAndOpensNoArea) {
    engine::RefPtr<engine::Ref> asked;
    // The mailbox request goes to the frame under a different id from the battle start, so it
    // needs an observer of its own.
    engine::NotificationCenter::getInstance().addObserver(
        scene.get(), util::CCNotificationManager::createCCNotificationKey(scene.get(), BaseFrame::ID_PARTNER_MENU),
        [&](engine::Ref* payload) { asked = payload; });
    // The key is the one used when the top opens the normal areas, also without a payload. Only
    // the manager id differs, so the page has to look at it before it routes.
    report(Quest::ID_TOP, Quest::ID_MAILBOX, nullptr);
    frames(30);
    auto* manager = dynamic_cast<util::CCNotificationManager*>(asked.get());
    ASSERT_NE(manager, nullptr);
    const auto* partner = manager->getCCNotificationObjectAs<CCNotificationPartner>();
    ASSERT_NE(partner, nullptr);
    // The request names both the screen to open and the action that leads back to the quest.
    EXPECT_EQ(partner->toAction, Quest::MAILBOX_ACTION);
    EXPECT_EQ(partner->fromAction, Quest::QUEST_RETURN_ACTION);
    // report has removed the quest top, so an empty place here means that the page put up nothing
    // new.
    EXPECT_EQ(quest->getChildByName("quest_flow"), nullptr) << "no area list opens";
}

} // namespace
} // namespace reversi::scene::frame::contents::quest
