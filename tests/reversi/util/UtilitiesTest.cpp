// The small services screens share: notification payloads, the activity indicator, the touch sparkle and
// the acquisition panel.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/util/Acquisition.h"
#include "reversi/util/ActivityIndicator.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::testing {
namespace {

using UtilitiesTest = SceneStage;

// The payload has to hold its own reference to the object it carries, and its typed getter has to
// check the object's real type instead of trusting the caller. A fresh payload reads as id 0 and a
// null object.
TEST_F(UtilitiesTest, APayloadKeepsItsObjectAndCastsItByType) {
    engine::RefPtr<util::CCNotificationManager> payload = util::CCNotificationManager::create();
    EXPECT_EQ(payload->getCCNotificationId(), 0);
    EXPECT_EQ(payload->getCCNotificationObject(), nullptr);
    {
        // This handle ends with the block. After the frame that follows, the object can only still
        // be there if the payload itself kept a reference.
        engine::RefPtr<util::CCNotificationManager> inner = util::CCNotificationManager::create();
        payload->setCCNotificationData(7, inner);
    }
    frames(1);
    EXPECT_EQ(payload->getCCNotificationId(), 7);
    EXPECT_NE(payload->getCCNotificationObjectAs<util::CCNotificationManager>(), nullptr);
    // A payload is not a node, so the cast has to give null rather than a pointer of the wrong
    // type.
    EXPECT_EQ(payload->getCCNotificationObjectAs<engine::Node>(), nullptr);
}

TEST_F(UtilitiesTest, TheIndicatorRunsEveryFrameOfItsSheetForEver) {
    if (!hasAsset(util::ActivityIndicator::SHEET)) GTEST_SKIP() << "the packaged assets are not built";
    // Frame numbers start at 1 and are padded to two digits, so 1 becomes 01 while 12 stays as it
    // is.
    EXPECT_EQ(util::ActivityIndicator::frameName(1), "ccactivityindicator_01.png");
    EXPECT_EQ(util::ActivityIndicator::frameName(12), "ccactivityindicator_12.png");
    engine::Sprite* sprite = util::ActivityIndicator::createActivityIndicatorSprite();
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // Compares by the cached frame that belongs to the name, so the sheet's frames must still be
    // in the cache at each check.
    auto shows = [sprite](int n) {
        return sprite->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance().findSpriteFrame(util::ActivityIndicator::frameName(n)));
    };
    // A frame each 0.08 s: the twelfth at 0.9 s, the first again after 0.96 s.
    seconds(0.04f);
    // 0.04 s is the middle of the first frame's 0 to 0.08 s, which leaves room for rounding on
    // both sides.
    EXPECT_TRUE(shows(1));
    seconds(0.86f);
    // 0.04 + 0.86 = 0.90 s, inside the twelfth frame's 0.88 to 0.96 s.
    EXPECT_TRUE(shows(12));
    seconds(0.1f);
    // At 1.00 s the second round is 0.04 s old. Frame 2 is accepted too, in case the stepped clock
    // runs a little over.
    EXPECT_TRUE(shows(1) || shows(2)) << "and on for ever";
}

class AcquisitionTest : public SceneStage {
protected:
    static constexpr const char* LAYOUT = "acquisition.json";
    static constexpr float COIN = 40;

    void SetUp() override {
        SceneStage::SetUp();
        // With both folders on the search path, the layout and half.png can be opened by bare
        // name.
        engine::FileUtils::getInstance().addSearchPath(std::string(MQ_TEST_DATA_DIR) + "/reversi/util/");
        engine::FileUtils::getInstance().addSearchPath(std::string(MQ_TEST_DATA_DIR) + "/engine/render/");
        // Every coin back is a 4 x 4 picture.
        for (int type : {util::Acquisition::COPPER, util::Acquisition::SILVER, util::Acquisition::GOLD}) {
            engine::RefPtr<engine::Image> picture = engine::Image::createWithFile("half.png");
            ASSERT_NE(picture, nullptr);
            // The picture is stored under each coin's own path, so the panel's coins measure 4 x 4
            // without the packaged art.
            engine::TextureCache::getInstance().addImage(picture, util::Acquisition::coinBackPath(type));
        }
    }
    void TearDown() override {
        engine::TextureCache::reset();
        SceneStage::TearDown();
    }
};

TEST_F(AcquisitionTest, CoinsStandFiveToARowAndOtherItemsGetNone) {
    // Eight items of the three coin kinds fill one row of five and three places of the next; the
    // last item is of another kind.
    const std::vector<int> items = {7, 8, 9, 7, 8, 9, 7, 9, 3};
    std::vector<engine::Node*> coins;
    engine::RefPtr<engine::ui::Widget> panel =
        util::Acquisition::createAcquisitionWidgetContent(120, 3400, items, &coins, LAYOUT);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(findWidget<engine::ui::Text>(panel, "label_exp_value")->getStringValue(), "120");
    EXPECT_EQ(findWidget<engine::ui::Text>(panel, "label_money_value")->getStringValue(), "3400");
    ASSERT_EQ(coins.size(), 8u) << "kind 3 has no coin";
    // Model 80 x 80 at (40.6, 40); two rows make the inner container 160 high; pictures are 4 x 4.
    const auto x = [](int column) { return 40.0f + 5 * column + column * 4; };
    // Rows go downwards: row 0 is at 80 and row 1 at 80 - 10 - 4 = 66. Columns advance by 5 + 4 =
    // 9, so column 2 is at 40 + 18 = 58.
    const auto y = [](int row) { return 80.0f - 10 * row - row * 4; };
    EXPECT_EQ(coins[0]->getPosition(), engine::Vec2(x(0), y(0)));
    EXPECT_EQ(coins[4]->getPosition(), engine::Vec2(x(4), y(0)));
    EXPECT_EQ(coins[7]->getPosition(), engine::Vec2(x(2), y(1))) << "index 7 is the third of the second row";
    // The tag is the coin's index, counted from 0 across the rows.
    EXPECT_EQ(coins[7]->getTag(), 7);
    EXPECT_TRUE(findWidget(panel, "slider_item")->isVisible());
}

TEST_F(AcquisitionTest, NothingAcquiredSaysSo) {
    // The list starts with one null entry, so finding it empty proves that the call clears what
    // the caller passed in.
    std::vector<engine::Node*> coins{nullptr};
    engine::RefPtr<engine::ui::Widget> panel =
        util::Acquisition::createAcquisitionWidgetContent(0, 0, {}, &coins, LAYOUT);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(coins.empty());
    EXPECT_NE(testing_support::findByText(panel, util::Acquisition::EMPTY_TEXT), nullptr);
}

} // namespace
} // namespace reversi::scene::testing
