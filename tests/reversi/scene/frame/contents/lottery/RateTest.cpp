// The odds modal, on the tables of a reply: the rate of each rarity summed and printed short, a panel per
// rarity listing its units rarest first, and its look at both heights; the recommendation page's way back.
#include "reversi/scene/frame/contents/lottery/Rate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/ListView.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VLotteryObject.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/contents/lottery/Recommend.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::lottery {
namespace {

// Tests the odds modal in three ways: its static sum and text helpers on plain rows, the built
// modal on a stage, and pictures of it at two heights. The stage and picture tests read shared
// singletons, so the lottery tables and a folder of master units are put in place before the modal
// is shown for lottery 1. The recommendation page's test uses the same fixture but only taps its
// button and reads the notification sent.
lib::orm::VLotteryCategory category(uint32_t lottery, uint32_t rarity, const char* rate) {
    lib::orm::VLotteryCategory row;
    row.setMLotteryMainId(lottery);
    row.setRarity(rarity);
    row.setRate(rate);
    return row;
}

TEST(RateText, SumsEachRarityAndPrintsTheTotalShort) {
    // Rarity 5 is split over two rows, 0.5 + 2.5 = 3, which must print as "3%" without decimals,
    // while 12.25 keeps both of its own. The totals are indexed by rarity.
    const std::vector<lib::orm::VLotteryCategory> categories{category(1, 5, "0.5"), category(1, 5, "2.5"),
                                                             category(1, 2, "0"), category(1, 3, "12.25")};
    const std::vector<double> totals = Rate::RateTotals(categories);
    EXPECT_EQ(Rate::RateText(5, totals[5]), "★5\t3%");
    EXPECT_EQ(Rate::RateText(3, totals[3]), "★3\t12.25%");
    EXPECT_EQ(totals[2], 0.0) << "a rarity whose rates sum to nothing gets no line";
    std::vector<lib::orm::VLotteryCategory> sorted = categories;
    // Sorts in place, hence the copy of the const rows: rarities 5, 5, 2, 3 become 5, 5, 3, 2.
    Rate::sortLotteryCategoryRateOrderByDesc(sorted);
    EXPECT_EQ(sorted.front().getRarity(), 5u);
    EXPECT_EQ(sorted.back().getRarity(), 2u);
    EXPECT_EQ(Rate::ElementName(1), "火");
    EXPECT_EQ(Rate::ElementName(6), "無");
    // 7 lies past the last named element and gives an empty string.
    EXPECT_EQ(Rate::ElementName(7), "");
}

// The odds of the sample rare draw: rarity 4 and 2 with the sample units.
void holdOdds() {
    lib::orm::GameDataManager::Rows categories;
    // The two rarity 2 rows must add up to 80%. The row of lottery 2 is a decoy: were it not
    // filtered out, rarity 4 would read 20 + 9 = 29%.
    for (const auto& row : {category(1, 4, "20"), category(1, 2, "40"), category(1, 2, "40"), category(2, 4, "9")})
        categories.push_back(std::make_unique<lib::orm::VLotteryCategory>(row));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_lottery_category", std::move(categories));
    lib::orm::GameDataManager::Rows objects;
    for (uint32_t unit : {13u, 1u, 2u, 3u, 4u, 5u}) {
        auto object = std::make_unique<lib::orm::VLotteryObject>();
        object->setMLotteryMainId(1);
        object->setObjectId(unit);
        objects.push_back(std::move(object));
    }
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_lottery_object", std::move(objects));
}

// The master units as the content download leaves them in the writable folder.
class Masters {
public:
    // The singleton is dropped last, so that the next GetInstance starts afresh with the writable
    // path already on the copied data.
    Masters() {
        std::filesystem::copy(std::filesystem::path(MQ_ASSETS_DIR) / "master_data",
                              std::filesystem::path(folder_.path()) / "master_data",
                              std::filesystem::copy_options::recursive);
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        reversi::unit::MasterUnitSingleton::Destroy();
    }
    // The body runs before folder_ is destroyed, so the singleton goes before the folder its data
    // was copied to.
    ~Masters() { reversi::unit::MasterUnitSingleton::Destroy(); }

private:
    testing_support::TempFolder folder_;
};

class RateTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // The skip leaves SetUp at once, but TearDown still runs, so masters_ may be null there.
        if (!hasAsset(Rate::LAYOUT)) GTEST_SKIP() << "no assets built";
        masters_ = std::make_unique<Masters>();
        holdOdds();
    }
    void TearDown() override {
        masters_.reset();
        lib::orm::GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    // Held by pointer so that the copy of master_data is only tried once the assets are known to
    // exist; the copy throws when its source is missing.
    std::unique_ptr<Masters> masters_;
};

TEST_F(RateTest, ListsTheRatesThenAPanelPerRarityWithItsUnits) {
    Rate* rate = Rate::create();
    rate->show(1);
    scene->addChild(rate);
    seconds(0.5f);
    ASSERT_NE(rate->getList(), nullptr);
    ASSERT_EQ(rate->getUnits().size(), 6u);
    EXPECT_TRUE(testing_support::findByText(scene, "★4\t20%"));
    EXPECT_TRUE(testing_support::findByText(scene, "★2\t80%"));
    EXPECT_FALSE(testing_support::findByText(scene, "★4\t29%")) << "another lottery's rates stay out";
    // Two rate lines, then one panel each for rarity 4 and 2 (the second rarity-2 row adds none).
    EXPECT_EQ(rate->getList()->getItems().size(), 4u);
    const reversi::unit::MasterUnitMain* captain = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(13);
    ASSERT_NE(captain, nullptr);
    EXPECT_TRUE(testing_support::findByText(scene, "光・" + captain->getName()));
}

TEST_F(RateTest, TheRecommendationLeadsBackToTheQuests) {
    int heard = 0;
    Recommend* page = Recommend::create();
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    // heard stays 0 if no notification comes and turns -1 if one comes whose payload is not an
    // Integer, so the two failures can be told apart.
    page->addCCNotification(scene.get(), Recommend::ID_FOOTER, [&](engine::Ref* payload) {
        auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
        auto* item = notification ? notification->getCCNotificationObjectAs<engine::Integer>() : nullptr;
        heard = item ? item->getValue() : -1;
    });
    frames(2);
    engine::Node* back = testing_support::findByName(scene, "btn_top");
    ASSERT_NE(back, nullptr);
    // The button's position is in its parent's space, so the parent converts it; converting
    // through the button itself would count its offset twice.
    tap(back->getParent()->convertToWorldSpace(back->getPosition()));
    EXPECT_EQ(heard, Recommend::FOOTER_QUEST);
}

// Fills the tables before Rate::show, but not the master units: the fixture that launches it has
// to have set those up.
class OddsOnly : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        holdOdds();
        Rate* rate = Rate::create();
        rate->show(1);
        scene->addChild(rate);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
};

class RateLookTest : public look::ScreenLook {
protected:
    void SetUp() override {
        prepare(Rate::LAYOUT);
        // A skip inside prepare returns only from prepare, so it is checked here before the master
        // data is copied.
        if (!IsSkipped()) masters_ = std::make_unique<Masters>();
    }
    void TearDown() override {
        // The base is torn down first, so the master data outlasts whatever it still holds.
        ScreenLook::TearDown();
        masters_.reset();
    }
    std::unique_ptr<Masters> masters_;
};

TEST_P(RateLookTest, TheOdds) { shootGame(std::make_unique<OddsOnly>(), "lottery", "odds"); }

INSTANTIATE_TEST_SUITE_P(Heights, RateLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::lottery
