/*
 * Checks what a unit page does with its deck edits when it commits them or is left. Some tests
 * call the commit callback directly with hand-made responses, and another sends a commit to a
 * server that has been told to refuse it. The outcome is read in two places: the dialog text found
 * in the scene, and the map of updated slots in DeckSingleton, which page and test share. An edit
 * therefore has to be in that map before the commit, or an empty map afterwards proves nothing.
 */
#include "reversi/scene/frame/contents/unit/BaseUnit.h"

#include "../../FramePlayerData.h"
#include "ForgeStage.h"
#include "engine/core/Boxed.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "lib/NetworkError.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::unit {
namespace {

// The smallest page that can stand in the scene: it names no textures and reports its request as
// finished at once, so what the tests see comes from BaseUnit itself.
class TestUnitPage : public BaseUnit {
public:
    static TestUnitPage* create() { return engine::makeAutoreleased<TestUnitPage>(); }
    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
};

class BaseUnitTest : public testing::SceneStage {
protected:
    void TearDown() override {
        // The deck cache is filled from the manager's rows and both outlive a test as singletons,
        // so both are dropped here to keep one test's decks and edits out of the next.
        player::data::deck::DeckSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    static player::data::deck::DeckSingleton& decks() { return *player::data::deck::DeckSingleton::GetInstance(); }
    // The commit's answer: none at all, or a status the server sent.
    static engine::RefPtr<engine::network::HttpResponse> answer(long status) {
        engine::RefPtr<engine::network::HttpResponse> response =
            engine::network::HttpResponse::create(engine::network::HttpRequest::create());
        response->setResponseCode(status);
        return response;
    }
    // A unit page over the player's five decks, with one slot of deck 1 edited and not yet committed.
    engine::RefPtr<TestUnitPage> pageWithAnEdit() {
        frame::fixtures::sendFiveDecks();
        EXPECT_TRUE(decks().LoadFromGameDataManager());
        engine::RefPtr<TestUnitPage> page = TestUnitPage::create();
        scene->addChild(page);
        // Made after the load, so that this edit is the one entry waiting in the updated slots.
        decks().ChangeDeckUnit(1, 1, 7);
        return page;
    }
};

TEST_F(BaseUnitTest, AFailedCommitIsReportedAndOnlyAnUnansweredOneKeepsTheEdits) {
    if (!hasAsset("ui/SYS_UI/SYS_UI_dialog_ok_cancel.json")) GTEST_SKIP() << "no assets built";
    engine::RefPtr<TestUnitPage> page = pageWithAnEdit();

    // The order of the two answers matters. The unanswered commit leaves the edit in place, so the
    // same edit is still there for the 500 to clear; the other way round there would be nothing
    // left to keep.
    page->onUpdateDeckCallback(nullptr, answer(engine::network::HttpResponse::NO_ANSWER).get());
    frames(2);
    EXPECT_NE(testing_support::findByText(scene, "リトライ"), nullptr);
    EXPECT_FALSE(decks().GetUpdatedDeckSlotMap().empty()) << "the retry sends the edits again";

    page->onUpdateDeckCallback(nullptr, answer(500).get());
    frames(2);
    EXPECT_NE(testing_support::findByText(scene, lib::NetworkError::TITLE), nullptr);
    EXPECT_TRUE(decks().GetUpdatedDeckSlotMap().empty()) << "the decks are the server's again";
}

TEST_F(BaseUnitTest, AnUnsignedCommitAnswerIsToldAndTheDecksAreTheServersAgain) {
    if (!hasAsset("ui/SYS_UI/SYS_UI_dialog_ok_cancel.json")) GTEST_SKIP() << "no assets built";
    engine::RefPtr<TestUnitPage> page = pageWithAnEdit();
    // Status 200 without a valid signature: nothing of it can be trusted.
    page->onUpdateDeckCallback(nullptr, answer(200).get());
    frames(2);
    EXPECT_NE(testing_support::findByText(scene, lib::NetworkError::TITLE), nullptr);
    EXPECT_TRUE(decks().GetUpdatedDeckSlotMap().empty());
}

TEST_F(BaseUnitTest, LeavingWithoutAnEditSendsNothingAndLetsThePageGo) {
    // Watches the page without keeping it alive. The inner block ends the test's own reference, so
    // after the removal from the scene a page that is still there is being held by something else.
    engine::WeakPtr<TestUnitPage> gone;
    {
        engine::RefPtr<TestUnitPage> page = TestUnitPage::create();
        gone = page.get();
        scene->addChild(page);
        util::CCNotificationManager* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(2, engine::Integer::create(LowerMenu::FRAME_QUEST));
        EXPECT_TRUE(page->onTouchLowerMenuItem(scene, notification, LowerMenu::QUEST, nullptr));
        // Leaving by the footer fades the page.
        EXPECT_TRUE(page->isFadeOutEnable());
        // Gives the fade time to run before the page is taken out of the scene.
        seconds(0.2f);
        page->removeFromParent();
    }
    frames(2);
    EXPECT_FALSE(gone);
}

// A commit against the real server while it is closed for maintenance or asks for a newer app: each is told
// by its own dialog, and the decks are the server's again (only an unanswered commit keeps the edits).
class BaseUnitCommit : public fixtures::ForgeStage {};

TEST_F(BaseUnitCommit, MaintenanceOrANewAppVersionIsToldAndTheEditsMadeWayForTheServersDecks) {
    if (!hasAsset("ui/SYS_UI/SYS_UI_dialog_ok_cancel.json")) GTEST_SKIP() << "no assets built";
    const unsigned unit = giveUnit(fixtures::BASE_MASTER, 1);
    // The open state is saved once, before any refusal, and put back after each case.
    const server::ServiceState open = serverControl().service();
    struct Case {
        const char* what;
        std::function<void(server::Control&)> refuse;
        // The whole text the dialog must show. For maintenance it includes the description given
        // to the server, so "closed" comes back as "[closed]".
        const char* shown;
    };
    const Case cases[] = {
        {"maintenance", [](server::Control& c) { c.setMaintenance(true, "closed"); }, "メンテナンス中です。\n[closed]"},
        {"a new app version", [](server::Control& c) { c.setRunningVersion("99.0.0"); },
         "新しいバージョンがあります。\nバージョンアップをお願いいたします。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from freshly fetched decks, as the round before ended with its edit
        // dropped.
        fetchUnitsAndDecks();
        engine::RefPtr<TestUnitPage> page = TestUnitPage::create();
        scene->addChild(page);
        player::data::deck::DeckSingleton::GetInstance()->ChangeDeckUnit(2, 1, unit);
        // Stops here if no edit is waiting, since the empty map expected below would then pass for
        // the wrong reason.
        ASSERT_FALSE(player::data::deck::DeckSingleton::GetInstance()->GetUpdatedDeckSlotMap().empty());
        // The server is closed only now, so that the fetch and the edit above happen while it
        // still answers normally.
        c.refuse(serverControl());
        page->updateDeck();
        settle();
        EXPECT_NE(testing_support::findByText(scene, c.shown), nullptr);
        EXPECT_TRUE(player::data::deck::DeckSingleton::GetInstance()->GetUpdatedDeckSlotMap().empty())
            << "the decks are the server's again";
        // Without this the second case would run with maintenance still on and could meet the
        // wrong dialog.
        serverControl().setMaintenance(open.maintenance, open.maintenanceDescription);
        serverControl().setRunningVersion(open.runningVersion);
        // The page and the dialog go; the recorder of posts stays.
        const std::vector<engine::RefPtr<engine::Node>> children = scene->getChildren();
        // Walks a copy of the child list, because removing a child changes the scene's own list
        // during the loop.
        for (const engine::RefPtr<engine::Node>& child : children)
            if (child.get() != recorder.get()) child->removeFromParent();
        frames(2);
    }
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
