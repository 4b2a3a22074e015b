#include "engine/scene/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// A flat screen-sized quad of one colour, drawn at the node's opacity.
class FadeCover : public Node {
public:
    static FadeCover* create(const Color3B& color) { return makeAutoreleased<FadeCover>(color); }
    bool init(const Color3B& color) {
        setColor(color);
        setContentSize(Director::instance().getWinSize());
        return true;
    }
    void draw(Renderer& renderer, const Mat4& transform) override {
        const uint8_t alpha = drawnOpacity();
        if (alpha == 0) return;
        // Premultiplied, as the default blend expects.
        auto premultiply = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
        const Color4B color{premultiply(drawnColor().r), premultiply(drawnColor().g), premultiply(drawnColor().b),
                            alpha};
        const Size size = getContentSize();
        const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec4 world = transform * glm::vec4(corners[i].x, corners[i].y, 0, 1);
            quad[i] = Vertex{{world.x, world.y}, {0, 0}, color};
        }
        renderer.drawQuads(nullptr, quad, 1, BlendFunc{});
    }
    const char* typeName() const override { return "FadeCover"; }

protected:
    ~FadeCover() override = default;
};
} // namespace

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return makeAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::init(duration, scene)) return false;
    fadeColor_ = color;
    return true;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    inScene_->setVisible(false);
    FadeCover* cover = FadeCover::create(fadeColor_);
    cover->setOpacity(0);
    addChild(cover, COVER_Z, COVER_TAG);
    const float half = duration_ / 2;
    cover->runAction(Sequence::create(FadeIn::create(half), CallFunc::create(this, &TransitionScene::hideOutShowIn),
                                      FadeOut::create(half), CallFunc::create(this, &TransitionScene::finish)));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(COVER_TAG);
}

} // namespace engine
