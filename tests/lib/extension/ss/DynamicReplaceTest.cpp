/*
 * Checks the making of an animation player whose first picture is combined with an overlay image,
 * while the other picture comes from its file. The helper hands back the player and its image list
 * through places given by the caller. The tests then compare the list's textures by index, look at
 * single pixels and ask which texture each part ended up with.
 */
#include <gtest/gtest.h>

#include "../loaders/GLStage.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/ss/SSPlayerHelper.h"
#include "support/LogCapture.h"

namespace {

using namespace lib::extension::ss;
using engine::RefPtr;
using lib::testing::Rgba;

constexpr int PICTURE_SIZE = 4;
constexpr int OVERLAY_SIZE = 2;
const Rgba GREEN{0, 255, 0, 255};
const Rgba RED{255, 0, 0, 255};

class DynamicReplaceTest : public lib::testing::GLStage {
protected:
    // Gives null both for a missing part and for one that is not a sprite, so a comparison with a
    // real texture fails instead of crashing.
    engine::Texture2D* partTexture(SSPlayer* player, const char* part) {
        auto* sprite = dynamic_cast<engine::Sprite*>(player->getPart(part));
        return sprite ? sprite->getTexture() : nullptr;
    }
};

TEST_F(DynamicReplaceTest, TheFirstPictureShowsTheOverlayAndTheOthersTheirFiles) {
    SSPlayer* player = nullptr;
    SSImageList* list = nullptr;
    RefPtr<SSPlayer> made = SSPlayerHelper::createFromFileWithDynamicReplace(&player, &list, "ss/duo.ssba", "render/",
                                                                             square(OVERLAY_SIZE, RED));
    ASSERT_TRUE(made);
    EXPECT_EQ(player, made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(player->getImageList(), list);
    EXPECT_NE(player->getData(), nullptr);
    ASSERT_EQ(list->size(), 2u) << "one entry per picture, the shared one once";

    engine::Texture2D* combined = list->getTexture(0);
    ASSERT_EQ(combined->getPixelsWide(), PICTURE_SIZE);
    // Row 0 is the top row. In the 4 by 4 picture (0, 3) is therefore the lower left corner,
    // inside the 2 by 2 overlay, and (3, 0) the upper right one, outside it.
    EXPECT_EQ(at(*combined, 0, PICTURE_SIZE - 1), RED) << "the overlay at the lower left";
    EXPECT_EQ(at(*combined, PICTURE_SIZE - 1, 0), GREEN);
    EXPECT_EQ(list->getTexture(1), engine::TextureCache::getInstance().addImage("render/half.png"));

    // Two parts share the first picture, so both must show the combined texture.
    EXPECT_EQ(partTexture(player, "face"), combined);
    EXPECT_EQ(partTexture(player, "twin"), combined);
    EXPECT_EQ(partTexture(player, "back"), list->getTexture(1));
}

TEST_F(DynamicReplaceTest, AFirstPictureThatCannotBeCombinedKeepsItsPlace) {
    testing_support::LogCapture log;
    SSImageList* list = nullptr;
    RefPtr<SSPlayer> player =
        SSPlayerHelper::createFromFileWithDynamicReplace(nullptr, &list, "ss/lost.ssba", "render/", nullptr);
    ASSERT_TRUE(player);
    ASSERT_EQ(list->size(), 2u);
    // The blank keeps index 0 filled; without it the second picture would move up and parts would
    // show the wrong texture.
    EXPECT_NE(list->getTexture(0), nullptr) << "a blank stands in";
    EXPECT_EQ(list->getTexture(1), engine::TextureCache::getInstance().addImage("render/half.png"));
    EXPECT_TRUE(log.contains("addTextureWithDynamicReplace"));
}

TEST_F(DynamicReplaceTest, AMissingAnimationGivesNullAndLeavesThePlaces) {
    testing_support::LogCapture log;
    SSPlayer* player = nullptr;
    SSImageList* list = nullptr;
    EXPECT_EQ(SSPlayerHelper::createFromFileWithDynamicReplace(&player, &list, "ss/absent.ssba", "render/", nullptr),
              nullptr);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(log.problems(), 1u);
}

} // namespace
