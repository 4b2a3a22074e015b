/*
 * Checks the list of image paths for the opening comic, both its order and that the images exist
 * among the assets.
 */
#include "reversi/scene/title/Opening.h"

#include <gtest/gtest.h>

#include "../SceneStage.h"

namespace reversi::scene::title {
namespace {

class OpeningTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        testing_support::SkipWithoutAssets();
    }
};

TEST_F(OpeningTest, TheComicHasItsThirtyFivePagesInReadingOrder) {
    const std::vector<std::string> pages = Opening::getPageImagePaths();
    // Must stop the test on a mismatch, since the samples index as far as page 34.
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(Opening::PAGE_COUNT));
    // The samples sit at chapter borders, where a wrong page count would show. Chapter 1 fills
    // indices 0 to 4, chapter 2 only index 5, and chapter 3 indices 6 to 11, so chapter 4 must
    // begin at 12.
    const std::pair<std::size_t, const char*> samples[] = {
        {0, "comic/sample/comic_1-1.png"},  {4, "comic/sample/comic_1-5.png"},  {5, "comic/sample/comic_2-1.png"},
        {6, "comic/sample/comic_3-1.png"},  {11, "comic/sample/comic_3-6.png"}, {12, "comic/sample/comic_4-1.png"},
        {17, "comic/sample/comic_5-1.png"}, {21, "comic/sample/comic_6-1.png"}, {26, "comic/sample/comic_7-1.png"},
        {31, "comic/sample/comic_8-1.png"}, {33, "comic/sample/comic_8-3.png"}, {34, "comic/sample/comic_9-1.png"},
    };
    for (const auto& [index, path] : samples) EXPECT_EQ(pages[index], path) << index;
    for (const std::string& page : pages) EXPECT_TRUE(hasAsset(page)) << page;
}

} // namespace
} // namespace reversi::scene::title
