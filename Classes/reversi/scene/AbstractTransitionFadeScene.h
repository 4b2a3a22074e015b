#pragma once
// The base of the full-screen layers (battle, main-menu frame, results, boot and first-start scenes, title,
// opening). When both the outgoing and the incoming layer take part, a scene change waits on a fully
// covered screen until the incoming layer says it is ready (CustomTransitionFade).
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene {

class AbstractTransitionFadeScene : public AbstractBaseScene {
public:
    // The screen has just become fully covered: the incoming layer's hook (base: logs the texture cache).
    virtual void onCustomTransitionFadeInFinish();
    // The same moment, for the outgoing layer, just before the incoming one's.
    virtual void onCustomTransitionFadeOutFinish();

    void SetUseCustomTranstionFade(bool use) { useCustomTransition_ = use; }
    bool HasUseCustomTransitionFade() const { return useCustomTransition_; }
    // The incoming layer calls this, as a rule with (true, false), once it has built itself; with
    // `proceedAtOnce` the cover vanishes without fading out.
    void SetCustomTransitionFadeProceed(bool proceed, bool proceedAtOnce);
    bool isCustomTransitionFadeProceed() const { return proceed_; }
    bool isCustomTransitionFadeProceedAtOnce() const { return proceedAtOnce_; }

    const char* typeName() const override { return "AbstractTransitionFadeScene"; }

protected:
    ~AbstractTransitionFadeScene() override = default;

private:
    bool useCustomTransition_ = true;
    bool proceed_ = false;
    bool proceedAtOnce_ = false;
};

} // namespace reversi::scene
