#pragma once
// A fresh engine for each drawing test: caches emptied, the fixture pictures on the search path, and an
// off-screen GL surface with a renderer whose design space is the surface's pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Node.h"

namespace engine::testing {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);
inline const Pixel BLACK{0, 0, 0, 255};
inline const Pixel WHITE{255, 255, 255, 255};
inline const Pixel RED{255, 0, 0, 255};
inline const Pixel GREEN{0, 255, 0, 255};
inline const Pixel BLUE{0, 0, 255, 255};

// A pixel of an RGBA picture `width` wide, counting rows from the top.
inline Pixel pixelOf(const std::vector<uint8_t>& rgba, int width, int x, int row) {
    const std::size_t index =
        (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Pixel{rgba.at(index), rgba.at(index + 1), rgba.at(index + 2), rgba.at(index + 3)};
}

// Stands `node` with its lower-left corner at (x, y), scaled; null stays null.
template <class T>
T* placed(T* node, float x, float y, float scale = 1) {
    if (!node) return nullptr;
    node->setAnchorPoint(Vec2(0, 0));
    node->setPosition(x, y);
    node->setScale(scale);
    return node;
}
// Colour channels within `tolerance` of each other (blending rounds).
bool near(const Pixel& a, const Pixel& b, int tolerance = 2);

// Resets the engine's singletons and points the search path at the render fixtures.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

class GLFixture : public EngineFixture {
protected:
    static constexpr int SIDE = 64;

    void SetUp() override;
    void TearDown() override;

    // Draws `root` as the whole frame over `clear` and reads the surface back.
    void render(Node* root, Color4F clear = Color4F{0, 0, 0, 1});
    // A pixel of the last frame, with y up like the scene's coordinates.
    Pixel at(int x, int y) const;
    struct Probe {
        int x, y;
        Pixel expected;
    };
    // Checks each probed pixel of the last frame exactly.
    void expectPixels(std::initializer_list<Probe> probes) const;

    std::unique_ptr<GLContext> context_;
    std::unique_ptr<GLRenderer> renderer_;
    std::vector<uint8_t> pixels_;
    std::size_t drawCalls_ = 0;
};

} // namespace engine::testing
