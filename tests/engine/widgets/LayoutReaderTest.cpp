/*
 * Feeds layouts to the reader, one whole file and a table of broken strings, and checks the widget
 * tree or the log lines that come back. The fixture swaps the sheet loader for one that notes each
 * requested name, and puts the frames that the layouts use straight into the sprite frame cache,
 * so no sheet is read. The good layout is checked value by value through the widgets' getters. The
 * bad ones must give null, name their problem in a single log line, request no sheet and leave no
 * live object behind.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace engine::ui {
namespace {

class LayoutReading : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        FileUtils::reset();
        FileUtils::getInstance().addSearchPath(std::string(MQ_TEST_DATA_DIR) + "/engine/widgets/");
        // The loader keeps a pointer to this fixture and is set on the reader itself, so it
        // outlives the test unless TearDown takes it out again. Left in place, a later load would
        // write into a destroyed object.
        LayoutReader::setSheetLoader([this](const std::string& sheet) { sheets.push_back(sheet); });
        // The frames that the shop's sheets would hold: 8 x 4 pictures of one small texture.
        const std::vector<uint8_t> pixels(PICTURE_WIDTH * PICTURE_HEIGHT * 4, 255);
        // One texture serves the four frames, so the pictures differ by name alone.
        Texture2D* texture = Texture2D::createWithPixels(pixels.data(), PICTURE_WIDTH, PICTURE_HEIGHT);
        for (const char* name : {"btn_gold.png", "btn_gold_on.png", "btn_gray.png", "badge_new"})
            SpriteFrameCache::getInstance().addSpriteFrame(
                SpriteFrame::createWithTexture(texture, Rect{{0, 0}, {PICTURE_WIDTH, PICTURE_HEIGHT}}), name);
    }
    static constexpr int PICTURE_WIDTH = 8, PICTURE_HEIGHT = 4;
    void TearDown() override {
        AutoreleasePool::current().clear(); // the end of the last frame, also when no director ran one
        // Has to happen before the fixture goes away, because the loader set in SetUp writes to
        // its `sheets`.
        LayoutReader::setSheetLoader(nullptr);
        SpriteFrameCache::reset();
        FileUtils::reset();
        Director::reset();
    }
    // Gives null when no widget has the name and also when the one found is of another class, so a
    // null check tests the name and the type together.
    template <class W>
    W* find(Widget* root, const std::string& name) {
        return dynamic_cast<W*>(Helper::seekWidgetByName(root, name));
    }
    std::vector<std::string> sheets;
};

TEST_F(LayoutReading, ReadsTheSheetsThenEveryWidgetAndItsKeys) {
    testing_support::LogCapture logs;
    RefPtr<Widget> root = LayoutReader::createWidgetFromFile("shop.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logs.problems(), 0u);
    // Compared as a list, so the order of the requests counts as well as the names.
    EXPECT_EQ(sheets, (std::vector<std::string>{"ui/SYS_UI/common/panels.plist", "ui/SYS_UI/shop/icons.plist"}));

    auto* layout = dynamic_cast<Layout*>(root.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(layout->getBackGroundColor(), (Color3B{10, 20, 60}));
    EXPECT_EQ(layout->getBackGroundColorOpacity(), 200);
    EXPECT_FALSE(layout->isTouchEnabled());

    auto* buy = find<Button>(root, "buy");
    ASSERT_NE(buy, nullptr);
    // The tag and the name must lead to the same object.
    EXPECT_EQ(Helper::seekWidgetByTag(root, 12), buy);
    EXPECT_EQ(buy->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(buy->getContentSize(), (Size{200, 80}));
    EXPECT_TRUE(buy->isTouchEnabled()) << "buttons take touches by default";
    EXPECT_TRUE(buy->isScale9Enabled());
    EXPECT_EQ(buy->getTitleText(), "Buy");
    EXPECT_EQ(buy->getTitleOutlineSize(), 2);
    EXPECT_EQ(std::string(buy->getNormalRenderer()->typeName()), "Scale9Sprite");
    EXPECT_EQ(buy->getNormalRenderer()->getContentSize(), (Size{200, 80})) << "nine-slices stretch to the button";

    auto* title = find<Text>(root, "title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), "ショップ");
    // Counted in characters: the four kana would be 12 bytes in UTF-8.
    EXPECT_EQ(title->getStringLength(), 4u);
    EXPECT_EQ(title->getTextHorizontalAlignment(), E_TextHAlignment::Center);
    EXPECT_EQ(title->getTextColor(), (Color3B{255, 220, 0}));
    EXPECT_EQ(title->getColor(), colors::White) << "the colour is the glyphs', not a tint";

    auto* bar = find<LoadingBar>(root, "stamina");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100) << "clamped";
    EXPECT_EQ(bar->getDirection(), E_LoadingBarDirection::Right);
    EXPECT_EQ(find<Slider>(root, "volume")->getPercent(), 40);
    EXPECT_EQ(find<TextField>(root, "nick")->getMaxLength(), 9u);

    auto* goods = find<ListView>(root, "goods");
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->getItems().size(), 2u);
    EXPECT_EQ(goods->getItem(1)->getName(), "goods_1");
    EXPECT_FALSE(goods->getItem(1)->isVisible());
    // Items are placed by a refresh, so the inner size and the item positions below are read after
    // it.
    goods->refreshView();
    EXPECT_EQ(goods->getInnerContainerSize(), (Size{600, 500}));
    // The first item sits at the top of the container. With y growing upwards its lower edge is at
    // 500 - 100 = 400.
    EXPECT_EQ(goods->getItem(0)->getPositionY(), 400);

    auto* banners = find<PageView>(root, "banners");
    ASSERT_NE(banners, nullptr);
    ASSERT_EQ(banners->getPages().size(), 2u);
    // Pages stand side by side, so page 1 starts one page width, 640, to the right of page 0.
    EXPECT_EQ(banners->getPage(1)->getPositionX(), 640);
    EXPECT_EQ(banners->getPage(1)->getContentSize(), (Size{640, 200}));

    auto* badge = find<ImageView>(root, "badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTextureFile(), "badge_new");
    auto* sprite = dynamic_cast<Sprite*>(badge->getVirtualRenderer());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 4}));
    // The sprite keeps the frame's own 8 x 4 size and is scaled instead, so its 8 points are drawn
    // 8 * 5 = 40 wide. A nine-slice, like the button above, changes its content size.
    EXPECT_EQ(sprite->getScaleX(), 5) << "a plain picture is scaled to the widget";
    EXPECT_EQ(badge->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(badge->getLocalZOrder(), 5);
    EXPECT_EQ(badge->getOpacity(), 128);
    EXPECT_EQ(badge->getRotation(), 90);
    // This is the widget's own scale from the layout, apart from the scale that fits the sprite
    // inside it.
    EXPECT_EQ(badge->getScaleY(), 3);
    EXPECT_FALSE(badge->isEnabled());
}

TEST_F(LayoutReading, AMissingFileIsLoggedByName) {
    testing_support::LogCapture logs;
    // The missing counter is shared by all callers, so it is cleared first for the 1 below to mean
    // this file.
    log::resetMissingCount();
    EXPECT_EQ(LayoutReader::createWidgetFromFile("ui/SYS_UI/nowhere.json"), nullptr);
    EXPECT_EQ(log::missingCount(), 1);
    EXPECT_TRUE(logs.contains("nowhere.json"));
}

TEST_F(LayoutReading, BadInputGivesNullAndOneLogLine) {
    // `name` labels the case in a failure message, and `logged` is a piece of text that the log
    // line must contain.
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
    };
    // The table runs from text that does not parse, through wrong top-level parts, to single keys
    // of the wrong kind or range. Some values sit just past a limit: 256 is the first number too
    // big for a colour channel. In the last case a number stands where `visible` needs a truth
    // value, two levels down, and the line must give the path "root > ok" to the widget.
    const Case cases[] = {
        {"empty", "", "malformed"},
        {"truncated", R"({"root": {"type": "Layout", "children": [{"type": "Button")", "malformed"},
        {"trailing garbage", R"({"root": {"type": "Layout"}} xyz)", "malformed"},
        {"not an object", R"([1, 2])", "not an object"},
        {"no root", R"({"texturesPng": []})", "root"},
        {"sheets not a list", R"({"texturesPng": "a.plist", "root": {"type": "Layout"}})", "texturesPng"},
        {"sheet not a text", R"({"texturesPng": [3], "root": {"type": "Layout"}})", "texturesPng"},
        {"no type", R"({"root": {"name": "root"}})", "type"},
        {"unknown type", R"({"root": {"type": "Layout", "children": [{"type": "Spinner"}]}})", "Spinner"},
        {"position of one number", R"({"root": {"type": "Layout", "position": [1]}})", "position"},
        {"size as text", R"({"root": {"type": "Layout", "size": "big"}})", "size"},
        {"negative size", R"({"root": {"type": "Layout", "size": [-1, 5]}})", "size"},
        {"tag not whole", R"({"root": {"type": "Button", "tag": 1.5}})", "tag"},
        {"opacity out of range", R"({"root": {"type": "Layout", "opacity": 300}})", "opacity"},
        {"colour channel too big", R"({"root": {"type": "Layout", "color": [0, 256, 0]}})", "color"},
        {"unknown alignment", R"({"root": {"type": "Text", "hAlign": "middle"}})", "middle"},
        {"children not a list", R"({"root": {"type": "Layout", "children": {}}})", "children"},
        {"page not a layout", R"({"root": {"type": "PageView", "children": [{"type": "Button"}]}})", "page"},
        {"deep problem names its widget",
         R"({"root": {"type": "Layout", "name": "root", "children": [{"type": "Button", "name": "ok", "visible": 1}]}})",
         "root > ok"},
    };
    // A frame of no length lets go of what setup left in the autorelease pool, so those objects
    // are not in the starting count. Without it, their later release could hide a leak of the same
    // size.
    Director::instance().mainLoop(0);
    const int liveBefore = Ref::liveCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and lasts through the loop, so it is emptied to tie a
        // request to the case that made it.
        sheets.clear();
        // A new capture for each case, so the count of one line does not include the lines of
        // earlier cases.
        testing_support::LogCapture logs;
        EXPECT_EQ(LayoutReader::createWidgetFromString(c.json, "case.json"), nullptr);
        EXPECT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "" : logs.lines().front());
        EXPECT_TRUE(logs.contains("case.json"));
        EXPECT_TRUE(sheets.empty()) << "sheets loaded for a bad layout";
    }
    // Widgets made before a problem was found may still wait in the autorelease pool; this frame
    // releases them before the live objects are compared.
    Director::instance().mainLoop(0);
    EXPECT_EQ(Ref::liveCount(), liveBefore) << "a failed build leaks what it made";
}

} // namespace
} // namespace engine::ui
