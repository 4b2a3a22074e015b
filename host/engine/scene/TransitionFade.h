#pragma once
// A transition through a colour: the cover fades in over half the duration, the scenes swap behind it,
// and it fades out over the other half; then the transition finishes. With a duration of 0 all of this
// happens at the first frame. Subclasses may override `onEnter` and run their own steps, calling
// `TransitionScene::onEnter`, `hideOutShowIn` and `finish` where they need them.
#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    // The cover's place among the transition's children.
    static constexpr int COVER_Z = 2;
    static constexpr int COVER_TAG = 0x7ade;

    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = colors::Black);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, const Color3B& color);
    const Color3B& getFadeColor() const { return fadeColor_; }

    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "TransitionFade"; }

protected:
    ~TransitionFade() override = default;

    Color3B fadeColor_ = colors::Black;
};

} // namespace engine
