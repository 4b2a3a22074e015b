// One scene with the engine's main kinds of drawing together, checked by its pixels: a nine-slice button,
// wrapped Japanese text, bitmap digits, a clipped sprite, particles and a timeline, all from the packaged
// content. The frame is saved for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr float WIDTH = 640;
constexpr float HEIGHT = 960;
constexpr int FRAMES = 90;
constexpr float TIMELINE_SCALE = 0.2f;

struct Rgba {
    int r, g, b, a;
};

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/ui/SYS_UI/SYS_UI_engine_demo.json"))
            GTEST_SKIP() << "the content has not been built";
        Director::reset();
        FileUtils::getInstance().setSearchPaths({MQ_ASSETS_DIR});
        context_ = GLContext::createOffscreen({WIDTH, HEIGHT});
        ASSERT_TRUE(context_) << "no offscreen GL";
        renderer_ = std::make_unique<GLRenderer>();
        Director& director = Director::instance();
        director.setFrameSize({WIDTH, HEIGHT});
        director.setDesignResolutionSize(WIDTH, HEIGHT, E_ResolutionPolicy::ShowAll);
        director.setRenderer(renderer_.get());
    }
    void TearDown() override {
        Director::reset();
        TextureCache::getInstance().removeAllTextures();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        AutoreleasePool::current().clear();
        renderer_.reset();
        context_.reset();
        FileUtils::reset();
    }
    Rgba at(int x, int y) const {
        const std::size_t row = static_cast<std::size_t>(HEIGHT) - 1 - static_cast<std::size_t>(y);
        const std::size_t index = (row * static_cast<std::size_t>(WIDTH) + static_cast<std::size_t>(x)) * 4;
        return {pixels_[index], pixels_[index + 1], pixels_[index + 2], pixels_[index + 3]};
    }
    static bool alike(Rgba a, Rgba b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // Pixels of the box (x, y, w, h) that differ from `ground`.
    int inkIn(int x, int y, int w, int h, Rgba ground) const {
        int ink = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (!alike(at(i, j), ground, 12)) ++ink;
        return ink;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(1 / 60.0f);
        pixels_ = context_->readPixels();
    }

    std::unique_ptr<GLContext> context_;
    std::unique_ptr<GLRenderer> renderer_;
    std::vector<uint8_t> pixels_;
};

TEST_F(DemoSceneTest, EveryKindOfDrawingShowsWhereItShould) {
    testing_support::LogCapture log;
    Scene* scene = Scene::create();
    ui::Widget* layout = ui::LayoutReader::createWidgetFromFile("ui/SYS_UI/SYS_UI_engine_demo.json");
    ASSERT_NE(layout, nullptr);
    scene->addChild(layout, 0);

    // The timeline, a fifth of its size, between the fountain and the clipped picture.
    RefPtr<TimelineReader> reader(TimelineReader::create("engine_demo/Published-iOS/"));
    Node* timeline = reader->read("demo.ccbi");
    ASSERT_NE(timeline, nullptr);
    timeline->setScale(TIMELINE_SCALE);
    timeline->setPosition(256, 24);
    scene->addChild(timeline, 1);

    // A picture clipped to a round stencil, bottom right.
    Sprite* stencil = Sprite::create("engine_demo/spark.png");
    ASSERT_NE(stencil, nullptr);
    stencil->setScale(3);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(530, 120);
    clip->addChild(Sprite::create("engine_demo/clip.png"));
    scene->addChild(clip, 1);

    // An endless fountain, bottom left.
    ParticleSystem* fountain = ParticleSystem::create("engine_demo/fountain.plist");
    ASSERT_NE(fountain, nullptr);
    fountain->setPosition(110, 60);
    scene->addChild(fountain, 1);

    Director::instance().runWithScene(scene);
    frames(FRAMES);
    const char* shot = "/tmp/morvenquil-engine-demo.png";
    ASSERT_TRUE(saveScreenshotPNG(shot, pixels_.data(), static_cast<int>(WIDTH), static_cast<int>(HEIGHT)));

    // The ground is a vertical gradient: each check compares with the ground at its own height.
    const auto groundAt = [&](int y) { return at(620, y); };
    // The nine-slice button: 320 x 88 around (320, 300), its ink up to its edges and not beyond.
    EXPECT_FALSE(alike(at(164, 300), groundAt(300))) << "left edge of the stretched button, see " << shot;
    EXPECT_FALSE(alike(at(476, 300), groundAt(300))) << "right edge of the stretched button";
    EXPECT_TRUE(alike(at(152, 300), groundAt(300))) << "left of the button";
    EXPECT_TRUE(alike(at(488, 300), groundAt(300))) << "right of the button";

    // The Japanese text wraps onto a second line inside its 440 points.
    auto* story = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(layout, "story"));
    ASSERT_NE(story, nullptr);
    EXPECT_GE(story->getContentSize().height, 2 * 28.0f) << "one line only";
    EXPECT_LE(story->getContentSize().width, 440.0f);
    const Rgba panel = at(320, 520);
    EXPECT_GT(inkIn(110, 600, 420, 100, panel), 400) << "no text drawn";

    // The bitmap digits of the counter.
    EXPECT_GT(inkIn(220, 400, 200, 40, panel), 300) << "no digits drawn";

    // The clipped picture shows inside the round stencil and nowhere in its square's corners.
    EXPECT_FALSE(alike(at(530, 120), groundAt(120))) << "centre of the clipped picture";
    EXPECT_TRUE(alike(at(530 - 60, 120 + 60), groundAt(180))) << "a corner of the picture outside the stencil";

    // The fountain has sprayed above its emitter.
    EXPECT_GT(inkIn(40, 60, 140, 200, groundAt(160)), 100) << "no particles";

    // The timeline's intro has brought the hero in: its picture stands where the sequence ends.
    const Vec2 hero = timeline->convertToWorldSpace({320, 480});
    const Vec2 corner = timeline->convertToWorldSpace({10, 10});
    const Rgba backdrop = at(static_cast<int>(corner.x), static_cast<int>(corner.y));
    EXPECT_FALSE(alike(at(static_cast<int>(hero.x), static_cast<int>(hero.y)), backdrop)) << "hero not in place";
    EXPECT_EQ(log.problems(), 0u) << "warnings while building the scene";
}

} // namespace
} // namespace engine
