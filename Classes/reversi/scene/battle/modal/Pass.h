#pragma once
// A pass: the banner of the side that cannot move, with its rising sound; reports when it ends.
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}

namespace reversi::scene::battle::modal {

class Pass : public TouchSwallowingModal {
public:
    // `isManTurn`: the side that passes is the player's.
    static Pass* create(bool isManTurn);
    static engine::Scene* scene();
    bool init(bool manTurn);
    using TouchSwallowingModal::init;

    bool isManTurn() const { return manTurn_; }

    void onEnter() override;
    void attachPassAnimation();
    void onRiseSoundBegin();
    void onAttachPassAnimationFinished(engine::Node* node);
    // Report and leave.
    void callbackNextScene();
    const char* typeName() const override { return "battle::modal::Pass"; }

    Pass() = default;

protected:
    ~Pass() override = default;

private:
    // A banner that cannot be read still lets the pass go on.
    void onBannerMissing(float dt);

    bool manTurn_ = false;
};

} // namespace reversi::scene::battle::modal
