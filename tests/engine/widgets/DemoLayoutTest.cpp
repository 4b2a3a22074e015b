/*
 * Loads the packaged demo layout from the built assets and checks the result: a load with no
 * logged problems, a sheet loaded along the way, and widgets whose renderers match the layout's
 * settings. The fixture points the file search at the assets directory and starts the missing
 * counter from zero, so the counts checked belong to this one load. Widgets are reached from the
 * returned root by name or tag, then cast to the class they should have.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"

namespace engine::ui {
namespace {

constexpr const char* DEMO_LAYOUT = "ui/SYS_UI/SYS_UI_engine_demo.json";

class DemoLayout : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so a tree without built assets
        // reports a skip and not a failure. TearDown still runs after it, so its resets have to
        // work when none of the setup below has happened.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + DEMO_LAYOUT))
            GTEST_SKIP() << "the content is not built (target content)";
        Director::reset();
        FileUtils::reset();
        FileUtils::getInstance().addSearchPath(std::string(MQ_ASSETS_DIR) + "/");
        log::resetMissingCount();
    }
    void TearDown() override {
        AutoreleasePool::current().clear(); // the end of the last frame, also when no director ran one
        SpriteFrameCache::reset();
        TextureCache::reset();
        FileUtils::reset();
        Director::reset();
    }
};

TEST_F(DemoLayout, ThePackagedDemoLoadsWithEveryPictureFontAndFrame) {
    // Stands before the load so that lines logged while reading are captured; the first one is
    // printed if the count is not zero.
    testing_support::LogCapture logs;
    RefPtr<Widget> root = LayoutReader::createWidgetFromFile(DEMO_LAYOUT);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logs.problems(), 0u) << (logs.lines().empty() ? "" : logs.lines().front());
    EXPECT_EQ(log::missingCount(), 0);
    EXPECT_TRUE(SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("ui/SYS_UI/common/look.plist"));

    auto* panel = dynamic_cast<ImageView*>(Helper::seekWidgetByName(root, "panel"));
    ASSERT_NE(panel, nullptr);
    auto* slices = dynamic_cast<Scale9Sprite*>(panel->getVirtualRenderer());
    ASSERT_NE(slices, nullptr) << "the panel is nine-sliced from its frame";
    EXPECT_EQ(slices->getContentSize(), (Size{560, 420}));

    auto* wide = dynamic_cast<Button*>(Helper::seekWidgetByName(root, "button_wide"));
    ASSERT_NE(wide, nullptr);
    EXPECT_NE(dynamic_cast<Scale9Sprite*>(wide->getNormalRenderer()), nullptr);
    ASSERT_NE(wide->getTitleRenderer(), nullptr);
    EXPECT_EQ(static_cast<Label*>(wide->getTitleRenderer())->getString(), "Stretch me");

    auto* medallion = dynamic_cast<Button*>(Helper::seekWidgetByTag(root, 11));
    ASSERT_NE(medallion, nullptr);
    EXPECT_EQ(medallion->getName(), "element_2");
    EXPECT_GT(medallion->getContentSize().width, 0) << "sized by its picture";

    auto* title = dynamic_cast<Text*>(Helper::seekWidgetByName(root, "title"));
    ASSERT_NE(title, nullptr);
    // Colour and outline are read from the label that draws the text, which shows that the
    // settings got past the widget to its renderer.
    auto* titleLabel = static_cast<Label*>(title->getVirtualRenderer());
    EXPECT_EQ(titleLabel->getTextColor(), (Color4B{255, 241, 184, 255}));
    EXPECT_EQ(titleLabel->getOutlineSize(), 3);

    auto* counter = dynamic_cast<TextBMFont*>(Helper::seekWidgetByName(root, "counter"));
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->getVirtualRenderer(), nullptr);
    EXPECT_GT(counter->getContentSize().width, 0);
}

} // namespace
} // namespace engine::ui
