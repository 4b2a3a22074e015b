#pragma once
// The first scene of every start: one blank second on the game's ground, then the maker's logo.
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace reversi::scene::system {

class Splash : public AbstractTransitionFadeScene {
public:
    static constexpr float SHOW_SECONDS = 1.0f;

    static Splash* create();
    static engine::Scene* scene();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    // Nothing below the splash may be touched.
    bool onTouchBegan(engine::Touch& touch) override;
    // On to the logo.
    void scheduleAction();

    const char* typeName() const override { return "Splash"; }

    Splash() = default;

protected:
    ~Splash() override = default;
};

} // namespace reversi::scene::system
