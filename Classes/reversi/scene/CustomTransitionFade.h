#pragma once
// A scene change through a colour that, when both scenes' layers take part, waits on the fully covered
// screen until the incoming layer proceeds, so that the player never sees a half-built screen. Otherwise it
// is the engine's ordinary fade.
#include "engine/scene/TransitionFade.h"

namespace reversi::scene {

class AbstractTransitionFadeScene;

class CustomTransitionFade : public engine::TransitionFade {
public:
    static constexpr int COVER_TAG = static_cast<int>(0xfadefade);
    static constexpr int COVER_Z = 2;

    static CustomTransitionFade* create(float duration, engine::Scene* scene, const engine::Color3B& color);
    static CustomTransitionFade* create(float duration, engine::Scene* scene);

    void onEnter() override;
    const char* typeName() const override { return "CustomTransitionFade"; }

    // The layer of a scene: its first child, when that is a transition layer.
    static AbstractTransitionFadeScene* layerOf(engine::Scene* scene);

protected:
    ~CustomTransitionFade() override = default;

private:
    void onCovered();
    void checkProceed(float dt);
};

} // namespace reversi::scene
