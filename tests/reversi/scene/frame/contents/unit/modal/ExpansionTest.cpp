/*
 * Drives the box expansion modal through its four outcomes: no jewel, box already at the limit,
 * confirmed and declined. The player's jewels and capacity are placed in the GameDataManager and
 * the limit in the constants, and both must be there before the modal opens. An owner node holds
 * the modal and notes what it is told, which happens only when a jewel is lacking. The server's
 * answer is built by hand and passed straight to the modal's response handler.
 */
#include "reversi/scene/frame/contents/unit/modal/Expansion.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VExtensionResult.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/DataFixture.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/unit/modal/ExpansionDialogs.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::unit::modal {
namespace {

constexpr int32_t OWNER_ID = 5;
constexpr int64_t LARGEST_BOX = 300;

// The data fixture used as a member, since the test class already has the stage as its base.
// TestBody is pure virtual in googletest and needs a body before the struct can be created; open
// and close stand in for the calls the framework would make.
struct Constants : reversi_test::DataFixture {
    void TestBody() override {}
    void open() { DataFixture::SetUp(); }
    void close() { DataFixture::TearDown(); }
    // Writes the limit as the integer value of constant row 46.
    void storeLargestBox(int64_t value) const {
        lib::orm::MConstMain row;
        row.setMConstMainId(46);
        row.setConstIntValue(static_cast<int>(value));
        storeMaster(row, 46);
    }
};

// The page that adds the modal: it counts what the modal tells it under its id.
class Owner : public AbstractBaseScene {
public:
    static Owner* create() { return engine::makeAutoreleased<Owner>(); }
    void listen() {
        addCCNotification(this, OWNER_ID, NotificationSelector([this](engine::Ref* payload) {
                              const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
                              // Counts only notifications that carry no object; one with an object
                              // is not what the modal tells its owner here.
                              if (notification && !notification->getCCNotificationObject())
                                  told.push_back(notification->getCCNotificationId());
                          }));
    }
    std::vector<int32_t> told;
};

class ExpansionTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(common::dialog::DialogOkCancel::LAYOUT)) GTEST_SKIP() << "no assets built";
        constants.open();
        constants.storeLargestBox(LARGEST_BOX);
        owner = Owner::create();
        owner->listen();
        scene->addChild(owner);
    }
    // The constant singleton and the GameDataManager are emptied as well, so no limit or player
    // row carries over into the next test.
    void TearDown() override {
        owner = nullptr;
        modal = nullptr;
        constant::ConstantSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        constants.close();
        SceneStage::TearDown();
    }
    // Puts a single player row in place. Call it before open(), as the modal's texts and choices
    // depend on these numbers.
    static void player(uint32_t jewels, uint32_t capacity) {
        lib::orm::GameDataManager::Rows players;
        auto row = std::make_unique<lib::orm::VPlayerMain>();
        row->setJewel(jewels);
        row->setUnitCapacity(capacity);
        players.push_back(std::move(row));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    }
    void open() {
        modal = Expansion::create();
        modal->setParentNotificationId(OWNER_ID);
        owner->addChild(modal);
        seconds(1);
    }
    // Taps the button that shows `label`.
    void press(const char* label) {
        engine::Node* text = testing_support::findByText(scene, label);
        ASSERT_NE(text, nullptr) << label << testing_support::describeTree(scene.get());
        tap(text->getParent()->convertToWorldSpace(text->getPosition()));
        seconds(1);
    }
    bool shows(const std::string& text) const { return testing_support::findByText(scene, text) != nullptr; }
    // The reference outlives the modal's time on screen, so the parent tells whether it is still
    // open, not the pointer alone.
    bool modalOpen() const { return modal && modal->getParent(); }

    Constants constants;
    engine::RefPtr<Owner> owner;
    engine::RefPtr<Expansion> modal;
};

TEST_F(ExpansionTest, WithoutAJewelTheOwnerIsToldAndNothingElseShows) {
    player(0, 60);
    open();
    EXPECT_TRUE(shows("現在のユニット最大所持枠 60")) << testing_support::describeTree(scene.get());
    press("拡張する");
    // Told exactly once, under its own id; the modal is gone and no question was put.
    EXPECT_EQ(owner->told, std::vector<int32_t>{OWNER_ID});
    EXPECT_FALSE(modalOpen());
    EXPECT_FALSE(shows("はい"));
    EXPECT_FALSE(shows(Expansion::FULL_TITLE));
}

TEST_F(ExpansionTest, AtTheLargestBoxANoticeShowsAndNothingIsAsked) {
    // Three jewels, so that only the full box of 300 can stop the expansion.
    player(3, LARGEST_BOX);
    open();
    press("拡張する");
    EXPECT_TRUE(shows(Expansion::FULL_TITLE));
    EXPECT_FALSE(shows("はい"));
    EXPECT_FALSE(modalOpen());
    EXPECT_TRUE(owner->told.empty());
}

TEST_F(ExpansionTest, ConfirmingShowsBeforeAndAfterAndTheResultShowsTheServersNumbers) {
    player(1, 60);
    open();
    press("拡張する");
    // One expansion adds 5 places and costs one jewel: 60 becomes 65 and 1 becomes 0.
    EXPECT_TRUE(shows("60 ⇒ 65")) << testing_support::describeTree(scene.get());
    EXPECT_TRUE(shows("1 ⇒ 0"));
    press("はい");

    // The server answers with its own numbers, which need not be capacity + 5.
    lib::orm::GameDataManager::Rows results;
    auto result = std::make_unique<lib::orm::VExtensionResult>();
    result->setBeforeUnitCapacity(60);
    result->setAfterUnitCapacity(70);
    results.push_back(std::move(result));
    // Must be stored before the handler runs: the response itself is given no body, so the numbers
    // shown can only come from here.
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_extension_result", std::move(results));
    engine::RefPtr<engine::network::HttpResponse> answer =
        engine::network::HttpResponse::create(engine::network::HttpRequest::create());
    // Status 200 and a valid signature present the answer as a successful one.
    answer->setResponseCode(200);
    answer->setSignatureValid(true);
    modal->onExpansionResponse(nullptr, answer.get());
    seconds(1);
    EXPECT_TRUE(shows("ユニット所持枠\t60 ⇒ 70")) << testing_support::describeTree(scene.get());
    press("OK");
    EXPECT_FALSE(modalOpen());
    // The owner hears nothing of a completed expansion; it is told only when the jewels fall
    // short.
    EXPECT_TRUE(owner->told.empty());
}

TEST_F(ExpansionTest, DecliningClosesTheModal) {
    player(1, 60);
    open();
    press("拡張しない");
    EXPECT_FALSE(modalOpen());
    EXPECT_FALSE(shows("はい"));
}

} // namespace
} // namespace reversi::scene::frame::contents::unit::modal
