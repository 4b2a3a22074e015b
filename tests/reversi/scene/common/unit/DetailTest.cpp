/*
 * Checks the unit card against a real layout: what it writes for a unit and for what the unit
 * lacks, when a changed favourite is sent, and where its effects stand. The fixture wraps a
 * made-up unit in prepare data, hands it to a card and adds that card to the scene; tests then
 * look widgets up by name. A pending favourite goes out when the card leaves the scene or loads
 * another unit, so those tests end with one of these steps. A last test covers the unit sprite's
 * animation by itself.
 */
#include "reversi/scene/common/unit/Detail.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/orm/GameDataManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::common::unit {
namespace {

class DetailTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Detail::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        master.setMUnitMainId(1001);
        // The top level against which a unit's level is compared: level 5 can still grow, level 50
        // cannot.
        master.setLevelMax(50);
        master.setSize(1);
    }
    void TearDown() override {
        // Lets go of the card before the caches that supplied its pictures are emptied.
        card = nullptr;
        lib::orm::GameDataManager::resetInstance();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        SceneStage::TearDown();
    }
    // A unit of rarity 3 at `level`, with no skill, leader skill or abilities.
    std::unique_ptr<PrepareData> unitData(unsigned playerUnitId, unsigned level, bool favorite = false) {
        auto data = std::make_unique<Detail::DetailPrepareData>();
        data->unit = std::make_unique<reversi::unit::ViewUnit>();
        data->unit->setTPlayerUnitId(playerUnitId);
        data->unit->setMUnitMainId(1001);
        // The unit gets the address of the fixture's own master, which lives until after TearDown.
        data->unit->setMasterUnit(&master);
        data->unit->setName("Ember Fox");
        data->unit->setRarity(3);
        data->unit->setElement(1);
        data->unit->setSize(1);
        data->unit->setLevel(level);
        data->unit->setIsFavorite(favorite);
        return data;
    }
    void show(std::unique_ptr<PrepareData> data) {
        card = Detail::create();
        // The data has to be in the card before it joins the scene, and its ownership passes to
        // the card.
        card->prepare(std::move(data));
        scene->addChild(card);
        frames(1);
    }
    std::string text(const char* name) const {
        engine::ui::Widget* found = findWidget(card->getLayout(), name);
        if (auto* label = dynamic_cast<engine::ui::Text*>(found)) return label->getStringValue();
        if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found)) return bitmap->getStringValue();
        return "<none>";
    }
    // The name must exist in the layout, because the widget found is used without a check.
    bool shown(const std::string& name) const { return findWidget(card->getLayout(), name)->isVisible(); }
    static bool favoritePosted() {
        // Sees a request only indirectly: once one has been made in this category, its interval is
        // not over yet. Resetting the data manager after each test keeps an earlier request from
        // counting.
        return !lib::orm::GameDataManager::GetInstance()->isRequestIntervalOver(Detail::FAVORITE_CATEGORY, 3600);
    }

    reversi::unit::MasterUnitMain master;
    engine::RefPtr<Detail> card;
};

TEST_F(DetailTest, ShowsTheUnitWithWhatItLacks) {
    show(unitData(7, 5));
    EXPECT_EQ(text("label_unit_no"), "No.1001");
    EXPECT_EQ(text("label_unit_name"), "Ember Fox");
    EXPECT_EQ(text("bitmap_label_level"), "l5");
    // With rarity 3, stars 1 to 3 show and 4 to 6 are hidden.
    for (int star = 1; star <= 6; ++star) EXPECT_EQ(shown("image_rarity_" + std::to_string(star)), star <= 3) << star;
    // A missing leader skill leaves its name empty and puts the dash in the description, while a
    // missing ability has the dash in place of its name.
    EXPECT_EQ(text("label_leaderskill_name"), "");
    EXPECT_EQ(text("label_leaderskill_description"), "－");
    EXPECT_EQ(text("label_ability_name_1"), "－");
    EXPECT_FALSE(shown("image_ability_1"));
    EXPECT_EQ(text("label_skill_description"), "－");
    EXPECT_EQ(text("label_skilllevel_value"), "");
}

// What a unit lacks reads "－"; each such dash stands just below a sign that says what it is, never bare.
TEST_F(DetailTest, EveryDashStandsBelowTheSignOfWhatItIs) {
    show(unitData(7, 5));
    constexpr float MOST_ABOVE = 60;
    for (const char* name :
         {"label_skill_description", "label_leaderskill_description", "label_ability_name_1", "label_ability_name_2"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(text(name), Detail::NO_TEXT);
        engine::ui::Widget* dash = findWidget(card->getLayout(), name);
        const engine::Vec2 at = dash->getWorldPosition();
        bool labelled = false;
        for (const auto& child : dash->getParent()->getChildren()) {
            auto* sign = dynamic_cast<engine::ui::Text*>(child.get());
            // rfind from position 0 matches only at the start of the name, so just the siblings
            // named "sign_..." with some text count as signs.
            if (!sign || sign->getName().rfind("sign_", 0) != 0 || sign->getStringValue().empty()) continue;
            const engine::Vec2 signAt = sign->getWorldPosition();
            // The sign must be visible, start no further right than the dash and lie above it by
            // at most 60: for a dash at y = 200, a sign at 240 counts and one at 270 does not. One
            // match is enough.
            labelled |= sign->isVisible() && signAt.x <= at.x && signAt.y > at.y && signAt.y - at.y <= MOST_ABOVE;
        }
        EXPECT_TRUE(labelled) << "no sign above the dash";
    }
}

TEST_F(DetailTest, AUnitThatCannotGrowGetsADimFusionButton) {
    show(unitData(7, 50));
    // At the top level the number gives way to "lm", where level 5 reads "l5".
    EXPECT_EQ(text("bitmap_label_level"), "lm");
    card->setButtonCompositionTouchEventListner({});
    EXPECT_FALSE(findWidget(card->getLayout(), "button_composition")->isBright());
    EXPECT_FALSE(findWidget(card->getLayout(), "button_composition")->isTouchEnabled());
}

TEST_F(DetailTest, AFavouriteToggledBackAndForthIsNotSent) {
    show(unitData(7, 5));
    // The card hands out its unit as const; the cast lets the test flip the favourite as a tap on
    // the card would.
    auto* unit = const_cast<reversi::unit::ViewUnit*>(card->getUnit());
    unit->setIsFavorite(true);
    card->setFavoriteChanged(true);
    // The changed flag stays set, but the value is back to what was loaded, so the flag alone must
    // not cause a request.
    unit->setIsFavorite(false);
    // The fixture still holds the card, so leaving the scene, not destruction, is the moment being
    // tested.
    card->removeFromParent();
    frames(1);
    EXPECT_FALSE(favoritePosted());
}

TEST_F(DetailTest, AChangedFavouriteIsSentForItsOwnUnitWhenTheCardMovesOn) {
    show(unitData(7, 5));
    const_cast<reversi::unit::ViewUnit*>(card->getUnit())->setIsFavorite(true);
    card->setFavoriteChanged(true);
    // Unit 8 arrives already marked as favourite. The change pending on unit 7 goes out during the
    // reload, and the new unit's own mark must not be taken for a change.
    card->ReloadUnit(unitData(8, 5, true));
    EXPECT_TRUE(favoritePosted());
    EXPECT_EQ(card->getUnit()->getTPlayerUnitId(), 8u);
    // Nothing was changed on the new unit: no notice of a change shows over it.
    EXPECT_FALSE(shown("window_lock"));
}

// The ring, glow and sparks stand where the unit stands, however tall the screen: each effect keeps one
// distance from the unit's feet at every design height.
TEST_F(DetailTest, TheEffectsStayWithTheUnitOnEveryScreenHeight) {
    std::map<int, float> firstOffsets;
    for (const float height : {960.0f, 1136.0f, 1138.0f}) {
        // Set before the card is built, since the positions are worked out from the design height.
        native::PreferenceSingleton::GetInstance()->window.designHeight = height;
        show(unitData(7, 5));
        ASSERT_NE(card->getUnitSprite(), nullptr);
        const float feet = card->getUnitSprite()->getPositionY();
        for (const auto& child : card->getChildren()) {
            const int z = child->getLocalZOrder();
            if (z != Detail::Z_CIRCLE && z != Detail::Z_FRONT && z != Detail::Z_REAR) continue;
            const float offset = child->getPositionY() - feet;
            // Keyed by z order: the first offset seen for an effect, at height 960, is stored, and
            // emplace leaves it untouched later, so the other heights are compared with it.
            const auto [first, added] = firstOffsets.emplace(z, offset);
            if (!added) {
                EXPECT_NEAR(offset, first->second, 1.0f) << "effect at z " << z << ", height " << height;
            }
        }
        card->removeFromParent();
        frames(1);
    }
    // Without this the loop would pass even if an effect never appeared, as there would be nothing
    // to compare.
    EXPECT_EQ(firstOffsets.size(), 3u) << "the circle, front and rear effects were all shown";
}

TEST(UnitSpriteTest, EightFramesMakeALoopOfOnePointSixSeconds) {
    // There is no fixture here, so the test resets the director itself, and at the end the frame
    // cache as well, to leave nothing for the next test.
    engine::Director::reset();
    // A picture of 4 by 4 pixels with four bytes each, 64 bytes in all. The eight frames share it,
    // because only their names and number matter.
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    engine::RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithPixels(pixels.data(), 4, 4);
    for (int i = 1; i <= 8; ++i)
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), {{0, 0}, {4, 4}}),
            UnitSprite::getUnitFrameName(1001, i));
    engine::RefPtr<UnitSprite> sprite = UnitSprite::create();
    sprite->setUnit(1001);
    sprite->createAnimation();
    EXPECT_EQ(sprite->getFrameCount(), 8);
    // Eight frames in 1.6 seconds make 0.2 seconds a frame.
    EXPECT_FLOAT_EQ(sprite->getFrameCount() * UnitSprite::FRAME_SECONDS, 1.6f);
    // The frame number is padded to two digits, so frame 1 ends in "_01".
    EXPECT_EQ(UnitSprite::getUnitFrameName(1001, 1), "unit/1001_01.png");
    engine::SpriteFrameCache::reset();
    engine::Director::reset();
}

} // namespace
} // namespace reversi::scene::common::unit
