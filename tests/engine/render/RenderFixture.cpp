/*
 * Sets up and tears down the engine around each render test and turns a drawn node tree into
 * pixels that tests can probe. The base fixture empties the caches, the director and the search
 * paths, so no test inherits another's state. The GL fixture adds a context and a renderer, in
 * that order, and lends the renderer to the director. render() fills pixels_ and drawCalls_, which
 * the probes read, so a test has to render before it probes.
 */
#include "RenderFixture.h"

#include <cstdlib>
#include <ostream>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine::testing {

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a) << ")";
}

// The channels promote to int before subtracting, so 127 - 128 gives -1 and passes a tolerance of
// 2.
bool near(const Pixel& a, const Pixel& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

void EngineFixture::SetUp() {
    FileUtils::reset();
    FileUtils::getInstance().addSearchPath(std::string(MQ_TEST_DATA_DIR) + "/engine/render/");
    log::resetMissingCount();
}

void EngineFixture::TearDown() {
    AutoreleasePool::current().clear(); // the end of the last frame, also when no director ran one
    SpriteFrameCache::reset();
    TextureCache::reset();
    Director::reset();
    FileUtils::reset();
}

void GLFixture::SetUp() {
    EngineFixture::SetUp();
    context_ = GLContext::createOffscreen(Size{SIDE, SIDE});
    // A fatal failure here skips the test body, but TearDown still runs, with renderer_ null.
    ASSERT_TRUE(context_) << "an off-screen GLES2 context is needed (Mesa EGL under SDL_VIDEODRIVER=offscreen)";
    context_->makeCurrent();
    renderer_ = std::make_unique<GLRenderer>();
    ASSERT_TRUE(renderer_->isValid());
    Director::instance().setRenderer(renderer_.get());
}

void GLFixture::TearDown() {
    // The director holds a raw pointer, so it lets go before renderer_ is destroyed.
    Director::instance().setRenderer(nullptr);
    // Textures outlive the renderer here; they must not call into it once it is gone.
    EngineFixture::TearDown();
    renderer_.reset();
    context_.reset();
}

void GLFixture::render(Node* root, Color4F clear) {
    renderer_->beginFrame(clear);
    root->visit(*renderer_, Mat4(1.0f), 255, colors::White);
    renderer_->endFrame();
    drawCalls_ = renderer_->drawCalls();
    pixels_ = context_->readPixels();
}

// Rows count from the top, so y is flipped: y = 0 reads row 63.
Pixel GLFixture::at(int x, int y) const { return pixelOf(pixels_, SIDE, x, SIDE - 1 - y); }

void GLFixture::expectPixels(std::initializer_list<Probe> probes) const {
    for (const Probe& probe : probes)
        EXPECT_EQ(at(probe.x, probe.y), probe.expected) << "at " << probe.x << ", " << probe.y;
}

} // namespace engine::testing
