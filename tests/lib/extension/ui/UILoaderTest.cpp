/*
 * Checks how UILoader finds the texture sheets named by a layout file and how it reads a whole
 * file into memory, with bad input giving an empty list or null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "lib/extension/ui/UILoader.h"
#include "support/LogCapture.h"

namespace {

using lib::extension::ui::UILoader;

class UILoaderTest : public ::testing::Test {
protected:
    // Starts from a fresh file helper, so search paths left by other tests can't decide which file
    // is found.
    void SetUp() override {
        engine::FileUtils::reset();
        engine::FileUtils::getInstance().addSearchPath(std::string(MQ_TEST_DATA_DIR) + "/lib/loaders/");
    }
    void TearDown() override { engine::FileUtils::reset(); }
};

TEST_F(UILoaderTest, ListsTheSheetsInFileOrderBelowTheSheetFolder) {
    testing_support::LogCapture log;
    EXPECT_EQ(UILoader::GetUITexturePaths("ui/SYS_UI/quest_top.json"),
              (std::vector<std::string>{"ui/SYS_UI/quest_top0.png", "ui/SYS_UI/common/icons.png"}));
    EXPECT_TRUE(UILoader::GetUITexturePaths("ui/SYS_UI/no_textures.json").empty());
    // Stricter than counting problems: not a single line may be logged.
    EXPECT_TRUE(log.lines().empty()) << "a layout without sheets is no fault";
}

TEST_F(UILoaderTest, BadLayoutsGiveAnEmptyListAndOneLineEach) {
    for (const char* file : {"ui/SYS_UI/absent.json", "ui/SYS_UI/empty.json", "ui/SYS_UI/malformed.json"}) {
        // A new capture for each file starts the count at zero, so the problems don't add up over
        // the loop.
        testing_support::LogCapture log;
        EXPECT_TRUE(UILoader::GetUITexturePaths(file).empty()) << file;
        EXPECT_EQ(log.problems(), 1u) << file;
    }
}

TEST_F(UILoaderTest, FileDataHoldsTheWholeFileOrNothing) {
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename("ui/SYS_UI/no_textures.json");
    std::size_t size = 1;
    const auto data = UILoader::GetFileData(path, "r", &size);
    ASSERT_NE(data, nullptr);
    // The text is built from the reported size, so a wrong length fails even when the bytes are
    // right.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.get()), size), "{ \"widgetTree\": {} }\n");
    EXPECT_EQ(UILoader::GetFileData("/nonexistent/layout.json", "r", &size), nullptr);
    // The size still held the length of the first file, so zero shows that a failed read resets
    // it.
    EXPECT_EQ(size, 0u);
}

} // namespace
