// A display that draws its frames only when they are read back: the frames in between leave the surface
// alone, render targets filled meanwhile keep their pixels, and the screenshot is the frame an
// every-frame display shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Application.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {
namespace {

constexpr int SIDE = 64;
constexpr int FRAMES = 4;

class DrawOnRead : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = DisplayHost::createOffscreen(Size{SIDE, SIDE});
        ASSERT_TRUE(host) << "an off-screen GLES2 context is needed (SDL_VIDEODRIVER=offscreen)";
    }
    void TearDown() override {
        Director::reset();
        host.reset();
        EngineFixture::TearDown();
    }
    // Blue ground; on the left a render target filled green before the second frame; on the right a red
    // column clipped to its lower half.
    void buildScene() {
        Director& director = Director::instance();
        director.setFrameSize({SIDE, SIDE});
        director.setDesignResolutionSize(SIDE, SIDE, E_ResolutionPolicy::ShowAll);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B{0, 0, 255, 255}, SIDE, SIDE));
        picture = RenderTexture::create(SIDE / 2, SIDE);
        placed(picture.get(), 0, 0);
        picture->setVisible(false);
        scene->addChild(picture.get());
        LayerColor* stencil = LayerColor::create(Color4B{255, 255, 255, 255}, SIDE / 2, SIDE / 2);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setPosition(SIDE / 2, 0);
        clip->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, SIDE / 2, SIDE));
        scene->addChild(clip);
        director.runWithScene(scene);
    }
    void frames() {
        for (int frame = 0; frame < FRAMES; ++frame) {
            host->prepareFrame();
            if (frame == 1) {
                picture->beginWithClear(0, 1, 0, 1);
                picture->end();
                picture->setVisible(true);
            }
            Director::instance().mainLoop(1 / 60.0f);
            host->present();
        }
    }
    std::vector<uint8_t> screenshot() {
        const std::string saved = (std::filesystem::temp_directory_path() / "mq-draw-on-read.png").string();
        EXPECT_TRUE(host->saveScreenshot(saved));
        std::filesystem::remove(saved);
        return host->getContext().readPixels();
    }
    // With y up, as the scene places things.
    static Pixel at(const std::vector<uint8_t>& pixels, int x, int y) { return pixelOf(pixels, SIDE, x, SIDE - 1 - y); }

    std::unique_ptr<DisplayHost> host;
    RefPtr<RenderTexture> picture;
};

TEST_F(DrawOnRead, OnlyTheScreenshotDrawsAndItMatchesAnEveryFrameDisplay) {
    host->setDrawOnRead(true);
    buildScene();
    frames();
    const std::vector<uint8_t> undrawn = host->getContext().readPixels();
    EXPECT_EQ(at(undrawn, SIDE - 4, SIDE - 4), Pixel{}) << "the frames were left undrawn";
    EXPECT_EQ(pixelOf(picture->readPixels(), SIDE / 2, 0, 0), GREEN) << "the target was drawn all the same";

    const std::vector<uint8_t> read = screenshot();
    EXPECT_EQ(at(read, 4, 4), GREEN);
    EXPECT_EQ(at(read, SIDE - 4, 4), RED) << "inside the clip";
    EXPECT_EQ(at(read, SIDE - 4, SIDE - 4), BLUE) << "outside the clip";
    frames();
    EXPECT_EQ(at(host->getContext().readPixels(), 4, 4), GREEN) << "later frames leave the last screenshot alone";

    Director::reset();
    picture = nullptr;
    host->setDrawOnRead(false);
    buildScene();
    frames();
    EXPECT_EQ(host->getContext().readPixels(), read) << "an every-frame display shows the same frame";
}

} // namespace
} // namespace engine::testing
