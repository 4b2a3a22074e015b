#pragma once
// The loaders' stage with an offscreen GL context and renderer, for drawing off screen; skips the test
// where no GL can be had. Pixels of a texture are read from its top left.
#include <cstdint>
#include <memory>
#include <vector>

#include "LoaderStage.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace lib::testing {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

class GLStage : public LoaderStage {
protected:
    static constexpr float WINDOW = 64;

    void SetUp() override {
        LoaderStage::SetUp();
        context_ = engine::GLContext::createOffscreen({WINDOW, WINDOW});
        if (!context_) GTEST_SKIP() << "no offscreen GL";
        renderer_ = std::make_unique<engine::GLRenderer>();
        engine::Director::instance().setFrameSize({WINDOW, WINDOW});
        engine::Director::instance().setRenderer(renderer_.get());
    }
    void TearDown() override {
        LoaderStage::TearDown();
        renderer_.reset();
        context_.reset();
    }
    static Rgba at(const engine::Texture2D& texture, int x, int y) {
        const auto& pixels = texture.pixels();
        const std::size_t index = (static_cast<std::size_t>(y) * texture.getPixelsWide() + x) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
    }
    // A square sprite of one colour, anchored at its lower left.
    static engine::Sprite* square(int size, Rgba colour) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < size * size; ++i)
            pixels.insert(pixels.end(), {uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b), uint8_t(colour.a)});
        engine::Sprite* sprite =
            engine::Sprite::createWithTexture(engine::Texture2D::createWithPixels(pixels.data(), size, size));
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    std::unique_ptr<engine::GLContext> context_;
    std::unique_ptr<engine::GLRenderer> renderer_;
};

} // namespace lib::testing
